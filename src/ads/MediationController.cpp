// MediationController.cpp: the network's start, loads and retries, shows and the event handlers.
#include "ads/MediationController.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "ads/AppOpenAdManager.h"
#include "ads/ImpressionData.h"
#include "platform/log/Log.h"
#include "platform/time/DelayedCalls.h"

namespace sinkhole {

MediationController::MediationController(DelayedCalls& calls, IAdNetwork& network, AdManager& ads,
                                         AdTally& tally)
    : calls_(calls), network_(network), ads_(ads), tally_(tally) {}

MediationController::~MediationController() {
    network_.RemoveListener(this);
    calls_.CancelAll(this);
}

bool MediationController::Handles(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial:
            return Uses(typeAdsUse, MediationAdType::Inter);
        case AdFormat::Rewarded:
            return Uses(typeAdsUse, MediationAdType::Reward);
        case AdFormat::Banner:
            return Uses(typeAdsUse, MediationAdType::Banner);
        case AdFormat::AppOpen:
            return false;  // the app-open manager's
    }
    return false;
}

void MediationController::Init() {
    _interstitialAdUnitId = units.interstitial;
    _rewardedAdUnitId = units.rewarded;
    _bannerAdUnitId = units.banner;
    network_.AddListener(this);
    network_.Initialise(sdkKey, {});
}

void MediationController::OnAdNetworkInitialised() {
    if (initialised_) return;
    initialised_ = true;
    log::Info("ads", "ad network initialised");
    if (appOpen != nullptr) appOpen->Init();
    // The interstitial and rewarded events are handled from now on (Handles); their first loads wait for
    // the app-open ad's first answer.
    if (Handles(AdFormat::Banner)) InitBannerAds();
}

void MediationController::InitBannerAds() {
    network_.CreateBanner(_bannerAdUnitId, "Banner");
    ads_.ShowBanner();
}

void MediationController::LoadAllOriginAds() {
    if (Handles(AdFormat::Interstitial)) LoadInterstitial();
    if (Handles(AdFormat::Rewarded)) LoadRewardedAd();
}

void MediationController::LoadInterstitial() {
    if (network_.IsReady(AdFormat::Interstitial)) return;
    ++tally_.Of(AdFormat::Interstitial).loads;
    network_.Load(AdFormat::Interstitial, _interstitialAdUnitId);
}

void MediationController::LoadRewardedAd() {
    if (network_.IsReady(AdFormat::Rewarded)) return;
    ++tally_.Of(AdFormat::Rewarded).loads;
    network_.Load(AdFormat::Rewarded, _rewardedAdUnitId);
}

double MediationController::RetryDelay(int failures) {
    return 2.0 * std::min(6, std::max(1, failures));
}

void MediationController::ScheduleRetry(AdFormat format, int failures) {
    const double delay = RetryDelay(failures);
    log::Info("ads", AdFormatName(format), " retry ", failures, " in ", delay, " s");
    DelayedCallOptions options;
    options.owner = this;
    options.ownerName = "MediationController";
    calls_.After(
        delay,
        [this, format] {
            if (format == AdFormat::Interstitial) {
                LoadInterstitial();
            } else {
                LoadRewardedAd();
            }
        },
        options);
}

bool MediationController::IsInterstitialLoaded() const {
    return network_.IsReady(AdFormat::Interstitial);
}

bool MediationController::IsRewardedAdLoaded() const {
    return network_.IsReady(AdFormat::Rewarded);
}

void MediationController::ShowInterstitial(std::string_view placement) {
    if (!IsInterstitialLoaded()) return;
    ++tally_.Of(AdFormat::Interstitial).requested;
    network_.Show(AdFormat::Interstitial, _interstitialAdUnitId,
                  AdManager::VerifyInterAdPlacement(placement));
}

void MediationController::ShowRewardedAd(std::string_view placement) {
    if (!IsRewardedAdLoaded()) return;
    ++tally_.Of(AdFormat::Rewarded).requested;
    rewardOpen_ = true;
    ++rewardShow_;
    network_.Show(AdFormat::Rewarded, _rewardedAdUnitId, AdManager::VerifyRewardAdPlacement(placement));
}

void MediationController::ShowBanner() {
    if (Handles(AdFormat::Banner)) network_.ShowBanner();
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
    ads_.SetWatchingFullscreenAds(false);
    ads_.RunFinishCallback();
    log::Info("ads", "finish watching a full-screen ad");
}

void MediationController::OnAdLoaded(const AdInfo& ad) {
    if (!Handles(ad.format)) return;
    if (ad.format == AdFormat::Interstitial) _interstitialRetryAttempt = 0;
    if (ad.format == AdFormat::Rewarded) _rewardedRetryAttempt = 0;
    if (ad.format == AdFormat::Banner) _isBannerLoaded = true;
    log::Info("ads", AdFormatName(ad.format), " ready");
}

void MediationController::OnAdLoadFailed(AdFormat format, AdErrorCode code) {
    if (!Handles(format)) return;
    ++tally_.Of(format).loadFailures;
    log::Info("ads", AdFormatName(format), " failed to load: ", AdErrorName(code));
    if (format == AdFormat::Interstitial) ScheduleRetry(format, ++_interstitialRetryAttempt);
    if (format == AdFormat::Rewarded) ScheduleRetry(format, ++_rewardedRetryAttempt);
    if (format == AdFormat::Banner) _isBannerLoaded = false;  // the network refreshes it itself
}

void MediationController::OnAdDisplayed(const AdInfo& ad) {
    if (!Handles(ad.format)) return;
    ++tally_.Of(ad.format).shown;
    if (ad.format == AdFormat::Banner) return;
    AttributionLogAdsImpression(ad.format == AdFormat::Rewarded ? AdsType::Rewarded : AdsType::Interstitial,
                                ad.placement);
}

void MediationController::OnAdClicked(const AdInfo& ad) {
    if (!Handles(ad.format) || ad.format == AdFormat::Banner) return;
    AttributionLogAdsClicked(ad.format == AdFormat::Rewarded ? AdsType::Rewarded : AdsType::Interstitial,
                             ad.placement);
}

void MediationController::OnAdRevenuePaid(const AdInfo& ad) {
    if (!Handles(ad.format)) return;
    ImpressionData record = GetImpressionData(ad, network_.CountryCode());
    switch (ad.format) {
        case AdFormat::Interstitial:
            record.AdFormat = "interstitial";
            break;
        case AdFormat::Rewarded:
            record.AdFormat = "video_reward";
            break;
        default:
            record.AdFormat = "banner";
            break;
    }
    SendRevenueEvent(record);
}

void MediationController::OnAdRewardReceived(const AdInfo& ad) {
    if (!Handles(ad.format)) return;
    if (!rewardOpen_) {
        ++tally_.Of(AdFormat::Rewarded).rewardReportsDropped;
        return;
    }
    rewardOpen_ = false;
    ++tally_.Of(AdFormat::Rewarded).rewarded;
    ads_.GrantReward();
}

void MediationController::OnAdHidden(const AdInfo& ad) {
    if (!Handles(ad.format) || ad.format == AdFormat::Banner) return;
    if (ad.format == AdFormat::Interstitial) {
        LoadInterstitial();
    } else {
        LoadRewardedAd();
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
    if (!Handles(ad.format) || ad.format == AdFormat::Banner) return;
    ++tally_.Of(ad.format).displayFailures;
    log::Info("ads", AdFormatName(ad.format), " failed to display: ", AdErrorName(code));
    if (ad.format == AdFormat::Interstitial) {
        LoadInterstitial();
    } else {
        rewardOpen_ = false;
        LoadRewardedAd();
    }
    // The ad never came: the watching state ends here, or it would block every later ad.
    OnFinishWatchFullscreenAds();
}

}  // namespace sinkhole
