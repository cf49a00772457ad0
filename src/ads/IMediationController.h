// IMediationController.h: what the ad facade asks of the controller that drives a mediation network.
#pragma once

#include <string_view>

namespace sinkhole {

class IMediationController {
public:
    virtual ~IMediationController() = default;
    virtual void Init() = 0;
    virtual void OnStartWatchFullscreenAds() = 0;
    virtual void OnFinishWatchFullscreenAds() = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;
    virtual bool IsRewardedAdLoaded() const = 0;
    virtual void ShowRewardedAd(std::string_view placement) = 0;
    virtual bool IsBannerAdLoaded() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Loads one interstitial and then one rewarded ad (the first loads, once the app-open ad answered).
    virtual void LoadAllOriginAds() = 0;
};

}  // namespace sinkhole
