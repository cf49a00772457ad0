// RewardedAds.cpp: the no-ads, offline and online paths of a rewarded request.
#include "screens/RewardedAds.h"

#include "game/GameContext.h"
#include "game/GameManager.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"
#include "screens/popups/PopupNoInternet.h"
#include "services/ServiceInterfaces.h"

namespace sinkhole {

// Passes a request through three gates in order, advertisements enabled, network, ad manager, and
// hands over the callbacks only when all pass, so false can mean either a reward granted at once
// or none.
bool ShowRewardedAds(World& world, std::string_view placement, std::function<void()> onGetReward,
                     std::function<void()> onStart, std::function<void()> onFinish, LifetimeWatch owner) {
    // Tested before the network, so with advertisements disabled the reward is granted offline
    // too.
    if (!GameManager::EnableAds()) {
        if (onGetReward) onGetReward();
        return false;
    }
    if (!GameManager::NetworkAvailable()) {
        PopupNoInternet::Show();
        return false;
    }
    const GameContext* context = world.GetService<GameContext>();
    // Null both without a GameContext and with a context that holds no manager.
    IAdManager* ads = context != nullptr ? context->ads : nullptr;
    if (ads == nullptr) {
        log::Info("ads", "no ad manager for the rewarded placement ", placement);
        return false;
    }
    ads->ShowRewardedAd(placement, std::move(onStart), std::move(onFinish), std::move(onGetReward),
                        std::move(owner));
    return true;
}

}  // namespace sinkhole
