// GameManagerAds.cpp: the interstitial countdown, the advertisement flags and whether advertisements may
// show.
#include "game/DisplaySettings.h"
#include "game/GameContext.h"
#include "game/GameManager.h"
#include "platform/log/Log.h"
#include "platform/runtime/StaticReset.h"
#include "platform/runtime/World.h"
#include "services/RemoteConfigManager.h"
#include "services/ServiceInterfaces.h"

namespace sinkhole {
namespace {

// Counts down to the next interstitial and holds the flags that decide whether one may open. Each
// frame lowers interTimer, and at zero or below the game manager asks the ad service for an
// interstitial. The service gets OnAdsShow and OnAdsUnShow as callbacks: the first blocks further
// requests, the second lifts the block and refills the timer. The flags are static, shared by
// every world until a static reset.
struct AdFlags {
    bool adsShowing = false;
    bool canShowInter = false;
};

AdFlags& Flags() {
    static AdFlags flags;
    // A static initializer runs once, so the reset is registered a single time however often
    // Flags() is called.
    static const bool registered = [] {
        RegisterStaticReset([] { flags = AdFlags{}; });
        return true;
    }();
    (void)registered;
    return flags;
}

const GameContext* ContextOf(const World* world) {
    return world != nullptr ? world->GetService<GameContext>() : nullptr;
}

}  // namespace

bool GameManager::AdsShowing() {
    return Flags().adsShowing;
}
bool GameManager::CanShowInter() {
    return Flags().canShowInter;
}

bool GameManager::EnableAds() {
    const GameContext* context = ContextOf(World::Current());
    if (context != nullptr && context->remoteConfig != nullptr && !context->remoteConfig->shouldShowAds)
        return false;
    // Until a profile is loaded there is no purchase to check, so the answer stays true.
    if (const GameManager* gm = Existing(); gm != nullptr && gm->data) return !gm->data->User.PurchasedNoAds;
    return true;
}

bool GameManager::NetworkAvailable() {
    const GameContext* context = ContextOf(World::Current());
    return context == nullptr || context->display == nullptr || context->display->NetworkReachable();
}

void GameManager::OnAdsShow() {
    Flags().adsShowing = true;
    log::Info("ads", "show");
}

void GameManager::OnAdsUnShow() {
    Flags().adsShowing = false;
    log::Info("ads", "unshow");
    if (GameManager* gm = Existing()) {
        gm->interTimer =
            static_cast<float>(gm->context_ != nullptr ? gm->context_->timings.interAdsInterval : 30);
        // Updated here rather than on the next frame: with an interval of 30 the flag drops at
        // once, with 0 it stays true.
        Flags().canShowInter = gm->interTimer <= 0.0f;
    }
}

void GameManager::TryShowInterAds(std::string_view adsPlacement) {
    if (!CanShowInter() || AdsShowing()) return;
    if (IAdManager* ads = Ads())
        ads->ShowInterstitialAd(adsPlacement, &GameManager::OnAdsShow, &GameManager::OnAdsUnShow);
}

void GameManager::OnFrame(double dt) {
    interTimer -= static_cast<float>(dt);
    Flags().canShowInter = interTimer <= 0.0f;
    // If no advertisement opens, the timer stays at or below zero and the request repeats next
    // frame.
    if (Flags().canShowInter) TryShowInterAds(kPlayTimePlacement);
}

}  // namespace sinkhole
