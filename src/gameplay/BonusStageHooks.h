// BonusStageHooks.h: what the bonus stage on the map calls in the game above it: the bonus screens, the
// countdown and the hole's growth.
#pragma once

#include <functional>

namespace sinkhole {

class World;

// Set as a world service by the scene that plays bonus levels (the play layer reaches the real screens;
// tests set their own). Each hook may be empty: the stage then goes on without it (no countdown means the
// stage starts at once), so a bonus level can never wait for a screen that is not there.
struct BonusStageHooks {
    std::function<void()> incrementMobCount;  // one creature swallowed: the count badge
    std::function<void()> timeUp;  // the stage is over: the time-up banner
    std::function<void(float scale)> scaleHole;  // the hole's size during the stage
    std::function<void(std::function<void()> onComplete)> showCountDown;  // 3, 2, 1, then onComplete
    std::function<void(bool preview)> showBonusMain;  // the bonus screen, as preview or for the stage
    std::function<void()> hideInitialScreen;

    static BonusStageHooks* Of(World& world);
};

}  // namespace sinkhole
