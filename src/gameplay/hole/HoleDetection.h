// HoleDetection.h: the mouth volume: bodies over it lose the ground and stand on the hole's rim instead.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

class Collider;

// A trigger at the hole's mouth (on the mouth layer, so only collectibles reach it). A body that enters
// stops meeting the map's ground and starts meeting the rim; one that leaves gets the ground back and
// passes through the rim again. Which bodies then fall is up to their size against the rim.
class HoleDetection : public Component {
public:
    Collider* groundCollider = nullptr;      // the current map's ground
    Collider* holeBorderCollider = nullptr;  // the hole's rim

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Every collectible body starts passing through the rim: done for each collectible under `root`
    // once its collider is in the physics world. Returns how many colliders were prepared.
    static int IgnoreRimForCollectibles(GameObject& root, Collider& rim);
};

}  // namespace sinkhole
