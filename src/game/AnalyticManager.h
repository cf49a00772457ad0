// AnalyticManager.h: the game's measurement entry points: game events, user properties, and the attribution
// events for advertisements and purchases; with the constant names some callers use.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/Singleton.h"
#include "services/AdsType.h"

namespace sinkhole {

class IAnalytics;
class IAttribution;

struct AnalyticEvent {
    static constexpr const char* startLevel = "StartLevel";
    static constexpr const char* rateAction = "RateAction";
};
struct AnalyticParam {
    static constexpr const char* level = "Level";
    static constexpr const char* result = "RateResult";
};
struct UserProperties {
    static constexpr const char* playTime = "PlayTime";
    static constexpr const char* gameVersion = "AppVersion";
    static constexpr const char* lastTimeLogin = "LastTimeLogin";
};

// Reaches the world's analytics and attribution services (GameContext); with none, calls do nothing. The
// game's events use their own names as written ("end_level", "claim_chest", ...), with no prefix.
class AnalyticManager final : public Singleton<AnalyticManager> {
public:
    static constexpr std::string_view kTypeName = "AnalyticManager";

    static void LogEvent(std::string_view eventName, const nlohmann::json& parameters);
    static void LogEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue);
    static void LogEvent(std::string_view eventName);
    static void SetAnalyticsUserProperties(std::string_view name, std::string_view value);

    // "event_video_reward_clicked" / "event_interstitial_ad_clicked" with the placement label; other kinds
    // send nothing.
    static void AttributionLogAdsClicked(AdsType type, std::string_view placement);
    // "event_video_reward_impression" / "event_interstitial_ad_impression"; other kinds send nothing.
    static void AttributionLogAdsImpression(AdsType type, std::string_view placement);
    // Asks the attribution service to validate and record a store purchase with the store's public key.
    void AttributionLogIapAndroid(std::string_view signature, std::string_view purchaseData,
                                  std::string_view price, std::string_view currency);

private:
    static IAnalytics* Analytics();
    static IAttribution* Attribution();
};

}  // namespace sinkhole
