// MapLayoutRules.h: the shared measures of the designed maps and the rules a prop layout keeps.
#pragma once

#include <array>

#include <glm/vec2.hpp>

namespace sinkhole {
struct PropDescription;
}

namespace sinkhole::map {

// Every designed map runs along +z from its start (z = 0) to its end (z = length), between side
// walls at x = ±kHalfWidth; the start and end walls leave a gate of ±kGateHalfWidth for the bridge.
inline constexpr float kHalfWidth = 12.0f;
inline constexpr float kWallThickness = 0.6f;
inline constexpr float kWallHeight = 1.2f;
inline constexpr float kGateHalfWidth = 3.0f;
inline constexpr float kGroundMargin = 16.0f;  // drawn ground beyond the walls, under the decorations
inline constexpr float kGroundMarginBehind = 40.0f;  // drawn ground behind the start wall
// Solid ground beyond the start and end walls: small, so the preview of the next map (placed
// kPreviewGap beyond the exit and scaled up for the grown hole) never reaches back over this map.
inline constexpr float kSolidGroundMargin = 2.0f;
inline constexpr float kExitInset = 6.0f;  // the exit point (end-of-level props) from the end
inline constexpr float kExitClearRadius = 4.5f;
inline constexpr glm::vec2 kStart{0.0f, 5.0f};  // where the hole stands at the level's start (x, z)
inline constexpr float kStartClearRadius = 2.5f;
inline constexpr float kFirstPropZ = 15.0f;  // the small props begin beyond the pads
inline constexpr float kWallClearance = 0.4f;
inline constexpr float kPropGap = 0.35f;  // between two props' footprints
inline constexpr float kPadClearance = 0.8f;  // between a pad's edge and a prop's footprint
inline constexpr float kBonusLength = 48.0f;
inline constexpr int kMoneyPiles = 6;  // on every selling pad

struct Pad {
    float x;
    float z;
    float radius;
};
// Selling, upgrading and shop pads, in that order.
inline std::array<Pad, 3> Pads() {
    return {Pad{-7.5f, 10.5f, 2.6f}, Pad{7.5f, 7.5f, 2.6f}, Pad{-7.5f, 3.6f, 2.6f}};
}

// Longer maps for later levels: 60 units for level 1, 4 more per level.
inline float MapLength(int level) {
    return 56.0f + 4.0f * static_cast<float>(level);
}

// The radius around the prop's origin that holds its collider seen from above.
float FootprintRadius(const PropDescription& prop);
// True when a footprint of radius r at (x, z) keeps clear of every pad and the hole's start.
bool ClearOfPads(float x, float z, float r);
// True when it keeps clear of the exit, where the end-of-level props appear.
bool ClearOfExit(float x, float z, float r, float length);
// True when it lies wholly inside the walls of a map of that length.
bool InsideWalls(float x, float z, float r, float length);

}  // namespace sinkhole::map
