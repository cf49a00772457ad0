// HoleLayers.cpp: the layer matrix entries of the hole and the marking of collectible bodies.
#include "gameplay/hole/HoleLayers.h"

#include "gameplay/CollectibleBehavior.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/GameObject.h"

namespace sinkhole::hole_layers {

// Filters collisions for the hole in two halves: Configure writes the matrix entries, and
// MarkCollectibles moves bodies onto the layer those entries let through. The loop covers every
// layer, so it also switches off the mover against the mouth, the rim and the catch volume,
// leaving only the mover's remaining pairs to be set after it.
void Configure(PhysicsSystem& physics) {
    for (int layer = 0; layer < physics::kLayerCount; ++layer) {
        physics.SetLayersCollide(kMouth, layer, layer == kCollectible);
        physics.SetLayersCollide(kRim, layer, layer == kCollectible);
        physics.SetLayersCollide(kCatch, layer, layer == kCollectible);
    }
    physics.SetLayersCollide(kHole, kCollectible, false);
    physics.SetLayersCollide(kHole, kHole, false);
    physics.SetLayersCollide(kHole, kMap, true);
}

namespace {
// Recurses through the whole subtree, since a collider on a child left on another layer would not
// meet the mouth.
void SetLayerDeep(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (Transform* child : object.GetTransform().Children()) SetLayerDeep(child->Object(), layer);
}
}  // namespace

int MarkCollectibles(GameObject& root) {
    const auto collectibles = root.GetComponentsInChildren<CollectibleBehavior>(true);
    // A collectible nested in another is relabelled twice, which changes nothing, and is counted
    // separately.
    for (CollectibleBehavior* collectible : collectibles) SetLayerDeep(collectible->Object(), kCollectible);
    return static_cast<int>(collectibles.size());
}

}  // namespace sinkhole::hole_layers
