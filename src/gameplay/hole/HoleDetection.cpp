// HoleDetection.cpp: switching a body between the ground and the rim as it crosses the mouth.
#include "gameplay/hole/HoleDetection.h"

#include "gameplay/CollectibleBehavior.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"

#include <algorithm>

namespace sinkhole {

namespace {
void Wake(Collider& body) {
    if (Rigidbody* rigidbody = body.AttachedRigidbody()) rigidbody->WakeUp();
}
}  // namespace

void HoleDetection::OnTriggerEnter(Collider& other) {
    if (groundCollider != nullptr) IgnoreCollision(other, *groundCollider, true);
    if (holeBorderCollider != nullptr) IgnoreCollision(other, *holeBorderCollider, false);
    Wake(other);
    over_.push_back(&other.Object());
}

void HoleDetection::OnTriggerExit(Collider& other) {
    if (groundCollider != nullptr) IgnoreCollision(other, *groundCollider, false);
    if (holeBorderCollider != nullptr) IgnoreCollision(other, *holeBorderCollider, true);
    Wake(other);
    const GameObject* body = &other.Object();
    if (auto at = std::find(over_.begin(), over_.end(), body); at != over_.end()) over_.erase(at);
    if (other.GetTransform().Position().y < swallowedBelow && !WasSwallowed(*body))
        swallowed_.push_back(body);
}

bool HoleDetection::WasSwallowed(const GameObject& body) const {
    return std::find(swallowed_.begin(), swallowed_.end(), &body) != swallowed_.end();
}

bool HoleDetection::IsOverMouth(const GameObject& body) const {
    return std::find(over_.begin(), over_.end(), &body) != over_.end();
}

int HoleDetection::IgnoreRimForCollectibles(GameObject& root, Collider& rim) {
    int prepared = 0;
    for (CollectibleBehavior* collectible : root.GetComponentsInChildren<CollectibleBehavior>(true)) {
        for (Collider* collider : collectible->Object().GetComponentsInChildren<Collider>(true)) {
            if (!collider->InWorld() || !rim.InWorld()) continue;
            IgnoreCollision(*collider, rim, true);
            ++prepared;
        }
    }
    return prepared;
}

}  // namespace sinkhole
