// AppOpenAdManager.h: the ad shown when the game opens and when it comes back from the background.
#pragma once

#include <string>

#include "ads/AdTally.h"
#include "platform/sdk/AdNetwork.h"
#include "services/ServiceInterfaces.h"

namespace sinkhole {

class AdManager;
class DelayedCalls;
class RemoteConfigManager;

class AppOpenAdManager final : public IAppOpenAds, public IAdNetworkListener {
public:
    // Copied from the remote configuration at Init.
    bool shouldShowOpenAds = true;
    bool shouldShowResumeAds = true;
    bool showedFirstOpenAd = false;
    int tryGetAoaTime = -1;
    std::string AppOpenAdUnitId;  // never logged

    bool _isShowingAoa = false;
    bool _isFirstLoad = true;

    AppOpenAdManager(DelayedCalls& calls, IAdNetwork& network, AdManager& ads, AdTally& tally,
                     const RemoteConfigManager* remote);
    ~AppOpenAdManager() override;
    AppOpenAdManager(const AppOpenAdManager&) = delete;
    AppOpenAdManager& operator=(const AppOpenAdManager&) = delete;

    void Init() override;
    void LoadAd();
    void ShowAdIfReady();
    void ShowResumeAppAd();
    bool IsAdAvailable() const;
    // The app came back from the background (never called for the game's own overlays: an ad, a purchase
    // sheet or a permission prompt ending is no return from elsewhere).
    void OnApplicationResumed() { ShowResumeAppAd(); }

    bool ShowedFirstOpenAd() const override { return showedFirstOpenAd; }
    bool FirstOpenSettled() const override { return settled_; }

    // IAdNetworkListener
    void OnAdLoaded(const AdInfo& ad) override;
    void OnAdLoadFailed(AdKind format, AdErrorCode code) override;
    void OnAdDisplayed(const AdInfo& ad) override;
    void OnAdHidden(const AdInfo& ad) override;
    void OnAdDisplayFailed(const AdInfo& ad, AdErrorCode code) override;

private:
    DelayedCalls& calls_;
    IAdNetwork& network_;
    AdManager& ads_;
    AdTally& tally_;
    const RemoteConfigManager* remote_;
    bool inited_ = false;
    void EndFirstShow();

    bool firstShowPending_ = false;  // the first load's ad was asked to show and has not ended yet
    bool settled_ = false;  // once true, stays true
};

}  // namespace sinkhole
