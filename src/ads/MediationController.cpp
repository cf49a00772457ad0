// MediationController.cpp: the network's start, loads and retries, shows and the event handlers.
#include "ads/MediationController.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "ads/AppOpenAdManager.h"
#include "ads/ImpressionData.h"
#include "platform/log/Log.h"
#include "platform/time/DelayedCalls.h"

namespace sinkhole {

// Drives the interstitial, rewarded and banner ads over one network. Init registers for the
// network's events and starts it; the initialised event then starts the app-open manager and the
// banner, while the other two formats wait for LoadAllOriginAds. When a full-screen ad is hidden
// or fails to display, its handler asks for the next load and then ends the facade's watching
// state. A failed load of those two formats schedules its own retry.
MediationController::MediationController(DelayedCalls& calls, IAdNetwork& network, AdManager& ads,
                                         AdTally& tally)
    : calls_(calls), network_(network), ads_(ads), tally_(tally) {}

MediationController::~MediationController() {
    network_.RemoveListener(this);
    calls_.CancelAll(this);
}

// Gate for the event handlers, read from the flag set: a typeAdsUse of 5 (1 + 4) lets interstitial
// and rewarded through and stops the banner. App-open is refused whatever the flags, because its
// manager listens to the same network and counts those events itself.
bool MediationController::Handles(AdKind format) const {
    switch (format) {
        case AdKind::Interstitial:
            return Uses(typeAdsUse, MediationAdType::Inter);
        case AdKind::Rewarded:
            return Uses(typeAdsUse, MediationAdType::Reward);
        case AdKind::Banner:
            return Uses(typeAdsUse, MediationAdType::Banner);
        case AdKind::AppOpen:
            return false;  // the app-open manager's
    }
    return false;
}

void MediationController::Init() {
    _interstitialAdUnitId = units.interstitial;
    _rewardedAdUnitId = units.rewarded;
    _bannerAdUnitId = units.banner;
    // Registered before the start, so an initialised event raised inside Initialise is not missed.
    network_.AddListener(this);
    network_.Initialise(sdkKey, {});
}

void MediationController::OnAdNetworkInitialised() {
    // A repeated event must not create a second banner.
    if (initialised_) return;
    initialised_ = true;
    log::Info("ads", "ad network initialised");
    if (appOpen != nullptr) appOpen->Init();
    // The interstitial and rewarded events are handled from now on (Handles); their first loads wait for
    // the app-open ad's first answer.
    if (Handles(AdKind::Banner)) InitBannerAds();
}

void MediationController::InitBannerAds() {
    network_.CreateBanner(_bannerAdUnitId, "Banner");
    ads_.ShowBanner();
}

void MediationController::LoadAllOriginAds() {
    if (Handles(AdKind::Interstitial)) LoadInterstitial();
    if (Handles(AdKind::Rewarded)) LoadRewardedAd();
}

void MediationController::LoadInterstitial() {
    // An ad that is already waiting is kept, and the call is not counted as a load.
    if (network_.IsReady(AdKind::Interstitial)) return;
    ++tally_.Of(AdKind::Interstitial).loads;
    network_.Load(AdKind::Interstitial, _interstitialAdUnitId);
}

void MediationController::LoadRewardedAd() {
    if (network_.IsReady(AdKind::Rewarded)) return;
    ++tally_.Of(AdKind::Rewarded).loads;
    network_.Load(AdKind::Rewarded, _rewardedAdUnitId);
}

double MediationController::RetryDelay(int failures) {
    // The failure count is held within 1 to 6: 0 and 1 give 2 s, 3 gives 6 s, and 6 or more give
    // 12 s.
    return 2.0 * std::min(6, std::max(1, failures));
}

void MediationController::ScheduleRetry(AdKind format, int failures) {
    const double delay = RetryDelay(failures);
    log::Info("ads", AdKindName(format), " retry ", failures, " in ", delay, " s");
    DelayedCallOptions options;
    options.owner = this;
    options.ownerName = "MediationController";
    calls_.After(
        delay,
        [this, format] {
            // Only interstitial and rewarded loads are retried here, so whatever is not the one is
            // the other.
            if (format == AdKind::Interstitial) {
                LoadInterstitial();
            } else {
                LoadRewardedAd();
            }
        },
        options);
}

bool MediationController::IsInterstitialLoaded() const {
    return network_.IsReady(AdKind::Interstitial);
}

bool MediationController::IsRewardedAdLoaded() const {
    return network_.IsReady(AdKind::Rewarded);
}

void MediationController::ShowInterstitial(std::string_view placement) {
    if (!IsInterstitialLoaded()) return;
    ++tally_.Of(AdKind::Interstitial).requested;
    network_.Show(AdKind::Interstitial, _interstitialAdUnitId, AdManager::VerifyInterAdPlacement(placement));
}

void MediationController::ShowRewardedAd(std::string_view placement) {
    if (!IsRewardedAdLoaded()) return;
    ++tally_.Of(AdKind::Rewarded).requested;
    // Opened and numbered before Show, so a reward reported during that call counts, and a closing
    // step left from the previous show no longer matches.
    rewardOpen_ = true;
    ++rewardShow_;
    network_.Show(AdKind::Rewarded, _rewardedAdUnitId, AdManager::VerifyRewardAdPlacement(placement));
}

void MediationController::ShowBanner() {
    if (!Handles(AdKind::Banner)) return;
    ++tally_.Of(AdKind::Banner).requested;
    network_.ShowBanner();
}

void MediationController::HideBanner() {
    network_.HideBanner();
}

void MediationController::OnStartWatchFullscreenAds() {
    ads_.SetWatchingFullscreenAds(true);
    ads_.RunStartCallback();
    log::Info("ads", "start watching a full-screen ad");
}

void MediationController::OnFinishWatchFullscreenAds() {
    // The state ends before the callback runs, so the callback already finds the ad over.
    ads_.SetWatchingFullscreenAds(false);
    ads_.RunFinishCallback();
    log::Info("ads", "finish watching a full-screen ad");
}

void MediationController::OnAdLoaded(const AdInfo& ad) {
    if (!Handles(ad.format)) return;
    if (ad.format == AdKind::Interstitial) _interstitialRetryAttempt = 0;
    if (ad.format == AdKind::Rewarded) _rewardedRetryAttempt = 0;
    if (ad.format == AdKind::Banner) {
        _isBannerLoaded = true;
        ++tally_.Of(AdKind::Banner).loads;  // the network loads the banner itself: counted by its answers
    }
    log::Info("ads", AdKindName(ad.format), " ready");
}

void MediationController::OnAdLoadFailed(AdKind format, AdErrorCode code) {
    if (!Handles(format)) return;
    ++tally_.Of(format).loadFailures;
    log::Info("ads", AdKindName(format), " failed to load: ", AdErrorName(code));
    // Raised before it is passed, so the first failure waits 2 s and the second 4 s; a successful
    // load puts the count back to 0.
    if (format == AdKind::Interstitial) ScheduleRetry(format, ++_interstitialRetryAttempt);
    if (format == AdKind::Rewarded) ScheduleRetry(format, ++_rewardedRetryAttempt);
    if (format == AdKind::Banner) {
        _isBannerLoaded = false;  // the network refreshes it itself
        // A failure is an answer too: one loaded and one failed banner make 2 loads and 1 load
        // failure.
        ++tally_.Of(AdKind::Banner).loads;
    }
}

void MediationController::OnAdDisplayed(const AdInfo& ad) {
    if (!Handles(ad.format)) return;
    ++tally_.Of(ad.format).shown;
    if (ad.format == AdKind::Banner) return;
    AttributionLogAdsImpression(ad.format == AdKind::Rewarded ? AdsType::Rewarded : AdsType::Interstitial,
                                ad.placement);
}

void MediationController::OnAdClicked(const AdInfo& ad) {
    if (!Handles(ad.format) || ad.format == AdKind::Banner) return;
    AttributionLogAdsClicked(ad.format == AdKind::Rewarded ? AdsType::Rewarded : AdsType::Interstitial,
                             ad.placement);
}

void MediationController::OnAdRevenuePaid(const AdInfo& ad) {
    if (!Handles(ad.format)) return;
    SendRevenueEvent(GetImpressionData(ad, network_.CountryCode()), ad.format);
}

void MediationController::OnAdRewardReceived(const AdInfo& ad) {
    if (!Handles(ad.format)) return;
    // Closed by an earlier report, by a failed display or by the time limit after hiding: the
    // report is counted as dropped and grants nothing.
    if (!rewardOpen_) {
        ++tally_.Of(AdKind::Rewarded).rewardReportsDropped;
        return;
    }
    // Closed before GrantReward, so a second report arriving while the reward is being granted is
    // dropped.
    rewardOpen_ = false;
    ++tally_.Of(AdKind::Rewarded).rewarded;
    ads_.GrantReward();
}

void MediationController::OnAdHidden(const AdInfo& ad) {
    if (!Handles(ad.format) || ad.format == AdKind::Banner) return;
    if (ad.format == AdKind::Interstitial) {
        LoadInterstitial();
    } else {
        LoadRewardedAd();
        // The reward report may come after the hidden event, so the show stays open a little
        // longer. The closing step remembers its show: if show 3 was hidden and show 4 has begun
        // when the step runs, 3 no longer equals 4 and the newer reward stays open.
        if (rewardOpen_) {
            DelayedCallOptions options;
            options.owner = this;
            options.ownerName = "MediationController";
            options.clock = TimeKind::Real;
            calls_.After(
                kRewardAfterHiddenSeconds,
                [this, show = rewardShow_] {
                    if (show == rewardShow_) rewardOpen_ = false;
                },
                options);
        }
    }
    OnFinishWatchFullscreenAds();
}

void MediationController::OnAdDisplayFailed(const AdInfo& ad, AdErrorCode code) {
    if (!Handles(ad.format) || ad.format == AdKind::Banner) return;
    ++tally_.Of(ad.format).displayFailures;
    log::Info("ads", AdKindName(ad.format), " failed to display: ", AdErrorName(code));
    if (ad.format == AdKind::Interstitial) {
        LoadInterstitial();
    } else {
        // No reward can be due for an ad that was not displayed, so there is no waiting time here
        // as there is after hiding.
        rewardOpen_ = false;
        LoadRewardedAd();
    }
    // The ad never came: the watching state ends here, or it would block every later ad.
    OnFinishWatchFullscreenAds();
}

}  // namespace sinkhole
