// RewardedAds.h: asking for a rewarded advertisement the way every rewarded button of the game does.
#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Lifetime.h"

namespace sinkhole {

class World;

// With advertisements disabled (no-ads bought, or turned off remotely) the reward is granted at once and
// neither `onStart` nor `onFinish` runs. Otherwise, offline, the no-internet popup opens and nothing is
// granted. Online the world's ad manager is asked; `onGetReward` runs only once the advertisement was
// watched to the end, and never once `owner` (when given) has ended. True when an advertisement was
// asked for.
bool ShowRewardedAds(World& world, std::string_view placement, std::function<void()> onGetReward,
                     std::function<void()> onStart, std::function<void()> onFinish, LifetimeWatch owner = {});

}  // namespace sinkhole
