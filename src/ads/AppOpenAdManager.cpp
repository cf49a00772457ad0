// AppOpenAdManager.cpp: loading, the first-open show, the show on resume, and the app-open events.
#include "ads/AppOpenAdManager.h"

#include "ads/AdManager.h"
#include "game/GameManager.h"
#include "platform/log/Log.h"
#include "platform/time/DelayedCalls.h"
#include "services/RemoteConfigManager.h"

namespace sinkhole {

// Takes the app-open ad from load to show to reload, driven by the network's events. Init
// registers for those events and asks for the first load; the first answer, loaded or failed,
// releases the other formats' loads through the ad facade, once only. The facade's watching state
// is shared with the other full-screen ads: it goes up before a show is requested and comes down
// when the ad is hidden or fails to display.
AppOpenAdManager::AppOpenAdManager(DelayedCalls& calls, IAdNetwork& network, AdManager& ads, AdTally& tally,
                                   const RemoteConfigManager* remote)
    : calls_(calls), network_(network), ads_(ads), tally_(tally), remote_(remote) {}

AppOpenAdManager::~AppOpenAdManager() {
    // The network holds a pointer to this listener and a waiting retry captures it, so both must
    // be dropped before the object goes.
    network_.RemoveListener(this);
    calls_.CancelAll(this);
}

void AppOpenAdManager::Init() {
    if (inited_) return;
    inited_ = true;
    if (remote_ != nullptr) {
        shouldShowOpenAds = remote_->shouldShowOpenAds;
        shouldShowResumeAds = remote_->shouldShowResumeAds;
        tryGetAoaTime = remote_->tryGetAoaTime;
    }
    network_.AddListener(this);
    LoadAd();
}

void AppOpenAdManager::LoadAd() {
    if (network_.IsReady(AdKind::AppOpen)) return;
    ++tally_.Of(AdKind::AppOpen).loads;
    network_.Load(AdKind::AppOpen, AppOpenAdUnitId);
}

bool AppOpenAdManager::IsAdAvailable() const {
    return network_.IsReady(AdKind::AppOpen);
}

void AppOpenAdManager::ShowAdIfReady() {
    if (!shouldShowOpenAds) return;
    // Until a game manager exists and is initialised, EnableAds is not asked, so it cannot hold
    // back an ad during startup.
    if (const GameManager* gm = GameManager::Existing();
        gm != nullptr && gm->gameInited && !GameManager::EnableAds())
        return;
    // Never over another full-screen ad, and never two at once.
    if (ads_.IsWatchingFullscreenAds()) return;
    if (!network_.IsInitialised()) return;
    if (IsAdAvailable() && !_isShowingAoa) {
        // Raised before Show, since _isShowingAoa follows only with the displayed event; a call in
        // between stops at the watching check above.
        ads_.SetWatchingFullscreenAds(true);
        ++tally_.Of(AdKind::AppOpen).requested;
        network_.Show(AdKind::AppOpen, AppOpenAdUnitId, {});
    } else {
        LoadAd();
    }
}

void AppOpenAdManager::ShowResumeAppAd() {
    if (shouldShowResumeAds) ShowAdIfReady();
}

void AppOpenAdManager::OnAdDisplayed(const AdInfo& ad) {
    if (ad.format != AdKind::AppOpen) return;
    _isShowingAoa = true;
    showedFirstOpenAd = true;
    ++tally_.Of(AdKind::AppOpen).shown;
    log::Info("ads", "Show AOA!");
}

void AppOpenAdManager::OnAdHidden(const AdInfo& ad) {
    if (ad.format != AdKind::AppOpen) return;
    _isShowingAoa = false;
    EndFirstShow();
    ads_.SetWatchingFullscreenAds(false);
    LoadAd();
    log::Info("ads", "Hide AOA!");
}

void AppOpenAdManager::OnAdLoaded(const AdInfo& ad) {
    if (ad.format != AdKind::AppOpen) return;
    log::Info("ads", "Aoa loaded successfully");  // the unit id stays out of the log
    if (_isFirstLoad) {
        _isFirstLoad = false;
        // ShowAdIfReady returns nothing, so the request count tells whether it reached Show. A
        // count going from 0 to 1 leaves the first show pending until it ends; one that stays at 0
        // settles the first open at once.
        const int asked = tally_.Of(AdKind::AppOpen).requested;
        ShowAdIfReady();
        firstShowPending_ = tally_.Of(AdKind::AppOpen).requested > asked;
        settled_ = !firstShowPending_;
        ads_.LoadAllOriginAds();
    }
}

void AppOpenAdManager::OnAdDisplayFailed(const AdInfo& ad, AdErrorCode code) {
    if (ad.format != AdKind::AppOpen) return;
    ++tally_.Of(AdKind::AppOpen).displayFailures;
    log::Info("ads", "AOA failed to display: ", AdErrorName(code));
    EndFirstShow();
    ads_.SetWatchingFullscreenAds(false);
    LoadAd();
}

void AppOpenAdManager::EndFirstShow() {
    if (!firstShowPending_) return;
    firstShowPending_ = false;
    settled_ = true;
}

void AppOpenAdManager::OnAdLoadFailed(AdKind format, AdErrorCode code) {
    if (format != AdKind::AppOpen) return;
    ++tally_.Of(AdKind::AppOpen).loadFailures;
    if (_isFirstLoad) {
        _isFirstLoad = false;
        // With no ad to wait for, the first open is settled now. An ad loaded by a later retry is
        // not shown on arrival, because _isFirstLoad is already false.
        settled_ = true;
        ads_.LoadAllOriginAds();
    }
    // Zero or less, such as the default -1, turns the timed retry off; the next ShowAdIfReady that
    // gets past its checks then asks for the load.
    if (tryGetAoaTime > 0) {
        DelayedCallOptions options;
        options.owner = this;
        options.ownerName = "AppOpenAdManager";
        calls_.After(
            static_cast<double>(tryGetAoaTime), [this] { LoadAd(); }, options);
        log::Info("ads", "Load AOA Failed. Retry after ", tryGetAoaTime, " seconds (", AdErrorName(code),
                  ")");
    } else {
        log::Info("ads", "Load AOA Failed. (", AdErrorName(code), ")");
    }
}

}  // namespace sinkhole
