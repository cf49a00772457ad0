// HoleBuilder.h: puts together the hole object: mover, statistics, mouth, rim, lid and camera target.
#pragma once

#include <glm/vec3.hpp>

namespace sinkhole {

class Collider;
class ConsumedObstacleHolder;
class HoleBehavior;
class HoleCover;
class HoleDetection;
class Movement;
class World;

// The parts of a built hole (the holder with its catch volume hangs under the scaler, below the mouth).
// Everything that grows with the hole hangs under the scaler; the mouth and rim have radius 1 in the scaler's
// units. The root is the one object tagged "Player" and carries the one collider with that tag (the mover).
struct HoleParts {
    HoleBehavior* behavior = nullptr;
    Movement* movement = nullptr;
    HoleDetection* mouth = nullptr;
    Collider* rim = nullptr;
    HoleCover* lid = nullptr;
    ConsumedObstacleHolder* holder = nullptr;
};

struct HoleShape {
    static constexpr float kMouthRadius = 1.0f;
    static constexpr float kRimThickness = 0.4f;
    static constexpr int kRimSegments = 16;
    // Deep enough that a body leaves the mouth only once it is below the ground slab.
    static constexpr float kMouthBottom = -1.5f;
    static constexpr float kMouthTop = 1.0f;
    // The holder's catch volume, in the scaler's units: its top a little below the mouth's bottom.
    static constexpr float kCatchTop = -1.6f;
    static constexpr float kCatchHeight = 2.4f;
    static constexpr float kCatchRadius = 2.0f;
    static constexpr float kMoverHeight = 2.0f;
    static constexpr float kMoverLift = 0.1f;  // gap between the mover's foot and the ground
};

// Builds the hole at a world position in a world that has a physics system; the hole's layers are
// configured in that system (see hole_layers).
HoleParts BuildHole(World& world, glm::vec3 position);

}  // namespace sinkhole
