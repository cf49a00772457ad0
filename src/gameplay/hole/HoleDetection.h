// HoleDetection.h: the mouth volume: bodies over it lose the ground and stand on the hole's rim instead.
#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace sinkhole {

class Collider;
class ConsumedObstacleHolder;

// A trigger at the hole's mouth (on the mouth layer, so only collectibles reach it). A body that enters
// stops meeting the map's ground and starts meeting the rim; one that leaves gets the ground back and
// passes through the rim again. Which bodies then fall is up to their size against the rim. A collectible
// is pushed down while it is over the mouth.
class HoleDetection : public Component {
public:
    // The current map's ground: a handle, as the map (and its ground) goes while the hole lives on.
    Ref<Collider> groundCollider;
    Collider* holeBorderCollider = nullptr;  // the hole's rim
    // The catch volume below: a body gone through the mouth that falls past it uncaught (a trigger pair can
    // go unreported, e.g. when a bundle turns from a flying trigger into a loose body inside the volume)
    // is handed to it once it is a metre below the volume, instead of falling for ever with its value.
    ConsumedObstacleHolder* holder = nullptr;

    // A body that leaves the mouth this far below the ground has gone through it: it is the holder's now.
    float swallowedBelow = -0.9f;
    // The same for a money bundle, which is much smaller.
    float bundleSwallowedBelow = -0.1f;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnFixedStep(double dt) override;
    bool WasSwallowed(const GameObject& body) const;
    bool IsOverMouth(const GameObject& body) const;
    // The holder caught the body (which left the physics world without a trigger exit): it is swallowed
    // and no longer over the mouth.
    void MarkSwallowed(GameObject& body);
    // Bodies that went through the mouth this level (gone ones read null).
    const std::vector<Ref<GameObject>>& Swallowed() const { return swallowed_; }
    // Bodies over the mouth now.
    const std::vector<Ref<GameObject>>& Over() const { return over_; }
    // A new level: nothing is over the mouth or swallowed yet.
    void Forget() {
        over_.clear();
        swallowed_.clear();
        falling_.clear();
    }

    // Every collectible body starts passing through the rim: done for each collectible under `root`
    // once its collider is in the physics world. Returns how many colliders were prepared.
    static int IgnoreRimForCollectibles(GameObject& root, Collider& rim);

private:
    std::vector<Ref<GameObject>> over_;
    std::vector<Ref<GameObject>> swallowed_;
    std::vector<Ref<GameObject>> falling_;  // gone through the mouth, not caught yet
    std::vector<GameObject*> missed_;       // reused by each step
};

}  // namespace sinkhole
