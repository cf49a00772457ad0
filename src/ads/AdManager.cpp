// AdManager.cpp: binding, the show calls with their no-ads and not-ready paths, and the callbacks.
#include "ads/AdManager.h"

#include "game/EventGlobalManager.h"
#include "game/GameManager.h"
#include "platform/log/Log.h"

namespace sinkhole {
namespace {

// Gives "Inter_Shop" for "Shop", but an empty string, not the input, for "Inter_Shop". An input
// shorter than the prefix is compared whole, so "Int" becomes "Inter_Int".
std::string Prefixed(std::string_view prefix, std::string_view input) {
    if (input.substr(0, prefix.size()) == prefix) return {};
    std::string label(prefix);
    label += input;
    return label;
}

}  // namespace

// The listener was registered with this object's pointer, so it must be removed before the object
// goes. The event manager may have ended first, hence the null test.
AdManager::~AdManager() {
    if (listening_) {
        if (EventGlobalManager* events = EventGlobalManager::Existing())
            events->OnPurchaseNoAds.RemoveListener(this, &AdManager::HideBanner);
    }
}

// The mediation field must be set beforehand: while it is null, controller_ stays null too and the
// show calls return false. Later changes to the field count only after another Bind().
void AdManager::Bind() {
    if (network == AdsNetwork::Secondary) {
        log::Warn("ads", "the Secondary ad network has no controller: the Primary network serves instead");
        network = AdsNetwork::Primary;
    }
    controller_ = mediation;
    // May run more than once: listening_ keeps HideBanner from being registered twice, and a call
    // made before the event manager existed can be made up for by a later one.
    if (EventGlobalManager* events = EventGlobalManager::Existing(); events != nullptr && !listening_) {
        events->OnPurchaseNoAds.AddListener(this, &AdManager::HideBanner);
        listening_ = true;
    }
}

void AdManager::Init() {
    if (controller_ == nullptr) Bind();
    if (controller_ != nullptr) controller_->Init();
}

void AdManager::LoadAllOriginAds() {
    if (controller_ != nullptr) controller_->LoadAllOriginAds();
}

// Replaces all three callbacks together, so an empty argument clears what an earlier show left.
void AdManager::RegisterCallback(Callback onStartAds, Callback onFinishAds, Callback onGetReward) {
    onStartFullscreenAds = std::move(onStartAds);
    onFinishFullscreenAds = std::move(onFinishAds);
    onGetRewardedAds = std::move(onGetReward);
}

bool AdManager::IsInterstitialAdReady() const {
    return controller_ != nullptr && controller_->IsInterstitialLoaded();
}
bool AdManager::IsRewardAdReady() const {
    return controller_ != nullptr && controller_->IsRewardedAdLoaded();
}
bool AdManager::IsBannerAdReady() const {
    return controller_ != nullptr && controller_->IsBannerAdLoaded();
}

// True means that the show was handed to the controller. On false the callbacks are neither stored
// nor run, so the caller must carry on by itself.
bool AdManager::ShowInterstitialAd(std::string_view placement, Callback onStart, Callback onFinish) {
    if (!GameManager::EnableAds() || controller_ == nullptr) return false;
    // Not ready: nothing opens. Interstitials come unasked (a timer, a closing popup), so the no-internet
    // popup is left to the taps that asked for an ad.
    if (!controller_->IsInterstitialLoaded()) return false;
    // Stored before the controller is called, so they are in place if it reports back at once. The
    // null reward and empty owner drop those of an earlier rewarded show that never paid out.
    RegisterCallback(std::move(onStart), std::move(onFinish), nullptr);
    rewardOwner_ = {};
    controller_->OnStartWatchFullscreenAds();
    controller_->ShowInterstitial(placement);
    return true;
}

// False does not mean that no reward was given: with ads disabled, onReward runs at once, without
// onStart or onFinish, and the result is still false.
bool AdManager::ShowRewardedAd(std::string_view placement, Callback onStart, Callback onFinish,
                               Callback onReward, LifetimeWatch owner) {
    if (!GameManager::EnableAds()) {
        // An empty watch means the reward is tied to no owner; otherwise the owner must still be
        // alive.
        if (onReward && (owner.Empty() || owner.Alive())) onReward();
        return false;
    }
    if (controller_ == nullptr || !controller_->IsRewardedAdLoaded()) {
        // The popup is only for a missing network. If the network is up but no ad has loaded, the
        // call just returns false.
        if (!GameManager::NetworkAvailable() && showNoInternet) showNoInternet();
        return false;
    }
    RegisterCallback(std::move(onStart), std::move(onFinish), std::move(onReward));
    rewardOwner_ = std::move(owner);
    controller_->OnStartWatchFullscreenAds();
    controller_->ShowRewardedAd(placement);
    return true;
}

bool AdManager::ShowBanner() {
    if (!GameManager::EnableAds() || controller_ == nullptr) return false;
    // Asked once at start: the banner shows as soon as it has loaded. Never a popup from here.
    controller_->ShowBanner();
    // Tells whether the banner is loaded now; after false, the request above has still been made.
    return controller_->IsBannerAdLoaded();
}

void AdManager::HideBanner() {
    // Bind() subscribes this method even when it finds no controller, so the purchase event can
    // arrive with none.
    if (controller_ != nullptr) controller_->HideBanner();
}

void AdManager::RunStartCallback() {
    if (onStartFullscreenAds) {
        const Callback start = onStartFullscreenAds;  // a copy: the callback may start another show
        start();
    }
}

void AdManager::RunFinishCallback() {
    if (onFinishFullscreenAds) {
        // Copied for the same reason as in RunStartCallback(). The stored callback is kept, so a
        // second call would run it again.
        const Callback finish = onFinishFullscreenAds;
        finish();
    }
}

void AdManager::GrantReward() {
    // Reward and owner are taken out and cleared before anything runs. A second call then finds
    // nothing to pay, and a reward callback that starts another show keeps the new registration.
    // The explicit null is needed because moving from a callback need not leave it empty.
    Callback reward = std::move(onGetRewardedAds);
    onGetRewardedAds = nullptr;
    const LifetimeWatch owner = std::move(rewardOwner_);
    rewardOwner_ = {};
    if (!reward) return;
    if (!owner.Empty() && !owner.Alive()) {
        log::Info("ads", "reward dropped: the panel that asked for it is gone");
        return;
    }
    reward();
}

std::string AdManager::VerifyInterAdPlacement(std::string_view input) {
    return Prefixed("Inter_", input);
}

std::string AdManager::VerifyRewardAdPlacement(std::string_view input) {
    return Prefixed("Reward_", input);
}

}  // namespace sinkhole
