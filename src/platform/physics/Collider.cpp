// Collider.cpp: a collider's body: made on first enable, in and out of the world with the component, kept on
// its transform.
#include "platform/physics/Collider.h"

#include <cstdint>

#include "platform/log/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"

namespace sinkhole {

using physics::BodyType;

Collider::~Collider() {
    watch_.Stop();
    if (system_) {
        ReleaseBody(*system_);
        system_->Unregister(*this);
    }
}

void Collider::SetShape(const physics::Shape& shape) {
    shape_ = shape;
    if (system_ && body_.Valid() && FollowsScale()) {
        system_->Physics().SetShape(body_, shape_.Scaled(GetTransform().LossyScale()));
        syncedScale_ = GetTransform().LossyScale();
        ApplyRigidbody();
    }
}

void Collider::SetCenter(glm::vec3 center) {
    center_ = center;
    if (system_ && body_.Valid()) SyncFromTransform();
}

void Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    if (system_ && body_.Valid()) system_->Physics().SetTrigger(body_, trigger);
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    if (system_ && body_.Valid()) system_->Physics().SetFriction(body_, friction);
}

bool Collider::CompareTag(std::string_view tag) const {
    return Object().CompareTag(tag);
}

Rigidbody* Collider::AttachedRigidbody() const {
    Rigidbody* body = GetComponent<Rigidbody>();
    return (body && !body->gone_) ? body : nullptr;
}

bool Collider::InWorld() const {
    return system_ && body_.Valid() && system_->Physics().IsEnabled(body_);
}

glm::vec3 Collider::BodyPosition() const {
    return GetTransform().TransformPoint(center_);
}
glm::quat Collider::BodyRotation() const {
    return GetTransform().Rotation();
}

physics::BodyDesc Collider::Describe() const {
    physics::BodyDesc d;
    d.type = BodyType::Static;
    if (const Rigidbody* rb = AttachedRigidbody()) {
        d.type = rb->IsKinematic() ? BodyType::Kinematic : BodyType::Dynamic;
        d.mass = rb->Mass();
        d.drag = rb->Drag();
        d.angularDrag = rb->AngularDrag();
        d.freeze = rb->Constraints();
        d.startAsleep = rb->StartsAsleep();
    }
    d.shape = shape_.Scaled(GetTransform().LossyScale());
    d.position = BodyPosition();
    d.rotation = BodyRotation();
    d.trigger = trigger_;
    d.friction = friction_;
    d.layer = Object().Layer();
    d.tag = Object().Tag();
    d.user = reinterpret_cast<std::uintptr_t>(this);
    return d;
}

physics::BodyId Collider::MakeBody(PhysicsSystem& system) {
    return system.Physics().CreateBody(Describe());
}

void Collider::ReleaseBody(PhysicsSystem& system) {
    system.Physics().DestroyBody(body_);
    ForgetBody();
    settledAsleep_ = false;
}

void Collider::OnEnable() {
    if (!system_) {
        system_ = PhysicsOf(GetWorld());
        if (!system_) {
            log::Warn("physics", "collider on '", Object().Name(), "' has no physics system in its world");
            return;
        }
        system_->Register(*this);
        watch_.Start(GetTransform(), system_->Changes());
    }
    if (!body_.Valid()) {
        body_ = MakeBody(*system_);
        bornStep_ = system_->Physics().StepCount();
        const Rigidbody* rb = AttachedRigidbody();
        settledAsleep_ = rb != nullptr && !rb->IsKinematic() && rb->StartsAsleep();
        bodyInWorld_ = true;
        bodyLayer_ = Object().Layer();
        bodyTagChanges_ = Object().TagChanges();
        MarkSynced();
        return;
    }
    // Back from a pool or a deactivation: wherever the object was put meanwhile, at rest. What changed on
    // the object meanwhile (its layer or tag) the next step looks at.
    watch_.List();
    physics::PhysicsWorld& world = system_->Physics();
    world.SetEnabled(body_, true);
    bodyInWorld_ = true;
    ApplyRigidbody();
    world.SetLinearVelocity(body_, glm::vec3(0.0f));
    world.SetAngularVelocity(body_, glm::vec3(0.0f));
    SyncFromTransform();
}

void Collider::OnDisable() {
    LeaveWorld();
}

void Collider::LeaveWorld() {
    if (system_ && body_.Valid()) system_->Physics().SetEnabled(body_, false);
    bodyInWorld_ = false;
}

void Collider::OnDestroy() {
    if (!system_) return;
    watch_.Stop();
    ReleaseBody(*system_);
    system_->Unregister(*this);
    system_ = nullptr;
}

void Collider::ApplyRigidbody() {
    if (!system_ || !body_.Valid()) return;
    physics::PhysicsWorld& world = system_->Physics();
    const Rigidbody* rb = AttachedRigidbody();
    BodyType type = BodyType::Static;
    if (rb) type = rb->IsKinematic() ? BodyType::Kinematic : BodyType::Dynamic;
    if (rb) {
        world.SetMass(body_, rb->Mass());
        world.SetDrag(body_, rb->Drag());
        world.SetAngularDrag(body_, rb->AngularDrag());
        world.SetFreeze(body_, rb->Constraints());
    }
    world.SetBodyType(body_, type);
    // A body whose rigid body arrived after it was made (components enabled one by one) starts asleep now.
    if (rb && rb->StartsAsleep() && type == BodyType::Dynamic && !settledAsleep_) {
        settledAsleep_ = true;
        world.SettleAsleep(body_);
    }
}

bool Collider::SyncFromTransform() {
    physics::PhysicsWorld& world = system_->Physics();
    const Transform& t = GetTransform();
    // A map moved or scaled as a whole carries its props with their ground: at rest before, at rest after.
    const bool carried = settledAsleep_ && !syncedAsRoot_ && t.Parent() != nullptr &&
                         t.LocalPosition() == syncedLocalPosition_ &&
                         t.LocalRotation() == syncedLocalRotation_ && t.LocalScale() == syncedLocalScale_ &&
                         world.IsSleeping(body_);
    // Before its first step the body is still being placed: where it was made it never acted on anything.
    const bool placing = world.StepCount() == bornStep_;
    if (placing) world.PlaceBody(body_, BodyPosition(), BodyRotation());
    glm::vec3 scale = GetTransform().LossyScale();
    if (FollowsScale() && scale != syncedScale_) {
        world.SetShape(body_, shape_.Scaled(scale));
        ApplyRigidbody();
    }
    if (!placing) world.SetPose(body_, BodyPosition(), BodyRotation());
    MarkSynced();
    return settledAsleep_ && (carried || placing);
}

void Collider::MarkSynced() {
    const Transform& t = GetTransform();
    syncedAsRoot_ = t.Parent() == nullptr;
    syncedChainVersion_ = t.ChainVersion();
    syncedLocalPosition_ = t.LocalPosition();
    syncedLocalRotation_ = t.LocalRotation();
    syncedLocalScale_ = t.LocalScale();
    // The scale the shape was last built for: without it a scaled root would rebuild its shape every sync.
    syncedScale_ = syncedAsRoot_ ? syncedLocalScale_ : t.LossyScale();
    if (syncedAsRoot_) return;  // the world pose is only compared for objects with a parent
    syncedPosition_ = BodyPosition();
    syncedRotation_ = BodyRotation();
}

bool Collider::TransformMoved() const {
    const Transform& t = GetTransform();
    if (syncedAsRoot_ && t.Parent() == nullptr) {
        return t.LocalPosition() != syncedLocalPosition_ || t.LocalRotation() != syncedLocalRotation_ ||
               t.LocalScale() != syncedLocalScale_;
    }
    // Summing the chain's counters is far cheaper than its world pose, which is compared only when a
    // transform on the chain was set (perhaps to the same value).
    const std::uint64_t chain = t.ChainVersion();
    if (chain == syncedChainVersion_) return false;
    const bool moved = BodyPosition() != syncedPosition_ || BodyRotation() != syncedRotation_ ||
                       t.LossyScale() != syncedScale_;
    if (!moved) syncedChainVersion_ = chain;  // set to where it was: the next check is the cheap one again
    return moved;
}

void Collider::Detach() {
    watch_.Stop();
    if (system_) ReleaseBody(*system_);
    system_ = nullptr;
    ForgetBody();
}

}  // namespace sinkhole
