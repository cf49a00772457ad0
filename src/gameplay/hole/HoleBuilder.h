// HoleBuilder.h: puts together the hole object: mover, statistics, mouth, rim, lid, guide, skins and camera
// target.
#pragma once

#include <glm/vec3.hpp>

#include "gameplay/hole/HoleShape.h"

namespace sinkhole {

class Collider;
class ConsumedObstacleHolder;
class HoleBehavior;
class HoleCover;
class HoleDetection;
class HoleGuide;
class HoleSkin;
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
    HoleGuide* guide = nullptr;  // the arrows and the "FULL" sign, under the scaler
    HoleSkin* skin = nullptr;  // the 27 skin visuals and the lid's look, under the scaler
};

// Builds the hole at a world position in a world that has a physics system; the hole's layers are
// configured in that system (see hole_layers). The guide's meshes come from the world's mesh library when
// it has one (drawn games); without one its renderers keep stand-in shapes and draw nothing. The guide's
// `currentMap` and `isBonusLevel` are the caller's to set.
HoleParts BuildHole(World& world, glm::vec3 position);

}  // namespace sinkhole
