// MediationController.h: drives the mediation network: loads with retries, shows, and what each of the
// network's events does.
#pragma once

#include <array>
#include <string>

#include "ads/AdTally.h"
#include "ads/AdTypes.h"
#include "ads/IMediationController.h"
#include "platform/sdk/AdNetwork.h"

namespace sinkhole {

class AdManager;
class AppOpenAdManager;
class DelayedCalls;

struct AdUnits {
    std::string interstitial;
    std::string rewarded;
    std::string banner;
    std::string appOpen;
};

class MediationController final : public IMediationController, public IAdNetworkListener {
public:
    // A reward the network reports this long (real seconds) after the ad was hidden still counts; later
    // ones, and repeats, grant nothing.
    static constexpr double kRewardAfterHiddenSeconds = 1.0;

    std::string _bannerAdUnitId;
    std::string _interstitialAdUnitId;
    std::string _rewardedAdUnitId;
    int typeAdsUse = kAllMediationAdTypes;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    bool _isBannerLoaded = false;  // follows the banner's loaded and load-failed events

    // Copied into the unit id fields at Init; the key goes to the network and nowhere else.
    AdUnits units;
    std::string sdkKey;
    AppOpenAdManager* appOpen = nullptr;

    MediationController(DelayedCalls& calls, IAdNetwork& network, AdManager& ads, AdTally& tally);
    ~MediationController() override;
    MediationController(const MediationController&) = delete;
    MediationController& operator=(const MediationController&) = delete;

    // IMediationController
    void Init() override;
    void OnStartWatchFullscreenAds() override;
    void OnFinishWatchFullscreenAds() override;
    bool IsInterstitialLoaded() const override;
    void ShowInterstitial(std::string_view placement) override;
    bool IsRewardedAdLoaded() const override;
    void ShowRewardedAd(std::string_view placement) override;
    bool IsBannerAdLoaded() const override { return _isBannerLoaded; }
    void ShowBanner() override;
    void HideBanner() override;
    void LoadAllOriginAds() override;

    void LoadInterstitial();
    void LoadRewardedAd();
    // Seconds to the next load after `failures` consecutive failures: 2, 4, ... 12, then 12.
    static double RetryDelay(int failures);
    bool Initialised() const { return initialised_; }

    // IAdNetworkListener
    void OnAdNetworkInitialised() override;
    void OnAdLoaded(const AdInfo& ad) override;
    void OnAdLoadFailed(AdKind format, AdErrorCode code) override;
    void OnAdDisplayed(const AdInfo& ad) override;
    void OnAdClicked(const AdInfo& ad) override;
    void OnAdRevenuePaid(const AdInfo& ad) override;
    void OnAdRewardReceived(const AdInfo& ad) override;
    void OnAdHidden(const AdInfo& ad) override;
    void OnAdDisplayFailed(const AdInfo& ad, AdErrorCode code) override;

private:
    bool Handles(AdKind format) const;
    void InitBannerAds();
    void ScheduleRetry(AdKind format, int failures);

    DelayedCalls& calls_;
    IAdNetwork& network_;
    AdManager& ads_;
    AdTally& tally_;
    bool initialised_ = false;
    bool rewardOpen_ = false;  // the rewarded show in progress may still grant its reward
    unsigned rewardShow_ = 0;  // counts rewarded shows, so a late closing step leaves a newer one alone
};

}  // namespace sinkhole
