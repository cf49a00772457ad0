// RewardIcons.h: the reward pictures drawn in code: the gift box and the clock of time away.
#pragma once

namespace sinkhole::ui {

class IconLibrary;

// Adds "gift" (a red box with a golden ribbon and bow) and "clock" (a round face with two hands) to the
// library unless it has them (the built-in library has them).
void AddRewardIcons(IconLibrary& icons);

}  // namespace sinkhole::ui
