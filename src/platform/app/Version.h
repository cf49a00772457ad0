// Version.h: the game's version string, set by the build.
#pragma once

namespace sinkhole {
#ifdef SINKHOLE_VERSION
inline constexpr const char* kVersion = SINKHOLE_VERSION;
#else
inline constexpr const char* kVersion = "dev";
#endif
}  // namespace sinkhole
