// ServiceInterfaces.h: what the game asks of the advertisement, attribution, analytics, cloud and
// notification services.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/data/PushNotificationType.h"

namespace sinkhole {

// Full-screen, rewarded and banner advertisements through the mediation network.
class IAdManager {
public:
    using Callback = std::function<void()>;
    virtual ~IAdManager() = default;
    virtual void Init() = 0;
    // Shows an interstitial when one is loaded and advertisements are enabled: `onStart` when it covers
    // the screen, `onFinish` when it is gone. Shows nothing otherwise (and calls neither).
    virtual void ShowInterstitialAd(std::string_view placement, Callback onStart, Callback onFinish) = 0;
    // A rewarded advertisement: `onReward` once it was watched to the end.
    virtual void ShowRewardedAd(std::string_view placement, Callback onStart, Callback onFinish,
                                Callback onReward) = 0;
    virtual void HideBanner() = 0;
};

// Advertisements shown when the game opens or comes back to the foreground.
class IAppOpenAds {
public:
    virtual ~IAppOpenAds() = default;
    virtual void Init() = 0;
    // True once the first app-open advertisement of the run was shown.
    virtual bool ShowedFirstOpenAd() const = 0;
};

// The install-attribution service.
struct AttributionStart {
    std::string devKey;  // never logged
    std::string appId;
    std::string host;
};
class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Start(const AttributionStart& start) = 0;
    virtual void LogEvent(std::string_view name, const nlohmann::json& parameters) = 0;
    // Asks the service to check a store purchase against the store's public key and record it.
    virtual void ValidateAndLogInAppPurchase(std::string_view publicKey, std::string_view signature,
                                             std::string_view purchaseData, std::string_view price,
                                             std::string_view currency) {
        (void)publicKey, (void)signature, (void)purchaseData, (void)price, (void)currency;
    }
};

// Analytics events: lower-case snake_case names with a flat object of parameters.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(std::string_view name,
                          const nlohmann::json& parameters = nlohmann::json::object()) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

// The platform's cloud services core; initialised once, nothing waits for it.
class ICloudServices {
public:
    virtual ~ICloudServices() = default;
    virtual void Initialize(std::string_view environment) = 0;
};

// The game's local notifications (permission, channel, the come-back reminder).
class IPushNotifications {
public:
    virtual ~IPushNotifications() = default;
    // The first permission request; once granted the notification set-up runs again.
    virtual void StartRequest() = 0;
    virtual void CancelNotification(PushNotificationType type) = 0;
    virtual void ScheduleNotification(PushNotificationType type, std::string_view content, int seconds) = 0;
};

}  // namespace sinkhole
