// CollectibleBehavior.h: the base of every body the hole can swallow (props, end-of-level props, money).
#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/time/Random.h"

namespace sinkhole {

class Rigidbody;
class Collider;
struct GameplayContext;

// Finds its body, collider and transform when made; when it starts, its collider stops meeting the
// hole's rim (the context's hole border). Over the mouth the hole pushes it down (AddForceDownward).
// Collected() runs when it lands in the holder; it acts only the first time (IsCollected).
class CollectibleBehavior : public Component {
public:
    static constexpr float kPushAcceleration = 1.0f;
    static constexpr float kFirstWakeMin = 0.1f;
    static constexpr float kFirstWakeMax = 0.5f;
    static constexpr double kWakeEverySeconds = 0.5;

    Rigidbody* thisRigidbody = nullptr;
    Collider* thisCollider = nullptr;
    Transform* thisTransform = nullptr;

    void OnCreate() override;
    void OnStart() override;

    // True: one downward push, then the body is kept awake every 0.5 s. A second true while it runs
    // lets the same routine go on (no second push); false stops it, so the next true pushes afresh.
    void AddForceDownward(bool addForce);
    bool IsPushing() const;

    // Called once the body has fallen into the holder; does its work only the first time.
    void Collected();
    bool IsCollected() const { return isCollected_; }

    // The collider passes through the hole's rim again (after it left and re-entered the physics world).
    void IgnoreHoleBorder();

protected:
    // The kind's own reaction to landing in the holder, run once.
    virtual void OnCollected() {}
    // The body, or null once it was destroyed.
    Rigidbody* Body() const { return body_.Get(); }
    GameplayContext* Context() const;
    // The draws of the wake delays: the context's `incidentalRandom`, or the component's own.
    Random& WakeDraws();
    bool isCollected_ = false;

private:
    Routine PushRoutine();

    Ref<Rigidbody> body_;
    RoutineHandle push_{};
    Random ownRandom_{0x5eed};
};

}  // namespace sinkhole
