// HoleDetection.cpp: switching a body between the ground and the rim as it crosses the mouth.
#include "gameplay/hole/HoleDetection.h"

#include "gameplay/CollectibleBehavior.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/hole/HoleShape.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"

#include <algorithm>

namespace sinkhole {

namespace {
// Decides whether the ground or the rim can hold a body, by switching collision pairs as it enters
// and leaves the mouth, and keeps track of what has gone in. Bodies over the mouth are in over_;
// one that leaves it low enough is added to swallowed_, the lasting record, and to falling_, which
// the fixed step watches. Those that drop past the holder's catch volume are handed to the holder
// directly.
void Wake(Collider& body) {
    if (Rigidbody* rigidbody = body.AttachedRigidbody()) rigidbody->WakeUp();
}
bool Holds(const std::vector<Ref<GameObject>>& list, const GameObject& body) {
    return std::any_of(list.begin(), list.end(),
                       [&body](const Ref<GameObject>& r) { return r.Get() == &body; });
}
void Push(Collider& body, bool push) {
    if (auto* collectible = body.Object().GetComponent<CollectibleBehavior>())
        collectible->AddForceDownward(push);
}
}  // namespace

void HoleDetection::OnTriggerEnter(Collider& other) {
    if (Collider* ground = groundCollider.Get()) IgnoreCollision(other, *ground, true);
    if (holeBorderCollider != nullptr) IgnoreCollision(other, *holeBorderCollider, false);
    // A sleeping body would not react to losing the ground under it, so it is woken once the pairs
    // are switched.
    Wake(other);
    Push(other, true);
    std::erase_if(over_, [](const Ref<GameObject>& r) { return r.Get() == nullptr; });
    // The check keeps a body listed once, however often it enters.
    if (!Holds(over_, other.Object())) over_.push_back(Ref<GameObject>(&other.Object()));
}

void HoleDetection::OnTriggerExit(Collider& other) {
    if (Collider* ground = groundCollider.Get()) IgnoreCollision(other, *ground, false);
    if (holeBorderCollider != nullptr) IgnoreCollision(other, *holeBorderCollider, true);
    Wake(other);
    Push(other, false);
    GameObject& body = other.Object();
    std::erase_if(over_,
                  [&body](const Ref<GameObject>& r) { return r.Get() == nullptr || r.Get() == &body; });
    // A bundle is small: one that has dipped under the ground when the mouth moves off it can never climb
    // back, so it has gone in (a large prop may only overhang the rim, and the prop keeper puts it back).
    const float below = body.CompareTag("Money") ? bundleSwallowedBelow : swallowedBelow;
    // Height at the moment of leaving decides: a body exactly at the limit still counts as
    // outside. One already swallowed is not queued again.
    if (other.GetTransform().Position().y < below && !WasSwallowed(body)) {
        swallowed_.push_back(Ref<GameObject>(&body));
        falling_.push_back(Ref<GameObject>(&body));
    }
}

void HoleDetection::OnFixedStep(double /*dt*/) {
    if (falling_.empty() || holder == nullptr) return;
    const Transform& volume = holder->GetTransform();
    // The limit is one world unit under the volume's bottom. With its centre at y -5 and a scaled
    // height of 4 that is -5 - 2 - 1 = -8, so a body at -8 is still waited for and one at -8.1 has
    // missed.
    const float missedBelow =
        volume.Position().y - 0.5f * HoleShape::kCatchHeight * volume.LossyScale().y - 1.0f;
    missed_.clear();
    std::erase_if(falling_, [this, missedBelow](const Ref<GameObject>& r) {
        GameObject* body = r.Get();
        // Destroyed or inactive bodies leave the list without being caught.
        if (body == nullptr || !body->ActiveInHierarchy()) return true;
        if (body->GetTransform().Position().y >= missedBelow) return false;
        missed_.push_back(body);
        return true;
    });
    // Catching waits until the sweep is over, so a catch that led back to MarkSwallowed could not
    // change falling_ while it is being walked.
    for (GameObject* body : missed_) holder->Catch(*body);
}

// Taking the body off falling_ stops the fixed step from catching it a second time. Repeated calls
// for one body change nothing.
void HoleDetection::MarkSwallowed(GameObject& body) {
    std::erase_if(over_,
                  [&body](const Ref<GameObject>& r) { return r.Get() == nullptr || r.Get() == &body; });
    std::erase_if(falling_,
                  [&body](const Ref<GameObject>& r) { return r.Get() == nullptr || r.Get() == &body; });
    if (!WasSwallowed(body)) swallowed_.push_back(Ref<GameObject>(&body));
}

bool HoleDetection::WasSwallowed(const GameObject& body) const {
    return Holds(swallowed_, body);
}

bool HoleDetection::IsOverMouth(const GameObject& body) const {
    return Holds(over_, body);
}

// Sets the starting state that OnTriggerEnter reverses: collectibles pass through the rim until
// they are over the mouth. The result counts colliders, not collectibles, so one with three
// colliders in the world adds 3; colliders outside the world are skipped and keep their collision
// with the rim as it was.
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
