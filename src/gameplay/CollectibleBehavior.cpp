// CollectibleBehavior.cpp: finding the body, passing through the rim, the downward push and the collect
// guard.
#include "gameplay/CollectibleBehavior.h"

#include "gameplay/GameplayContext.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"

namespace sinkhole {

// Gives a swallowable body its pass through the hole's rim and its downward push, run as a routine
// on the world's scheduler. The routine reaches the body through the checked reference body_, not
// the raw pointer, because the body can go while the routine waits. Collected raises its flag,
// stops the push and then runs the kind's own reaction.
void CollectibleBehavior::OnCreate() {
    thisRigidbody = GetComponent<Rigidbody>();
    thisCollider = GetComponent<Collider>();
    thisTransform = &GetTransform();
    body_ = Ref<Rigidbody>(thisRigidbody);
}

void CollectibleBehavior::OnStart() {
    IgnoreHoleBorder();
}

GameplayContext* CollectibleBehavior::Context() const {
    return GameplayContext::Of(GetWorld());
}

Random& CollectibleBehavior::WakeDraws() {
    GameplayContext* context = Context();
    return context != nullptr && context->incidentalRandom != nullptr ? *context->incidentalRandom : ownRandom_;
}

// Needs both colliders in the physics world and otherwise does nothing, with no later retry, so it
// has to be called again once the collider is back in.
void CollectibleBehavior::IgnoreHoleBorder() {
    GameplayContext* context = Context();
    if (context == nullptr || context->holeBorder == nullptr) return;
    Collider* own = GetComponent<Collider>();
    if (own == nullptr || !own->InWorld() || !context->holeBorder->InWorld()) return;
    IgnoreCollision(*own, *context->holeBorder, true);
}

bool CollectibleBehavior::IsPushing() const {
    return GetWorld().Routines().IsRunning(push_);
}

void CollectibleBehavior::AddForceDownward(bool addForce) {
    RoutineScheduler& routines = GetWorld().Routines();
    if (!addForce) {
        if (routines.IsRunning(push_)) StopRoutine(push_);
        push_ = {};
        return;
    }
    if (routines.IsRunning(push_)) {
        routines.Pause(push_);
        routines.Resume(push_);
        return;
    }
    if (isCollected_ || Body() == nullptr) return;
    push_ = StartRoutine(PushRoutine());
}

// The push is applied once; after that the body is only woken. A first delay drawn as 0.3 s wakes
// it at about 0.3, 0.8 and 1.3 s.
Routine CollectibleBehavior::PushRoutine() {
    if (Rigidbody* body = Body())
        body->AddForce(glm::vec3(0.0f, -kPushAcceleration, 0.0f), physics::ForceMode::Acceleration);
    co_await WaitSeconds{WakeDraws().Range(kFirstWakeMin, kFirstWakeMax)};
    // The body may be gone by now (swallowed, or its map replaced): then there is nothing left to wake.
    while (Rigidbody* body = Body()) {
        body->WakeUp();
        co_await WaitSeconds{kWakeEverySeconds};
    }
}

void CollectibleBehavior::Collected() {
    if (isCollected_) return;
    // Set before the rest, so a second call from inside OnCollected returns at once and
    // AddForceDownward(true) starts no new push.
    isCollected_ = true;
    AddForceDownward(false);
    OnCollected();
}

}  // namespace sinkhole
