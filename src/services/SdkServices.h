// SdkServices.h: the analytics and attribution services over the simulated SDKs, which keep what they
// receive in the local event log, and the cloud services over the simulated core.
#pragma once

#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/CloudCore.h"
#include "services/ServiceInterfaces.h"

namespace sinkhole {

class SdkAnalytics final : public IAnalytics {
public:
    explicit SdkAnalytics(EventLog* log) : sdk_(log) {}
    void LogEvent(std::string_view name,
                  const nlohmann::json& parameters = nlohmann::json::object()) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    const AnalyticsSdk& Sdk() const { return sdk_; }

private:
    AnalyticsSdk sdk_;
};

class SdkAttribution final : public IAttribution {
public:
    explicit SdkAttribution(EventLog* log) : sdk_(log) {}
    void Start(const AttributionStart& start) override;
    void LogEvent(std::string_view name, const nlohmann::json& parameters) override;
    void ValidateAndLogInAppPurchase(std::string_view publicKey, std::string_view signature,
                                     std::string_view purchaseData, std::string_view price,
                                     std::string_view currency) override;
    const AttributionSdk& Sdk() const { return sdk_; }

private:
    AttributionSdk sdk_;
};

// Initialisation is asynchronous: the core completes it on a later frame and nothing waits for it.
class SdkCloudServices final : public ICloudServices {
public:
    explicit SdkCloudServices(CloudCore& core) : core_(core) {}
    void Initialize(std::string_view environment) override { core_.Initialize(environment); }

private:
    CloudCore& core_;
};

}  // namespace sinkhole
