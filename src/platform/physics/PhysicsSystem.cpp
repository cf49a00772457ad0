// PhysicsSystem.cpp: one physics step per fixed step of the game world, transforms both ways, trigger events
// to components.
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldImpl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"

namespace sinkhole {

using physics::BodyId;
using physics::BodyType;

PhysicsSystem* PhysicsOf(World& world) {
    return world.GetService<PhysicsSystem>();
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsSystem* system = PhysicsOf(a.GetWorld())) system->IgnoreCollision(a, b, ignore);
}

PhysicsSystem::PhysicsSystem(World& world)
    : world_(world), worldHandles_(world.Handles()), worldToken_(worldHandles_->Acquire()) {
    physics_.SetListener(this);
    world_.AddSystem(*this, kPriority);
    world_.SetService<PhysicsSystem>(this);
}

PhysicsSystem::~PhysicsSystem() {
    if (worldHandles_->Alive(worldToken_)) {
        world_.RemoveSystem(*this);
        if (world_.GetService<PhysicsSystem>() == this) world_.SetService<PhysicsSystem>(nullptr);
        worldHandles_->Release(worldToken_);
    }
    // Colliders outlive us (the world destroys its objects later): they let go of their bodies now.
    std::vector<Collider*> colliders;
    colliders.swap(colliders_);
    for (Collider* collider : colliders) collider->Detach();
}

void PhysicsSystem::Register(Collider& collider) {
    collider.registryIndex_ = colliders_.size();
    colliders_.push_back(&collider);
}

void PhysicsSystem::Unregister(Collider& collider) {
    std::size_t i = collider.registryIndex_;
    if (i >= colliders_.size() || colliders_[i] != &collider) return;
    colliders_[i] = colliders_.back();
    colliders_[i]->registryIndex_ = i;
    colliders_.pop_back();
}

Collider* PhysicsSystem::ColliderOf(BodyId body) const {
    if (!physics_.IsValid(body)) return nullptr;
    return reinterpret_cast<Collider*>(static_cast<std::uintptr_t>(physics_.User(body)));
}

void PhysicsSystem::OnFixedStep(double dt) {
    if (std::abs(dt - physics::PhysicsWorld::kStepSeconds) > 1e-6) {
        log::Debug("physics", "fixed step of ", dt, " s; the physics world always steps ",
                   physics::PhysicsWorld::kStepSeconds, " s");
    }
    PushTransforms();
    physics_.Simulate();
    PullTransforms();
    physics_.SendTriggerEvents();
}

void PhysicsSystem::DropDestroyed() {
    // Only a listed collider can have been destroyed since the last step; it stays listed for the step.
    pushing_.clear();
    changes_.ForEach<Collider>([this](Collider* c) {
        if (c->Destroyed() && c->bodyInWorld_) pushing_.push_back(c);
    });
    if (pushing_.empty()) return;
    std::sort(pushing_.begin(), pushing_.end(),
              [](const Collider* a, const Collider* b) { return a->registryIndex_ < b->registryIndex_; });
    for (Collider* c : pushing_) c->LeaveWorld();
    pushing_.clear();
}

void PhysicsSystem::TakeListed() {
    changes_.Take(pushing_);
    // Registration order, as a walk over every collider would meet them: the order bodies are moved in
    // decides which are roused first.
    std::sort(pushing_.begin(), pushing_.end(),
              [](const Collider* a, const Collider* b) { return a->registryIndex_ < b->registryIndex_; });
}

void PhysicsSystem::PushTransforms() {
    TakeListed();
    for (Collider* c : pushing_) {
        if (!c->bodyInWorld_) continue;
        // A destroyed object leaves now; its components hear OnDisable only at the end of the frame.
        if (c->Destroyed()) {
            c->LeaveWorld();
            continue;
        }
        const GameObject& object = c->Object();
        if (c->bodyLayer_ != object.Layer()) {
            c->bodyLayer_ = object.Layer();
            physics_.SetLayer(c->body_, c->bodyLayer_);
        }
        if (c->bodyTagChanges_ != object.TagChanges()) {
            c->bodyTagChanges_ = object.TagChanges();
            physics_.SetTag(c->body_, object.Tag());
        }
        if (c->TransformMoved() && c->SyncFromTransform()) settling_.push_back(c->body_);
    }
    pushing_.clear();
    // Once every move is made (a moved ground wakes what stands on it), what was carried asleep sleeps on.
    for (BodyId body : settling_) physics_.SettleAsleep(body);
    settling_.clear();
}

void PhysicsSystem::PullTransforms() {
    const physics::WorldImpl& impl = physics_.Impl();
    for (BodyId body : physics_.ChangedBodies()) {
        const physics::BodyRecord* r = impl.Find(body);
        if (!r) continue;
        auto* c = reinterpret_cast<Collider*>(static_cast<std::uintptr_t>(r->user));
        if (!c || c->Destroyed()) continue;
        const btTransform& pose = r->body->getWorldTransform();
        glm::quat rotation = physics::ToGlm(pose.getRotation());
        glm::vec3 position = physics::ToGlm(pose.getOrigin());
        Transform& t = c->GetTransform();
        if (c->center_ != glm::vec3(0.0f)) position -= rotation * (c->center_ * t.LossyScale());
        // The body put its own pose on the object: that move needs no push back next step (what hangs
        // below the object does hear it).
        const bool listed = c->watch_.Listed();
        t.SetPositionAndRotation(position, rotation);
        c->MarkSynced();
        if (!listed) c->watch_.Unlist();
    }
}

void PhysicsSystem::OnTriggerEnter(BodyId trigger, BodyId other) {
    Deliver(trigger, other, true);
}
void PhysicsSystem::OnTriggerExit(BodyId trigger, BodyId other) {
    Deliver(trigger, other, false);
}

void PhysicsSystem::Deliver(BodyId trigger, BodyId other, bool enter) {
    Collider* a = ColliderOf(trigger);
    Collider* b = ColliderOf(other);
    if (!a || !b) return;
    Ref<Collider> refA(a);
    Ref<Collider> refB(b);
    auto usable = [](const Ref<Collider>& ref) { return ref && ref->IsActiveAndEnabled(); };
    if (!usable(refA) || !usable(refB)) return;
    if (enter) {
        a->Object().SendTriggerEnter(*b);
        if (usable(refA) && usable(refB)) b->Object().SendTriggerEnter(*a);
    } else {
        a->Object().SendTriggerExit(*b);
        if (usable(refA) && usable(refB)) b->Object().SendTriggerExit(*a);
    }
    // Destroyed by a handler: out of the world before the next event, which then skips it.
    if (!refA) a->LeaveWorld();
    if (!refB) b->LeaveWorld();
}

void PhysicsSystem::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (!a.body_.Valid() || !b.body_.Valid()) return;
    physics_.SetPairIgnored(a.body_, b.body_, ignore);
}

bool PhysicsSystem::IsCollisionIgnored(const Collider& a, const Collider& b) const {
    return physics_.IsPairIgnored(a.body_, b.body_);
}

std::optional<ColliderHit> PhysicsSystem::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                  const physics::QueryFilter& filter) {
    DropDestroyed();
    auto hit = physics_.Raycast(origin, direction, maxDistance, filter);
    if (!hit) return std::nullopt;
    Collider* collider = ColliderOf(hit->body);
    if (!collider) return std::nullopt;
    return ColliderHit{collider, hit->point, hit->normal, hit->distance};
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(glm::vec3 center, float radius,
                                                    const physics::QueryFilter& filter) {
    DropDestroyed();
    std::vector<Collider*> out;
    physics_.OverlapSphere(center, radius, found_, filter);
    for (BodyId body : found_) {
        if (Collider* collider = ColliderOf(body)) out.push_back(collider);
    }
    return out;
}

}  // namespace sinkhole
