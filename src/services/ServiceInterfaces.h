// ServiceInterfaces.h: what the game asks of the advertisement, attribution, analytics, cloud and
// notification services.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/data/PushNotificationType.h"
#include "platform/core/Lifetime.h"

namespace sinkhole {

// Full-screen, rewarded and banner advertisements through the mediation network (the game's one facade
// for them; the network itself sits behind it).
class IAdManager {
public:
    using Callback = std::function<void()>;
    virtual ~IAdManager() = default;
    virtual void Init() = 0;
    virtual bool IsInterstitialAdReady() const { return false; }
    virtual bool IsRewardAdReady() const { return false; }
    virtual bool IsBannerAdReady() const { return false; }
    // True from the start of any full-screen advertisement (app-open ones too) until it is gone.
    virtual bool IsWatchingFullscreenAds() const { return false; }
    // Shows an interstitial when one is loaded and advertisements are enabled: `onStart` at once,
    // `onFinish` when it is gone (or failed to display). Shows nothing otherwise, calls neither and
    // returns false.
    virtual bool ShowInterstitialAd(std::string_view placement, Callback onStart, Callback onFinish) = 0;
    // A rewarded advertisement: `onReward` at most once, once it was watched to the end, and never once
    // `owner` (when given) has ended. With advertisements disabled the reward is granted at once.
    virtual bool ShowRewardedAd(std::string_view placement, Callback onStart, Callback onFinish,
                                Callback onReward, LifetimeWatch owner = {}) = 0;
    // True only when a loaded banner is now shown.
    virtual bool ShowBanner() { return false; }
    virtual void HideBanner() = 0;
};

// Advertisements shown when the game opens or comes back to the foreground.
class IAppOpenAds {
public:
    virtual ~IAppOpenAds() = default;
    virtual void Init() = 0;
    // True once the first app-open advertisement of the run was shown.
    virtual bool ShowedFirstOpenAd() const = 0;
    // True once nothing more is to be waited for at start: the first load failed, its ad was shown and
    // closed (or could not be shown), or no app-open advertisement can come at all.
    virtual bool FirstOpenSettled() const { return true; }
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
