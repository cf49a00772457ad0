// Ticks.h: integer time units for the frame loop, fine enough that 1/30, 1/60 and 0.02 s are exact.
#pragma once

#include <cmath>
#include <cstdint>

namespace sinkhole {

using Ticks = std::int64_t;

// 720000 ticks per second: 1/60 s = 12000, 1/30 s = 24000, 1/120 s = 6000, 0.02 s = 14400.
inline constexpr Ticks kTicksPerSecond = 720000;
inline constexpr Ticks kFixedStepTicks = kTicksPerSecond / 50;
inline constexpr double kFixedStepSeconds = 0.02;

inline Ticks SecondsToTicks(double seconds) { return static_cast<Ticks>(std::llround(seconds * kTicksPerSecond)); }
inline double TicksToSeconds(Ticks ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

}  // namespace sinkhole
