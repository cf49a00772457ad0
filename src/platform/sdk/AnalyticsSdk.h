// AnalyticsSdk.h: the analytics and attribution SDKs as this build has them: everything they receive goes to
// the local event log, the stand-in for their back ends.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sinkhole {

class EventLog;

// Game events and user properties. Without an event log (a test without a store) events are dropped.
class AnalyticsSdk {
public:
    static constexpr const char* kSdk = "analytics";
    explicit AnalyticsSdk(EventLog* log) : log_(log) {}

    void LogEvent(std::string_view name, const nlohmann::json& parameters);
    // Kept for the events that follow, and logged once as "user_property" when it changes.
    void SetUserProperty(std::string_view name, std::string_view value);
    const std::map<std::string, std::string, std::less<>>& UserProperties() const { return properties_; }

private:
    EventLog* log_;
    std::map<std::string, std::string, std::less<>> properties_;
};

// Install attribution: started once with its settings (the developer key is checked, never recorded), then
// events and validated store purchases. Events before the start are refused, as the real service would.
class AttributionSdk {
public:
    static constexpr const char* kSdk = "attribution";
    explicit AttributionSdk(EventLog* log) : log_(log) {}

    // False (logged) without a developer key or an app id.
    bool Start(std::string_view devKey, std::string_view appId, std::string_view host);
    bool Started() const { return started_; }
    void LogEvent(std::string_view name, const nlohmann::json& parameters);
    // Records the purchase's price and currency only: the signature, the purchase data and the key stay out
    // of every log.
    void ValidateAndLogInAppPurchase(std::string_view publicKey, std::string_view signature,
                                     std::string_view purchaseData, std::string_view price,
                                     std::string_view currency);

private:
    EventLog* log_;
    bool started_ = false;
};

}  // namespace sinkhole
