// MobLayers.h: the collision layer of the bonus level's creatures.
#pragma once

namespace sinkhole {

class PhysicsSystem;

namespace mob_layers {

// A creature's trigger lies on its own layer, which meets only the hole's mover: props, money bundles,
// walls, pick-ups and the hole's other parts never swallow a creature.
constexpr int kMob = 14;

void Configure(PhysicsSystem& physics);

}  // namespace mob_layers
}  // namespace sinkhole
