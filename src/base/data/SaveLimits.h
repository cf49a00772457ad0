// SaveLimits.h: the ranges a saved value must lie in to be used, wide enough for anything play writes.
#pragma once

namespace sinkhole::save_limits {

// Levels: the autopilot plays past level 700 in long runs; no one plays a hundred thousand.
inline constexpr int kMaxLevel = 100000;
// Upgrades bought, per stat, in one level or in all of them.
inline constexpr int kMaxUpgradeLevel = 100000000;
// Counters of sessions, spins, tokens and advertisements.
inline constexpr int kMaxCount = 1000000000;
// Money: prices stop growing near 1e281, so play never comes near this.
inline constexpr double kMaxMoney = 1e300;
// Level progress is a share of the layout's props: 1 is all of them.
inline constexpr float kMaxProgress = 10.0f;
// Volume settings.
inline constexpr float kMaxVolume = 1.0f;
// Standing props in a saved level (a layout holds at most kMaxLayoutProps of the data folder's).
inline constexpr int kMaxSavedProps = 10000;
// Prop template indices.
inline constexpr int kMaxItemIndex = 100000;
// Any saved coordinate, in metres; maps lie well inside it.
inline constexpr float kMaxCoordinate = 10000.0f;
// Saved Euler angles in degrees.
inline constexpr float kMaxAngle = 100000.0f;
// A saved prop's scale on each axis.
inline constexpr float kMinScale = 0.001f;
inline constexpr float kMaxScale = 1000.0f;
// Saved text and arrays.
inline constexpr int kMaxNameLength = 256;
inline constexpr int kMaxArrayLength = 1000;

}  // namespace sinkhole::save_limits
