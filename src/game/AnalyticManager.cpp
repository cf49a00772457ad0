// AnalyticManager.cpp: events handed to the world's services, and the attribution event table.
#include "game/AnalyticManager.h"

#include "game/GameContext.h"
#include "platform/log/Log.h"
#include "services/ServiceInterfaces.h"

namespace sinkhole {
namespace {

// Passes game events, user properties, ad events and purchases to the analytics and attribution
// services held in the world's GameContext. The static calls look the context up through the
// singleton each time, so they do nothing while there is no manager, no context or no service. The
// LogEvent overloads end in the one that takes JSON. The purchase call needs an instance and uses
// that instance's own world.
const GameContext* ContextOfInstance() {
    AnalyticManager* manager = AnalyticManager::Instance();
    return manager != nullptr ? manager->GetWorld().GetService<GameContext>() : nullptr;
}

// Both pointers start null, and a null name means that no event was chosen for the ad type.
struct AttributionEvent {
    const char* name;
    const char* key;
};

}  // namespace

IAnalytics* AnalyticManager::Analytics() {
    const GameContext* context = ContextOfInstance();
    return context != nullptr ? context->analytics : nullptr;
}

IAttribution* AnalyticManager::Attribution() {
    const GameContext* context = ContextOfInstance();
    return context != nullptr ? context->attribution : nullptr;
}

void AnalyticManager::LogEvent(std::string_view eventName, const nlohmann::json& parameters) {
    if (IAnalytics* analytics = Analytics()) analytics->LogEvent(eventName, parameters);
}

// The pair becomes an object with one member, and the value stays text: "level" with "3" is sent
// as {"level": "3"}.
void AnalyticManager::LogEvent(std::string_view eventName, std::string_view paramName,
                               std::string_view paramValue) {
    LogEvent(eventName, nlohmann::json{{std::string(paramName), std::string(paramValue)}});
}

void AnalyticManager::LogEvent(std::string_view eventName) {
    // Sends an empty object, not a JSON null, so the service gets an object here too.
    LogEvent(eventName, nlohmann::json::object());
}

void AnalyticManager::SetAnalyticsUserProperties(std::string_view name, std::string_view value) {
    if (IAnalytics* analytics = Analytics()) analytics->SetUserProperty(name, value);
}

// A rewarded ad at placement "shop" sends event_video_reward_clicked with {"clicked_video":
// "shop"}.
void AnalyticManager::AttributionLogAdsClicked(AdsType type, std::string_view placement) {
    AttributionEvent event{};
    if (type == AdsType::Rewarded) event = {"event_video_reward_clicked", "clicked_video"};
    if (type == AdsType::Interstitial) event = {"event_interstitial_ad_clicked", "interstitial_ad_clicked"};
    if (event.name == nullptr) return;
    if (IAttribution* attribution = Attribution())
        attribution->LogEvent(event.name, nlohmann::json{{event.key, std::string(placement)}});
}

void AnalyticManager::AttributionLogAdsImpression(AdsType type, std::string_view placement) {
    AttributionEvent event{};
    if (type == AdsType::Rewarded) event = {"event_video_reward_impression", "impression_video"};
    if (type == AdsType::Interstitial) {
        // The event name doubles as the parameter key here, while the rewarded event has a
        // separate key.
        event = {"event_interstitial_ad_impression", "event_interstitial_ad_impression"};
    }
    if (event.name == nullptr) return;
    if (IAttribution* attribution = Attribution())
        attribution->LogEvent(event.name, nlohmann::json{{event.key, std::string(placement)}});
}

void AnalyticManager::AttributionLogIapAndroid(std::string_view signature, std::string_view purchaseData,
                                               std::string_view price, std::string_view currency) {
    const GameContext* context = GetWorld().GetService<GameContext>();
    IAttribution* attribution = context != nullptr ? context->attribution : nullptr;
    if (attribution == nullptr) return;
    attribution->ValidateAndLogInAppPurchase(context->keys.StorePublicKey, signature, purchaseData, price,
                                             currency);
    // Reached only after the call to the attribution service, so this line says the purchase was
    // handed over, not that it was found valid.
    log::Info("analytics", "purchase of ", price, " ", currency, " sent for validation");
}

}  // namespace sinkhole
