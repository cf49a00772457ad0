// UnavailableServices.h: stand-ins for the services that are not built yet: each says "not available" once
// and does nothing.
#pragma once

#include <string>

#include "services/ServiceInterfaces.h"

namespace sinkhole {

// Logs "<service> not available" the first time it is used, then stays quiet.
class NotAvailableNotice {
public:
    explicit NotAvailableNotice(std::string service) : service_(std::move(service)) {}
    // Sets the latch before logging; later calls return at once.
    void Say();
    bool Said() const { return said_; }

private:
    std::string service_;
    // Never reset, so the line appears once per notice object, not once per program run.
    bool said_ = false;
};

// One notice serves all methods, so Init followed by HideBanner logs a single line. The callbacks
// are never called: a caller must not wait for onFinish or onReward to go on.
class UnavailableAds final : public IAdManager {
public:
    void Init() override { notice_.Say(); }
    bool ShowInterstitialAd(std::string_view, Callback, Callback) override {
        notice_.Say();
        return false;
    }
    bool ShowRewardedAd(std::string_view, Callback, Callback, Callback, LifetimeWatch) override {
        notice_.Say();
        return false;
    }
    void HideBanner() override { notice_.Say(); }

private:
    NotAvailableNotice notice_{"advertisements"};
};

class UnavailableAppOpenAds final : public IAppOpenAds {
public:
    void Init() override { notice_.Say(); }
    // A plain query with a constant answer; it does not use up the notice.
    bool ShowedFirstOpenAd() const override { return false; }

private:
    NotAvailableNotice notice_{"app-open advertisements"};
};

// ValidateAndLogInAppPurchase is not overridden, so the interface's empty body runs and a purchase
// passes without a notice.
class UnavailableAttribution final : public IAttribution {
public:
    void Start(const AttributionStart&) override { notice_.Say(); }
    void LogEvent(std::string_view, const nlohmann::json&) override { notice_.Say(); }

private:
    NotAvailableNotice notice_{"attribution"};
};

class UnavailableCloudServices final : public ICloudServices {
public:
    void Initialize(std::string_view) override { notice_.Say(); }

private:
    NotAvailableNotice notice_{"cloud services"};
};

// Whichever call comes first logs the line; nothing is scheduled, so cancelling has nothing to
// undo.
class UnavailableNotifications final : public IPushNotifications {
public:
    void StartRequest() override { notice_.Say(); }
    void CancelNotification(PushNotificationType) override { notice_.Say(); }
    void ScheduleNotification(PushNotificationType, std::string_view, int) override { notice_.Say(); }

private:
    NotAvailableNotice notice_{"notifications"};
};

}  // namespace sinkhole
