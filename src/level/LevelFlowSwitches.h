// LevelFlowSwitches.h: switches of the level flow that later work turns on.
#pragma once

namespace sinkhole {

// On: after an even level the flow goes to its bonus map. Off (for tests of the normal path), an even
// level goes on to the next normal level and previews that map instead.
inline constexpr bool kBonusLevelsPlayable = true;

}  // namespace sinkhole
