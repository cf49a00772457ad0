// AdManager.h: the one facade of every advertisement: holds the callbacks of the ad being shown and
// forwards to the mediation controller.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/AdTypes.h"
#include "ads/IMediationController.h"
#include "platform/core/Lifetime.h"
#include "services/ServiceInterfaces.h"

namespace sinkhole {

class AdManager final : public IAdManager {
public:
    AdsNetwork network = AdsNetwork::Primary;
    // The Primary network's controller (wiring); Bind() picks the active one from it.
    IMediationController* mediation = nullptr;
    Callback onStartFullscreenAds;
    Callback onFinishFullscreenAds;
    Callback onGetRewardedAds;
    // Opens the no-internet popup (set by whoever builds the interface; empty: nothing opens).
    std::function<void()> showNoInternet;

    AdManager() = default;
    ~AdManager() override;
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // Chooses the active controller. Only Primary is served: Secondary is refused with a log line and
    // Primary serves instead, so the controller is never missing.
    void Bind();
    IMediationController* Controller() const { return controller_; }

    void Init() override;
    void LoadAllOriginAds();
    void RegisterCallback(Callback onStartAds, Callback onFinishAds, Callback onGetReward);

    bool IsInterstitialAdReady() const override;
    bool IsRewardAdReady() const override;
    bool IsBannerAdReady() const override;
    bool IsWatchingFullscreenAds() const override { return watching_; }
    void SetWatchingFullscreenAds(bool watching) { watching_ = watching; }

    bool ShowInterstitialAd(std::string_view placement, Callback onStart, Callback onFinish) override;
    bool ShowRewardedAd(std::string_view placement, Callback onStart, Callback onFinish, Callback onReward,
                        LifetimeWatch owner = {}) override;
    bool ShowBanner() override;
    void HideBanner() override;

    // The controller's steps: the caller's start and finish callbacks, and the reward, which runs at most
    // once per show and never once the asking owner has ended.
    void RunStartCallback();
    void RunFinishCallback();
    void GrantReward();

    // "Inter_" + input (empty when the input already begins with it); likewise "Reward_".
    static std::string VerifyInterAdPlacement(std::string_view input);
    static std::string VerifyRewardAdPlacement(std::string_view input);

private:
    IMediationController* controller_ = nullptr;
    LifetimeWatch rewardOwner_;
    bool watching_ = false;
    bool listening_ = false;
};

}  // namespace sinkhole
