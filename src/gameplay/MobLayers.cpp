// MobLayers.cpp: the layer matrix entries of the creatures.
#include "gameplay/MobLayers.h"

#include "gameplay/hole/HoleLayers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsTypes.h"

namespace sinkhole::mob_layers {

void Configure(PhysicsSystem& physics) {
    for (int layer = 0; layer < physics::kLayerCount; ++layer)
        physics.SetLayersCollide(kMob, layer, layer == hole_layers::kHole);
}

}  // namespace sinkhole::mob_layers
