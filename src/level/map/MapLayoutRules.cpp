// MapLayoutRules.cpp: footprints and the clearances a layout keeps.
#include "level/map/MapLayoutRules.h"

#include <algorithm>
#include <cmath>

#include "base/config/PropDescription.h"

namespace sinkhole::map {

// Treats a prop as a circle about its origin, reaching to the farthest outline point of its
// collider, and tests that circle against the pads, the start, the exit and the walls. A prop
// without shapes has radius 0.
float FootprintRadius(const PropDescription& prop) {
    float radius = 0.0f;
    for (const PropShape& shape : prop.collider) {
        for (const auto& p : shape.OutlinePoints()) radius = std::max(radius, std::hypot(p.x, p.z));
    }
    return radius;
}

bool ClearOfPads(float x, float z, float r) {
    for (const Pad& pad : Pads()) {
        // With r = 1 a prop's centre must stay 2.6 + 0.8 + 1 = 4.4 from a pad's centre.
        if (std::hypot(x - pad.x, z - pad.z) < pad.radius + kPadClearance + r) return false;
    }
    return std::hypot(x - kStart.x, z - kStart.y) >= kStartClearRadius + r;
}

bool ClearOfExit(float x, float z, float r, float length) {
    return std::hypot(x, z - (length - kExitInset)) >= kExitClearRadius + r;
}

bool InsideWalls(float x, float z, float r, float length) {
    // The 1e-3 lets a prop placed exactly at the limit pass despite rounding: r = 1 allows x up to
    // 10.6.
    return std::abs(x) + r <= kHalfWidth - kWallClearance + 1e-3f && z - r >= kWallClearance - 1e-3f &&
           z + r <= length - kWallClearance + 1e-3f;
}

}  // namespace sinkhole::map
