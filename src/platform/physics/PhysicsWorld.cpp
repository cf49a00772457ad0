// PhysicsWorld.cpp: the public face of the physics world: stepping, body settings, forces, sleep, ignoring.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>

#include "platform/physics/BulletMath.h"
#include "platform/physics/WorldImpl.h"

namespace sinkhole::physics {

namespace {

// Tag returns a reference, so the answer for an invalid body has to be a string that outlives the
// call.
const std::string kNoTag;

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<WorldImpl>()) {
    SetGravity(glm::vec3(0.0f, kDefaultGravity, 0.0f));
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() {
    Simulate();
    SendTriggerEvents();
}

void PhysicsWorld::Simulate() {
    // After the swap and the clear, movedBefore holds what was noted since the previous step
    // began, and moved is empty for new entries. Clearing first would lose those notes.
    impl_->movedBefore.swap(impl_->moved);
    impl_->moved.clear();
    impl_->ShuffleEntered();
    // This has to come before Bullet steps: a dormant body is a static one to Bullet, so anything
    // reaching it during the step would hit it as if it were a wall.
    impl_->RouseNearMovers();
    // No sub-stepping and no interpolation: exactly one step of the fixed length.
    const auto start = std::chrono::steady_clock::now();
    impl_->Bullet().stepSimulation(kStepSeconds, 0, kStepSeconds);
    // Only Bullet's own call is timed, on a steady clock, and the sum is kept as whole nanoseconds
    // so that it does not lose precision as it grows.
    impl_->bulletNanoseconds +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
            .count();
    ++impl_->steps;
    // The results are gathered before sleepers are let go, while the bodies are still in the state
    // the step left them in.
    impl_->CollectChanged();
    impl_->CollectTriggerPairs();
    impl_->LetSleepersGo();
}

// Listener callbacks run from here, so they may change bodies. PhysicsSystem writes poses back
// between Simulate and this call, so that trigger handlers see transforms that match the step.
void PhysicsWorld::SendTriggerEvents() {
    impl_->Dispatch();
}

std::uint64_t PhysicsWorld::StepCount() const {
    return impl_->steps;
}
double PhysicsWorld::BulletStepSeconds() const {
    return static_cast<double>(impl_->bulletNanoseconds) * 1e-9;
}
// This is the world's own vector, not a copy, so a caller should finish with it before the next
// step.
const std::vector<BodyId>& PhysicsWorld::ChangedBodies() const {
    return impl_->changed;
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    impl_->Bullet().setGravity(ToBt(gravity));
}
glm::vec3 PhysicsWorld::Gravity() const {
    return ToGlm(impl_->Bullet().getGravity());
}
// Only the pointer is kept: the listener stays the caller's and must live for as long as it is set
// here.
void PhysicsWorld::SetListener(TriggerListener* listener) {
    impl_->listener = listener;
}

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    return impl_->Create(desc);
}

void PhysicsWorld::DestroyBody(BodyId body) {
    // A stale handle finds no record, so destroying the same body twice does nothing the second
    // time.
    if (BodyRecord* r = impl_->Find(body)) impl_->Destroy(*r);
}

bool PhysicsWorld::IsValid(BodyId body) const {
    return impl_->Find(body) != nullptr;
}
std::size_t PhysicsWorld::BodyCount() const {
    return impl_->liveCount;
}

void PhysicsWorld::SetEnabled(BodyId body, bool enabled) {
    BodyRecord* r = impl_->Find(body);
    // Asking for the state the body already has stops here, so a body is not added to the world
    // twice or taken out twice.
    if (!r || r->enabled == enabled) return;
    r->enabled = enabled;
    if (enabled) {
        impl_->AddToWorld(*r);
    } else {
        impl_->LeaveWorld(*r);
    }
}

bool PhysicsWorld::IsEnabled(BodyId body) const {
    const BodyRecord* r = impl_->Find(body);
    return r && r->enabled;
}

void PhysicsWorld::SetPose(BodyId body, glm::vec3 position, glm::quat rotation) {
    Pose(body, position, rotation, true);
}

void PhysicsWorld::PlaceBody(BodyId body, glm::vec3 position, glm::quat rotation) {
    Pose(body, position, rotation, false);
}

// Shared by SetPose and PlaceBody, which differ only in whether the neighbours at the old place
// are woken. If a static floor is lowered from y = 0 to y = -1, SetPose wakes what slept on it at
// 0 and what it meets at -1, while PlaceBody wakes only the latter.
void PhysicsWorld::Pose(BodyId body, glm::vec3 position, glm::quat rotation, bool wakeWhereItWas) {
    BodyRecord* r = impl_->Find(body);
    if (!r) return;
    btTransform t = ToBt(position, rotation);
    // Bodies asleep against a static body would not notice it leave or arrive: wake them at both ends.
    bool wakeAround = r->inWorld && r->type == BodyType::Static;
    if (r->inWorld && r->type != BodyType::Dynamic) impl_->NoteMovedByCode(*r);
    // This must run before the transform changes, since the search for neighbours starts from
    // where the body is now.
    if (wakeAround && wakeWhereItWas) impl_->WakeOverlapping(*r);
    r->body->setWorldTransform(t);
    // Bullet takes a kinematic body's velocity from the gap between its interpolation transform
    // and its world transform. Writing both closes the gap, so a placed body does not shove its
    // neighbours as though it had travelled there.
    r->body->setInterpolationWorldTransform(t);
    if (r->inWorld) {
        // The broadphase box is refreshed at once, so that overlap searches made before the next
        // step, such as the one below, find the body at its new place.
        impl_->Bullet().updateSingleAabb(r->body.get());
        impl_->Wake(*r);
    }
    if (wakeAround) impl_->WakeOverlapping(*r);
}

void PhysicsWorld::SetPosition(BodyId body, glm::vec3 position) {
    SetPose(body, position, Rotation(body));
}
void PhysicsWorld::SetRotation(BodyId body, glm::quat rotation) {
    SetPose(body, Position(body), rotation);
}

void PhysicsWorld::MoveKinematic(BodyId body, glm::vec3 position, glm::quat rotation) {
    BodyRecord* r = impl_->Find(body);
    if (!r) return;
    // Only a kinematic body gets its velocity from its change of pose; the other types are simply
    // placed.
    if (r->type != BodyType::Kinematic) {
        SetPose(body, position, rotation);
        return;
    }
    // The step turns the distance from the last pose into the velocity that pushes what is in the way.
    impl_->NoteMovedByCode(*r);
    // The interpolation transform is left at the old pose on purpose, unlike in Pose. A move of
    // 0.1 units over a step of 0.02 s then gives a velocity of 5 units per second.
    r->body->setWorldTransform(ToBt(position, rotation));
    if (r->inWorld) impl_->Bullet().updateSingleAabb(r->body.get());
}

glm::vec3 PhysicsWorld::Position(BodyId body) const {
    const BodyRecord* r = impl_->Find(body);
    return r ? ToGlm(r->body->getWorldTransform().getOrigin()) : glm::vec3(0.0f);
}

glm::quat PhysicsWorld::Rotation(BodyId body) const {
    const BodyRecord* r = impl_->Find(body);
    return r ? ToGlm(r->body->getWorldTransform().getRotation()) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void PhysicsWorld::SetBodyType(BodyId body, BodyType type) {
    BodyRecord* r = impl_->Find(body);
    if (!r || r->type == type) return;
    // A mesh shape is tied to static bodies: this refuses any other type, and SetShape makes a
    // body static when it is given a mesh.
    if (r->shape.IsMesh() && type != BodyType::Static) return;
    // A dormant body is disguised as a static one in Bullet, so it is turned back before its real
    // type is changed.
    impl_->Rouse(*r);
    // Bullet keeps moving bodies in lists of their own: the body goes out and in again, keeping its
    // ignored pairs (Bullet keeps them on the body) and its trigger pairs (found again in the next step).
    bool inWorld = r->inWorld;
    if (inWorld) {
        impl_->Bullet().removeRigidBody(r->body.get());
        r->inWorld = false;
        // triggerBodies counts triggers that are in the world. The count is lowered by hand
        // because LeaveWorld, which would also forget the ignored pairs, is bypassed here.
        if (r->trigger) --impl_->triggerBodies;
    }
    r->type = type;
    // Settings are applied while the body is out, because Bullet chooses its list of moving bodies
    // when a body is added.
    impl_->ApplySettings(*r);
    if (inWorld) {
        impl_->AddToWorld(*r);
        impl_->RefreshPairs(*r);
    }
}

BodyType PhysicsWorld::Type(BodyId body) const {
    const BodyRecord* r = impl_->Find(body);
    return r ? r->type : BodyType::Static;
}

void PhysicsWorld::SetShape(BodyId body, const Shape& shape) {
    BodyRecord* r = impl_->Find(body);
    if (!r) return;
    impl_->Rouse(*r);
    bool inWorld = r->inWorld;
    if (inWorld) {
        impl_->Bullet().removeRigidBody(r->body.get());
        r->inWorld = false;
        if (r->trigger) --impl_->triggerBodies;
    }
    BuiltShape built = BuiltShape::Build(shape);
    // The body is pointed at the new shape before the assignment below replaces the old one, so
    // Bullet is not left holding a released shape. This relies on the move keeping the address
    // that Get returned.
    r->body->setCollisionShape(built.Get());
    r->shape = std::move(built);
    // The change of type is lasting: a dynamic body given a mesh and later a box stays static
    // until SetBodyType is called.
    if (r->shape.IsMesh()) r->type = BodyType::Static;
    impl_->ApplySettings(*r);
    if (inWorld) {
        impl_->AddToWorld(*r);
        impl_->RefreshPairs(*r);
    }
}

void PhysicsWorld::SetMass(BodyId body, float mass) {
    BodyRecord* r = impl_->Find(body);
    if (!r) return;
    // The mass is stored whatever the body's type, so a static body keeps the value for a later
    // change to dynamic.
    r->mass = mass;
    impl_->ApplySettings(*r);
}

float PhysicsWorld::Mass(BodyId body) const {
    const BodyRecord* r = impl_->Find(body);
    return r ? r->mass : 0.0f;
}

void PhysicsWorld::SetDrag(BodyId body, float drag) {
    if (BodyRecord* r = impl_->Find(body)) {
        r->drag = drag;
        impl_->ApplySettings(*r);
    }
}

void PhysicsWorld::SetAngularDrag(BodyId body, float angularDrag) {
    if (BodyRecord* r = impl_->Find(body)) {
        r->angularDrag = angularDrag;
        impl_->ApplySettings(*r);
    }
}

void PhysicsWorld::SetFreeze(BodyId body, std::uint8_t freeze) {
    if (BodyRecord* r = impl_->Find(body)) {
        r->freeze = freeze;
        impl_->ApplySettings(*r);
    }
}

void PhysicsWorld::SetFriction(BodyId body, float friction) {
    if (BodyRecord* r = impl_->Find(body)) r->body->setFriction(friction);
}

void PhysicsWorld::SetRestitution(BodyId body, float restitution) {
    if (BodyRecord* r = impl_->Find(body)) r->body->setRestitution(restitution);
}

void PhysicsWorld::SetTrigger(BodyId body, bool trigger) {
    BodyRecord* r = impl_->Find(body);
    if (!r || r->trigger == trigger) return;
    // A body outside the world is not in the count, so only its flag changes.
    if (r->inWorld) impl_->triggerBodies += trigger ? 1 : -1;
    r->trigger = trigger;
    impl_->ApplySettings(*r);
    // Pairs already known to Bullet were accepted under the old setting and have to be looked at
    // again.
    impl_->RefreshPairs(*r);
}

bool PhysicsWorld::IsTrigger(BodyId body) const {
    const BodyRecord* r = impl_->Find(body);
    return r && r->trigger;
}

void PhysicsWorld::SetLayer(BodyId body, int layer) {
    BodyRecord* r = impl_->Find(body);
    // Clamping comes before the comparison, so layer 40 on a body already on layer 31 counts as no
    // change, and -3 becomes 0.
    layer = std::clamp(layer, 0, kLayerCount - 1);
    if (!r || r->layer == layer) return;
    r->layer = layer;
    impl_->RefreshPairs(*r);
}

int PhysicsWorld::Layer(BodyId body) const {
    const BodyRecord* r = impl_->Find(body);
    return r ? r->layer : 0;
}

void PhysicsWorld::SetTag(BodyId body, std::string_view tag) {
    if (BodyRecord* r = impl_->Find(body)) r->tag.assign(tag);
}

// The reference points into the body's record, so it should not be kept past a change of tag or
// the end of the body.
const std::string& PhysicsWorld::Tag(BodyId body) const {
    const BodyRecord* r = impl_->Find(body);
    return r ? r->tag : kNoTag;
}

bool PhysicsWorld::CompareTag(BodyId body, std::string_view tag) const {
    const BodyRecord* r = impl_->Find(body);
    return r && r->tag == tag;
}

void PhysicsWorld::SetUser(BodyId body, std::uint64_t user) {
    if (BodyRecord* r = impl_->Find(body)) r->user = user;
}

// Zero also stands for an invalid body; PhysicsSystem turns it into a null collider.
std::uint64_t PhysicsWorld::User(BodyId body) const {
    const BodyRecord* r = impl_->Find(body);
    return r ? r->user : 0;
}

glm::vec3 PhysicsWorld::LinearVelocity(BodyId body) const {
    const BodyRecord* r = impl_->Find(body);
    return r ? ToGlm(r->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetLinearVelocity(BodyId body, glm::vec3 velocity) {
    BodyRecord* r = impl_->Find(body);
    if (!r || r->type != BodyType::Dynamic) return;
    impl_->Rouse(*r);
    // Bullet's setter does not apply the linear factor, so it is done here. With a factor of (1,
    // 0, 1), a velocity of (3, 4, 0) becomes (3, 0, 0).
    r->body->setLinearVelocity(ToBt(velocity) * r->body->getLinearFactor());
    // Bullet does not move a sleeping body, so without this the new velocity would have no effect.
    impl_->Wake(*r);
}

glm::vec3 PhysicsWorld::AngularVelocity(BodyId body) const {
    const BodyRecord* r = impl_->Find(body);
    return r ? ToGlm(r->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId body, glm::vec3 velocity) {
    BodyRecord* r = impl_->Find(body);
    if (!r || r->type != BodyType::Dynamic) return;
    impl_->Rouse(*r);
    r->body->setAngularVelocity(ToBt(velocity) * r->body->getAngularFactor());
    impl_->Wake(*r);
}

void PhysicsWorld::AddForce(BodyId body, glm::vec3 force, ForceMode mode) {
    BodyRecord* r = impl_->Find(body);
    if (!r || r->type != BodyType::Dynamic) return;
    // Rousing comes first because a body that Bullet holds as static has an inverse mass of zero,
    // which would drop the force and make the division below meaningless.
    impl_->Rouse(*r);
    btRigidBody& b = *r->body;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Dividing by the inverse mass multiplies by the mass. For mass 2 the inverse is 0.5,
            // so an acceleration of 3 becomes a force of 6, which Bullet turns back into 3.
            b.applyCentralForce(f / b.getInvMass());
            break;
        case ForceMode::Impulse:
            b.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Bullet's force and impulse calls apply the linear factor themselves; setting the
            // velocity directly does not, so the factor is applied here.
            b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor());
            break;
    }
    impl_->Wake(*r);
}

void PhysicsWorld::AddTorque(BodyId body, glm::vec3 torque, ForceMode mode) {
    BodyRecord* r = impl_->Find(body);
    if (!r || r->type != BodyType::Dynamic) return;
    impl_->Rouse(*r);
    btRigidBody& b = *r->body;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // The inverse of the inverse inertia tensor is the inertia tensor in world axes, which
            // turns the wanted angular acceleration into the torque that produces it.
            b.applyTorque(b.getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor());
            break;
    }
    impl_->Wake(*r);
}

void PhysicsWorld::WakeUp(BodyId body) {
    if (BodyRecord* r = impl_->Find(body)) impl_->Wake(*r);
}

void PhysicsWorld::Sleep(BodyId body) {
    BodyRecord* r = impl_->Find(body);
    // A dormant body already counts as asleep and is static to Bullet, so it is left alone.
    if (!r || r->type != BodyType::Dynamic || r->dormant) return;
    // Forcing the state gets past the check in Bullet's ordinary setter, which refuses a body
    // whose deactivation is disabled. The velocities are then zeroed so that a later wake does not
    // resume the old motion.
    r->body->forceActivationState(ISLAND_SLEEPING);
    r->body->setLinearVelocity(btVector3(0, 0, 0));
    r->body->setAngularVelocity(btVector3(0, 0, 0));
}

bool PhysicsWorld::IsSleeping(BodyId body) const {
    const BodyRecord* r = impl_->Find(body);
    // The dormant flag is tested as well because Bullet's activation state does not speak for a
    // body it holds as static.
    return r && r->type == BodyType::Dynamic &&
           (r->dormant || r->body->getActivationState() == ISLAND_SLEEPING);
}

void PhysicsWorld::SetDormancy(bool on) {
    impl_->dormancy = on;
    if (on) return;
    for (auto& record : impl_->records) {
        if (record->alive) impl_->Rouse(*record);
    }
    // The list and the watched marks are dropped together, after the rousing, so that no record
    // stays marked as watched once the list is empty.
    impl_->sleepers.clear();
    for (auto& record : impl_->records) record->watched = false;
}

void PhysicsWorld::SettleAsleep(BodyId body) {
    if (BodyRecord* r = impl_->Find(body)) impl_->Settle(*r);
}

void PhysicsWorld::ShuffleEntryOrder(std::uint64_t seed) {
    impl_->entryShuffle = seed;
    // Forgetting earlier arrivals means that only bodies entering after this call are reordered.
    impl_->entered.clear();
}

bool PhysicsWorld::Dormancy() const {
    return impl_->dormancy;
}

std::size_t PhysicsWorld::DormantCount() const {
    return impl_->dormantCount;
}

void PhysicsWorld::SetCanSleep(BodyId body, bool canSleep) {
    BodyRecord* r = impl_->Find(body);
    if (!r || r->canSleep == canSleep) return;
    r->canSleep = canSleep;
    // The body is woken for either value, so one that was asleep when sleep is forbidden does not
    // stay asleep.
    impl_->Wake(*r);
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (impl_->layers.Collides(layerA, layerB) == collide) return;
    impl_->layers.Set(layerA, layerB, collide);
    for (auto& record : impl_->records) {
        // Bodies outside the world are passed over, as they have no live pairs to check again.
        if (record->alive && record->inWorld) impl_->RefreshPairs(*record);
    }
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return impl_->layers.Collides(layerA, layerB);
}
const LayerMatrix& PhysicsWorld::Layers() const {
    return impl_->layers;
}

void PhysicsWorld::SetPairIgnored(BodyId a, BodyId b, bool ignored) {
    BodyRecord* ra = impl_->Find(a);
    BodyRecord* rb = impl_->Find(b);
    if (!ra || !rb || ra == rb) return;
    // Only bodies in the world can ignore each other: leaving the world forgets every ignored pair.
    if (ignored && (!ra->inWorld || !rb->inWorld)) return;
    // Bullet's own list counts duplicates; ours is a set, so Bullet hears of each change only once.
    bool changed = ignored ? impl_->ignored.Add(a.index, b.index) : impl_->ignored.Remove(a.index, b.index);
    if (!changed) return;
    // Each Bullet body has an ignore list of its own, so both are told, and a restore clears both.
    ra->body->setIgnoreCollisionCheck(rb->body.get(), ignored);
    rb->body->setIgnoreCollisionCheck(ra->body.get(), ignored);
    impl_->ResetPair(*ra, *rb, !ignored);
}

bool PhysicsWorld::IsPairIgnored(BodyId a, BodyId b) const {
    // Both handles are checked first because the set knows only indices: a stale handle could
    // otherwise answer for the body that now uses its slot.
    if (!impl_->Find(a) || !impl_->Find(b)) return false;
    return impl_->ignored.Contains(a.index, b.index);
}

std::size_t PhysicsWorld::IgnoredPairCount() const {
    return impl_->ignored.PairCount();
}

bool PhysicsWorld::AreTouching(BodyId trigger, BodyId other) const {
    for (const BodyPair& p : impl_->triggers.Overlapping()) {
        // Either order of the two handles matches, so the caller need not know which body is the
        // trigger. The scan is linear in the number of overlapping pairs.
        if ((p.first == trigger && p.second == other) || (p.first == other && p.second == trigger))
            return true;
    }
    return false;
}

}  // namespace sinkhole::physics
