// LevelFlowSwitches.h: switches of the level flow that later work turns on.
#pragma once

namespace sinkhole {

// Off until the bonus level is playable: after an even level the flow loads the next normal level and
// previews that map instead of a bonus map. Turning it on sends even levels to their bonus map.
inline constexpr bool kBonusLevelsPlayable = false;

}  // namespace sinkhole
