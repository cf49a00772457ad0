// HoleLayers.h: the collision layers of the hole's parts and of the bodies it can swallow.
#pragma once

namespace sinkhole {

class GameObject;
class PhysicsSystem;

namespace hole_layers {

// Layer 0 holds the map itself: ground, walls and pads.
constexpr int kMap = 0;
constexpr int kCollectible = 8;  // props, end-of-level props and money: the only bodies the mouth sees
constexpr int kHole = 9;  // the hole's mover: stopped by walls, seen by pads, never pushes props
constexpr int kMouth = 10;  // the mouth volume
constexpr int kRim = 11;  // the rim the bodies over the mouth stand on
constexpr int kCatch = 12;  // the holder's catch volume below the mouth

// Sets which of the hole's layers meet which: the mouth, the rim and the catch volume meet only collectibles,
// the mover meets the map but neither collectibles nor its own parts.
void Configure(PhysicsSystem& physics);
// Puts every object under `root` (itself included) that carries a CollectibleBehavior, with its
// children, on the collectible layer. Returns how many collectibles it found.
int MarkCollectibles(GameObject& root);

}  // namespace hole_layers
}  // namespace sinkhole
