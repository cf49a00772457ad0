// WorldImpl.cpp: body records on Bullet: creating, settings, leaving the world, pair refresh, trigger pairs.
#include "platform/physics/WorldImpl.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/physics/BulletMath.h"

namespace sinkhole::physics {

namespace {

// Keeps one record per body in numbered slots and carries its settings over to Bullet. An id is a
// slot plus a generation, and Find turns it back into a record or null. To save work, a sleeping
// body with nothing moving near it can be made dormant, which Bullet sees as static; it is roused
// when a mover comes near or something wakes it. Bullet files a body as static or moving when it
// is added, so each such change takes the body out and puts it back. Many methods share scratch_,
// so none may refill it while another still reads it.
constexpr int kAllGroups = -1;

// Boxes that only touch count as overlapping.
bool Overlaps(const btBroadphaseProxy* a, const btBroadphaseProxy* b) {
    return TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax);
}

// Collects the broadphase proxies whose boxes touch one box.
class ProxyCollector : public btBroadphaseAabbCallback {
public:
    explicit ProxyCollector(std::vector<btBroadphaseProxy*>& out) : out_(out) {}
    // Only collects. Callers act on the list afterwards, because waking a dormant body removes and
    // adds proxies, which must not happen while the broadphase walks its tree.
    bool process(const btBroadphaseProxy* proxy) override {
        out_.push_back(const_cast<btBroadphaseProxy*>(proxy));
        return true;
    }

private:
    std::vector<btBroadphaseProxy*>& out_;
};

}  // namespace

// Bullet asks for a pose as soon as a motion state is set. Giving back the body's own pose means
// that ApplySettings does not move it.
void MoveNotice::getWorldTransform(btTransform& out) const {
    out = record->body->getWorldTransform();
}

// Bullet calls this for bodies it has moved. Only the id is noted, since the pose can be read from
// the body later.
void MoveNotice::setWorldTransform(const btTransform&) {
    world->moved.push_back(record->id);
}

// Bullet multiplies velocity by (1 - damping) to the power of the step time, while drag is meant
// to take off drag * step in each step. Drag 1 at a step of 0.02 keeps 0.98 per step; 0.98 to the
// power 50 is about 0.364, so damping is about 0.636. From drag 50 on, nothing is kept and damping
// is 1.
float DampingForDrag(float drag, float stepSeconds) {
    if (drag <= 0.0f) return 0.0f;
    float kept = 1.0f - drag * stepSeconds;
    if (kept <= 0.0f) return 1.0f;
    return 1.0f - std::pow(kept, 1.0f / stepSeconds);
}

// Asked when a pair is about to enter the pair cache. Pairs already there are not asked again, so
// a change of layer or trigger flag needs RefreshPairs. An object without a record pairs with
// nothing.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const BodyRecord* a = WorldImpl::RecordOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
    const BodyRecord* b = WorldImpl::RecordOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
    if (!a || !b) return false;
    return world_.PairAllowed(*a, *b);
}

WorldImpl::WorldImpl()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                             config_.get())),
      filter_(*this) {
    // Bullet keeps this raw pointer, so the filter must stay in place for as long as the world is
    // used.
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    // Only awake bodies move by themselves; every pose set by code updates its box at once (SetPose,
    // MoveKinematic), so sleeping and static bodies need no box update each step.
    world_->setForceUpdateAllAabbs(false);
}

// Bodies leave while the world and its broadphase still exist, then the world goes, and only then
// are the bodies freed, so the world never holds a pointer to a freed body. No exits are reported.
WorldImpl::~WorldImpl() {
    for (auto& record : records) {
        if (record->inWorld) world_->removeRigidBody(record->body.get());
        record->inWorld = false;
    }
    world_.reset();
    records.clear();
}

// An id from before its slot was reused fails on the generation: after slot 3 goes from generation
// 1 to 2, the id {3, 1} gives null. An index past the end gives null as well.
BodyRecord* WorldImpl::Find(BodyId id) {
    if (id.index >= records.size()) return nullptr;
    BodyRecord* r = records[id.index].get();
    return (r->alive && r->id.generation == id.generation) ? r : nullptr;
}

const BodyRecord* WorldImpl::Find(BodyId id) const {
    return const_cast<WorldImpl*>(this)->Find(id);
}

// A trigger pairs with anything unless both are static, so a kinematic trigger notices static
// bodies. Solid bodies need a dynamic one among them, so kinematic against static makes no pair. A
// dormant body counts as static here, which spares the pairs between resting props.
bool WorldImpl::PairAllowed(const BodyRecord& a, const BodyRecord& b) const {
    if (!layers.Collides(a.layer, b.layer)) return false;
    const BodyType ta = Effective(a);
    const BodyType tb = Effective(b);
    if (a.trigger || b.trigger) return ta != BodyType::Static || tb != BodyType::Static;
    return ta == BodyType::Dynamic || tb == BodyType::Dynamic;
}

// Bodies out of the world are never hit, even when their layer is in the mask. Triggers are hit
// only when the filter asks for them.
bool WorldImpl::QueryAccepts(const BodyRecord* record, const QueryFilter& filter) const {
    if (!record || !record->inWorld) return false;
    if ((filter.layerMask & LayerBit(record->layer)) == 0) return false;
    if (record->trigger && !filter.hitTriggers) return false;
    return !(record->id == filter.exclude);
}

BodyId WorldImpl::Create(const BodyDesc& desc) {
    std::uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(records.size());
        // Each record is allocated on its own, so its address stays the same when the list grows.
        // The body's user pointer and the move notice both rely on that.
        records.push_back(std::make_unique<BodyRecord>());
    }
    BodyRecord& r = *records[slot];
    std::uint32_t generation = r.id.generation + 1;
    // Generation 0 is skipped when the counter wraps, so no created body ever has it.
    if (generation == 0) generation = 1;
    r.id = BodyId{slot, generation};
    r.alive = true;
    r.enabled = desc.enabled;
    r.inWorld = false;
    r.type = desc.type;
    r.trigger = desc.trigger;
    r.canSleep = desc.canSleep;
    r.dormant = false;
    r.watched = false;
    r.rousing = false;
    // The largest value stands for no step yet; with 0, a move made during step 0 would look as if
    // it had been noted already.
    r.movedAtStep = ~std::uint64_t{0};
    r.layer = std::clamp(desc.layer, 0, kLayerCount - 1);
    r.mass = desc.mass;
    r.drag = desc.drag;
    r.angularDrag = desc.angularDrag;
    r.freeze = desc.freeze;
    r.tag = desc.tag;
    r.user = desc.user;
    r.shape = BuiltShape::Build(desc.shape);
    // Must come before the sleep test and ApplySettings, which both go by the type.
    if (r.shape.IsMesh() && r.type != BodyType::Static) {
        log::Warn("physics", "a triangle mesh body must be static; made static");
        r.type = BodyType::Static;
    }

    // Made without mass or motion state, because ApplySettings fills in both from the record.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, r.shape.Get());
    info.m_startWorldTransform = ToBt(desc.position, desc.rotation);
    info.m_friction = desc.friction;
    info.m_restitution = desc.restitution;
    r.body = std::make_unique<btRigidBody>(info);
    // This is the way back from a Bullet object to its record, used by the pair filter and the box
    // tests.
    r.body->setUserPointer(&r);
    r.notice.world = this;
    r.notice.record = &r;
    // Supported reads the shape and pose from the Bullet body, so this can only be decided once
    // the body exists.
    const bool asleep = desc.startAsleep && r.type == BodyType::Dynamic && r.canSleep && !r.trigger &&
                        r.enabled && Supported(r);
    // Made at rest far from anything: straight into Bullet as a static body. The next step rouses it if
    // something moving is near.
    if (asleep && dormancy) {
        r.dormant = true;
        ++dormantCount;
    }
    // Must run before AddToWorld: Bullet looks at the mass and flags on adding to decide whether
    // the body is static and whether it gets gravity.
    ApplySettings(r);
    ++liveCount;
    if (r.enabled) AddToWorld(r);
    // AddToWorld leaves a dynamic body awake, so sleep has to be forced after it.
    if (asleep && !r.dormant && r.inWorld) {
        r.body->forceActivationState(ISLAND_SLEEPING);
        Watch(r);
    }
    return r.id;
}

// Looks for support in a thin slab around the underside of the body's box, kSupportReach below and
// above it. The box is computed afresh because a body being created has no proxy yet. Overwrites
// scratch_.
bool WorldImpl::Supported(const BodyRecord& r) {
    btVector3 min;
    btVector3 max;
    r.body->getCollisionShape()->getAabb(r.body->getWorldTransform(), min, max);
    const btScalar reach = kSupportReach;
    scratch_.clear();
    ProxyCollector collector(scratch_);
    broadphase_->aabbTest(btVector3(min.x(), min.y() - reach, min.z()),
                          btVector3(max.x(), min.y() + reach, max.z()), collector);
    for (btBroadphaseProxy* proxy : scratch_) {
        const BodyRecord* other = RecordOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (other == nullptr || other == &r || other->trigger) continue;
        // An awake body is no support, since it may move away and leave this one hanging.
        if (Effective(*other) == BodyType::Static || other->body->getActivationState() == ISLAND_SLEEPING)
            return true;
    }
    return false;
}

void WorldImpl::Settle(BodyRecord& r) {
    if (r.type != BodyType::Dynamic || !r.canSleep || r.trigger || !r.inWorld || r.dormant) return;
    if (!Supported(r)) return;  // placed in the air: it falls first, and sleeps where it lands
    // A sleeping body keeps its velocity in Bullet and would carry on with it when woken.
    r.body->setLinearVelocity(btVector3(0, 0, 0));
    r.body->setAngularVelocity(btVector3(0, 0, 0));
    if (dormancy) {
        MakeDormant(r);
    } else {
        r.body->forceActivationState(ISLAND_SLEEPING);
        Watch(r);
    }
}

// The record stays in its slot with its id, so the next Create there can raise the generation.
// Lists that still hold the old id get null from Find.
void WorldImpl::Destroy(BodyRecord& record) {
    LeaveWorld(record);
    // The Bullet body points at the shape, so the body is freed first.
    record.body.reset();
    record.shape = BuiltShape();
    record.alive = false;
    record.tag.clear();
    --liveCount;
    freeSlots.push_back(record.id.index);
}

void WorldImpl::AddToWorld(BodyRecord& record) {
    if (record.inWorld) return;
    // With filter_ installed, the pair cache asks it instead of comparing groups, so every body
    // can share one group and a full mask.
    world_->addRigidBody(record.body.get(), 1, kAllGroups);
    record.inWorld = true;
    if (entryShuffle != 0) entered.push_back(record.id);
    if (record.trigger) ++triggerBodies;
    // Bullet files mass-less bodies as asleep; kinematic ones must stay awake to be moved.
    if (Effective(record) == BodyType::Kinematic) {
        record.body->forceActivationState(DISABLE_DEACTIVATION);
    } else if (Effective(record) == BodyType::Dynamic) {
        record.body->forceActivationState(record.canSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        // Starts the time at rest from zero, so time counted earlier cannot put the body to sleep
        // early.
        record.body->setDeactivationTime(0.0f);
    }
}

// Ignored pairs and trigger pairs are cleared even when the body is not in the world, since both
// can outlast its stay there. Leaving reports no trigger exits.
void WorldImpl::LeaveWorld(BodyRecord& record) {
    btRigidBody* self = record.body.get();
    for (std::uint32_t partner : ignored.RemoveAll(record.id.index)) {
        BodyRecord& other = *records[partner];
        self->setIgnoreCollisionCheck(other.body.get(), false);
        // Both sides are cleared, or the partner would keep a pointer to a body that may be about
        // to be freed.
        other.body->setIgnoreCollisionCheck(self, false);
        if (other.inWorld) WakeUnlessApart(other, record);
    }
    triggers.Forget(record.id.index);
    if (!record.inWorld) return;
    // Bodies resting on this one must notice it is gone.
    btBroadphaseProxy* proxy = self->getBroadphaseHandle();
    // The neighbours are looked up before the removal, which takes away the proxy and its box.
    scratch_.clear();
    ProxyCollector collector(scratch_);
    broadphase_->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, collector);
    for (btBroadphaseProxy* otherProxy : scratch_) {
        BodyRecord* other = RecordOf(static_cast<btCollisionObject*>(otherProxy->m_clientObject));
        if (other && other != &record) Wake(*other);
    }
    world_->removeRigidBody(self);
    record.inWorld = false;
    if (record.trigger) --triggerBodies;
    // Out of the world a body is only what it was made as; back in, it is awake.
    if (record.dormant) {
        record.dormant = false;
        --dormantCount;
        ApplySettings(record);
    }
}

// Can be called again at any time: it clears the flags it manages and sets everything from the
// record. Going by the effective type, it gives a dormant body static settings without touching
// the mass, drag or freeze values in the record, so rousing restores them.
void WorldImpl::ApplySettings(BodyRecord& r) {
    btRigidBody& body = *r.body;
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    const BodyType type = Effective(r);
    if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);

    // Only dynamic bodies report moves; a kinematic body's motion state would override where code puts it.
    body.setMotionState(type == BodyType::Dynamic ? &r.notice : nullptr);
    if (type == BodyType::Dynamic) {
        // Bullet takes mass 0 as static, so a dynamic body always gets at least a little.
        float mass = std::max(r.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        r.shape.Get()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        // A factor of 0 stops motion on that axis: with only kFreezePositionX set, the linear
        // factor is (0, 1, 1).
        auto keep = [&](std::uint8_t bit) { return (r.freeze & bit) ? 0.0f : 1.0f; };
        body.setLinearFactor(
            btVector3(keep(kFreezePositionX), keep(kFreezePositionY), keep(kFreezePositionZ)));
        body.setAngularFactor(
            btVector3(keep(kFreezeRotationX), keep(kFreezeRotationY), keep(kFreezeRotationZ)));
        body.setDamping(DampingForDrag(r.drag, 0.02f), DampingForDrag(r.angularDrag, 0.02f));
    } else {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        // Without this, a body made dynamic again later would resume its old motion.
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    }
    // The inertia Bullet uses in world space follows from the mass properties and the rotation, so
    // it is recomputed after either branch.
    body.updateInertiaTensor();
}

// Makes Bullet decide again about every pair of this body: the old pairs go, the box is brought up
// to date, and each touching neighbour is offered to the pair cache, which asks the filter.
void WorldImpl::RefreshPairs(BodyRecord& record) {
    if (!record.inWorld) return;
    btBroadphaseProxy* proxy = record.body->getBroadphaseHandle();
    btOverlappingPairCache* cache = world_->getPairCache();
    cache->removeOverlappingPairsContainingProxy(proxy, dispatcher_.get());
    world_->updateSingleAabb(record.body.get());
    scratch_.clear();
    ProxyCollector collector(scratch_);
    broadphase_->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, collector);
    // A dormant body stands where nothing moves: a change of its layer or trigger flag leaves it and the
    // dormant bodies around it as they are; anything else around it wakes.
    const bool still = record.dormant;
    for (btBroadphaseProxy* other : scratch_) {
        if (other == proxy) continue;
        // The broadphase tree may store widened boxes and return near misses, so the exact boxes
        // are compared before adding a pair.
        if (Overlaps(proxy, other)) cache->addOverlappingPair(proxy, other);
        BodyRecord* otherRecord = RecordOf(static_cast<btCollisionObject*>(other->m_clientObject));
        if (otherRecord && !(still && otherRecord->dormant)) Wake(*otherRecord);
    }
    if (!still) Wake(record);
}

// Drops one pair together with its contacts. With readd it is offered again, and comes back only
// if the boxes touch and the filter allows it.
void WorldImpl::ResetPair(BodyRecord& a, BodyRecord& b, bool readd) {
    if (a.inWorld && b.inWorld) {
        btBroadphaseProxy* pa = a.body->getBroadphaseHandle();
        btBroadphaseProxy* pb = b.body->getBroadphaseHandle();
        btOverlappingPairCache* cache = world_->getPairCache();
        cache->removeOverlappingPair(pa, pb, dispatcher_.get());
        if (readd && Overlaps(pa, pb)) cache->addOverlappingPair(pa, pb);
    }
    if (a.inWorld) WakeUnlessApart(a, b);
    if (b.inWorld) WakeUnlessApart(b, a);
}

void WorldImpl::WakeUnlessApart(BodyRecord& record, const BodyRecord& other) {
    // A dormant body has nothing moving near it: a pair change with a body whose box it does not touch
    // cannot move it, so it stays dormant (every prop ignores the hole's rim, wherever it stands).
    if (record.dormant) {
        const bool touching = record.inWorld && other.inWorld &&
                              Overlaps(record.body->getBroadphaseHandle(), other.body->getBroadphaseHandle());
        if (!touching) return;
    }
    Wake(record);
}

// The test is on the stored type, not the effective one, because a dormant body is still Dynamic
// there and must get through.
void WorldImpl::Wake(BodyRecord& record) {
    if (record.type != BodyType::Dynamic) return;
    // Rouse leaves the body asleep, so the activation below must follow it.
    if (record.dormant) Rouse(record);
    record.body->forceActivationState(record.canSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    record.body->setDeactivationTime(0.0f);
}

// Bullet sends no move notice for a sleeping body. One that moved before and is now asleep is
// therefore added by hand, so that its resting pose is not missed, and it joins the watch list.
void WorldImpl::CollectChanged() {
    changed.assign(moved.begin(), moved.end());
    for (BodyId id : movedBefore) {
        BodyRecord* r = Find(id);
        if (r && r->inWorld && r->type == BodyType::Dynamic && !r->dormant &&
            r->body->getActivationState() == ISLAND_SLEEPING) {
            changed.push_back(id);
            Watch(*r);
        }
    }
}

// The watched flag keeps an id from being listed twice. It stays set until LetSleepersGo drops the
// body from the list.
void WorldImpl::Watch(BodyRecord& record) {
    if (record.watched || !dormancy) return;
    record.watched = true;
    sleepers.push_back(record.id);
}

void WorldImpl::Rouse(BodyRecord& record) {
    if (!record.dormant) return;
    btRigidBody* body = record.body.get();
    const bool inWorld = record.inWorld;
    // Taken out before its settings change and put back after, because Bullet sorts static from
    // moving bodies only on adding.
    if (inWorld) world_->removeRigidBody(body);
    // Cleared before ApplySettings, which would otherwise give the body its static settings again.
    record.dormant = false;
    --dormantCount;
    ApplySettings(record);
    if (inWorld) {
        world_->addRigidBody(body, 1, kAllGroups);
        // Still asleep: the first body to touch it wakes it as it would have woken a sleeping one.
        body->forceActivationState(ISLAND_SLEEPING);
        body->setDeactivationTime(0.0f);
        // Watched again, so it can return to dormancy if nothing touches it.
        Watch(record);
    }
}

// The caller must have checked that the body is dynamic and in the world, as Settle and
// LetSleepersGo do. Unlike LeaveWorld, this wakes no neighbours, since the body stays where it is.
void WorldImpl::MakeDormant(BodyRecord& record) {
    btRigidBody* body = record.body.get();
    world_->removeRigidBody(body);
    record.dormant = true;
    ++dormantCount;
    ApplySettings(record);
    world_->addRigidBody(body, 1, kAllGroups);
}

// Lists a body once per step, however often code moves it in that step.
void WorldImpl::NoteMovedByCode(BodyRecord& record) {
    if (!dormancy || record.movedAtStep == steps) return;
    record.movedAtStep = steps;
    codeMoved.push_back(record.id);
}

bool WorldImpl::MoverWithin(const btVector3& min, const btVector3& max, float margin,
                            const BodyRecord* self) {
    const btVector3 m(margin, margin, margin);
    const btVector3 lo = min - m;
    const btVector3 hi = max + m;
    // Bodies moved by code are checked on their own, because one that is static or asleep would
    // not pass for a mover in the broadphase test below.
    for (BodyId id : codeMovers) {
        const BodyRecord* r = Find(id);
        if (r == nullptr || r == self || !r->inWorld) continue;
        const btBroadphaseProxy* proxy = r->body->getBroadphaseHandle();
        if (TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax)) return true;
    }
    scratch_.clear();
    ProxyCollector collector(scratch_);
    broadphase_->aabbTest(lo, hi, collector);
    for (btBroadphaseProxy* other : scratch_) {
        const auto* object = static_cast<const btCollisionObject*>(other->m_clientObject);
        if (self != nullptr && object == self->body.get()) continue;
        // Kinematic is asked first: a kinematic body has no mass, so Bullet marks it static as
        // well.
        if (object->isKinematicObject() || (!object->isStaticObject() && object->isActive())) return true;
    }
    return false;
}

// Only lists the bodies, since rousing one changes the broadphase. The rousing flag keeps a body
// near several movers from being listed twice.
void WorldImpl::ListDormantNear(const btBroadphaseProxy& mover, const btVector3& margin) {
    scratch_.clear();
    ProxyCollector collector(scratch_);
    broadphase_->aabbTest(mover.m_aabbMin - margin, mover.m_aabbMax + margin, collector);
    for (btBroadphaseProxy* other : scratch_) {
        BodyRecord* r = RecordOf(static_cast<btCollisionObject*>(other->m_clientObject));
        if (r == nullptr || !r->dormant || r->rousing) continue;
        r->rousing = true;
        rousing_.push_back(r);
    }
}

void WorldImpl::RouseNearMovers() {
    // Moves noted since the last call become the current movers, and MoverWithin reads them until
    // the next call. This comes before the early return, or old movers would stay in use while
    // codeMoved kept growing.
    codeMovers.swap(codeMoved);
    codeMoved.clear();
    if (dormantCount == 0) return;
    rousing_.clear();
    const btAlignedObjectArray<btRigidBody*>& moving = world_->getNonStaticRigidBodies();
    const btVector3 margin(kRouseMargin, kRouseMargin, kRouseMargin);
    for (int i = 0; i < moving.size(); ++i) {
        const btRigidBody* body = moving[i];
        if (!body->isKinematicObject() && !body->isActive()) continue;
        if (const btBroadphaseProxy* proxy = body->getBroadphaseHandle()) ListDormantNear(*proxy, margin);
    }
    for (BodyId id : codeMovers) {
        const BodyRecord* mover = Find(id);
        if (mover == nullptr || !mover->inWorld) continue;
        ListDormantNear(*mover->body->getBroadphaseHandle(), margin);
    }
    // Rousing waits until both loops are done, because it adds bodies to the same Bullet list that
    // the first loop walks.
    for (BodyRecord* r : rousing_) {
        r->rousing = false;
        Rouse(*r);
    }
}

bool WorldImpl::CanGoDormant(const BodyRecord& r) {
    if (!r.canSleep || r.trigger || r.body->getActivationState() != ISLAND_SLEEPING) return false;
    // A body inside a trigger stays as it is: turned static, it would lose its pair with a static
    // trigger and report an exit without having moved.
    for (const BodyPair& pair : triggers.Overlapping()) {
        if (pair.first.index == r.id.index || pair.second.index == r.id.index) return false;
    }
    const btBroadphaseProxy* proxy = r.body->getBroadphaseHandle();
    if (proxy == nullptr) return false;
    // The distance asked for here is larger than the one that rouses, so a mover near the limit
    // does not switch the body back and forth.
    return !MoverWithin(proxy->m_aabbMin, proxy->m_aabbMax, kRouseMargin + kDormantSlack, &r);
}

// Runs only on every kDormantCheckSteps-th step. Sleepers that cannot go dormant yet are kept for
// the next check, and the rest leave the list, including ids whose body is gone.
void WorldImpl::LetSleepersGo() {
    if (sleepers.empty() || steps % kDormantCheckSteps != 0) return;
    keptSleepers_.clear();
    for (BodyId id : sleepers) {
        BodyRecord* r = Find(id);
        if (r == nullptr) continue;
        const bool sleeping = r->inWorld && r->type == BodyType::Dynamic && !r->dormant &&
                              r->body->getActivationState() == ISLAND_SLEEPING;
        if (sleeping && CanGoDormant(*r)) {
            r->watched = false;
            MakeDormant(*r);
        } else if (sleeping) {
            keptSleepers_.push_back(id);
        } else {
            r->watched = false;  // awake (watched again when it falls asleep) or no longer dynamic
        }
    }
    sleepers.swap(keptSleepers_);
}

// Wakes the neighbours but not the body itself, going by the box the broadphase holds at this
// moment.
void WorldImpl::WakeOverlapping(BodyRecord& record) {
    if (!record.inWorld) return;
    btBroadphaseProxy* proxy = record.body->getBroadphaseHandle();
    scratch_.clear();
    ProxyCollector collector(scratch_);
    broadphase_->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, collector);
    for (btBroadphaseProxy* other : scratch_) {
        BodyRecord* r = RecordOf(static_cast<btCollisionObject*>(other->m_clientObject));
        if (r && r != &record) Wake(*r);
    }
}

void WorldImpl::ShuffleEntered() {
    if (entryShuffle == 0 || entered.empty()) return;
    // Sorting first makes the result depend on the seed and the set of bodies, not on the order in
    // which they were added.
    std::sort(entered.begin(), entered.end(), [](BodyId a, BodyId b) {
        return a.index != b.index ? a.index < b.index : a.generation < b.generation;
    });
    // A body that left and came back is listed twice, and sorting has put the equal ids side by
    // side.
    entered.erase(std::unique(entered.begin(), entered.end()), entered.end());
    // Fisher and Yates with splitmix64 draws: the same order from the same seed everywhere.
    for (std::size_t i = entered.size(); i > 1; --i) {
        // The seed is also the running state, so the next batch gets other draws.
        std::uint64_t z = (entryShuffle += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The draw lies between 0 and i - 1. With three bodies, place 2 swaps with one of 0 to 2,
        // then place 1 with 0 or 1.
        std::swap(entered[i - 1], entered[static_cast<std::size_t>(z % i)]);
    }
    if (entryShuffle == 0) entryShuffle = 1;  // stays on
    // Out and in again with everything else as it was: activation, velocities and ignored pairs belong to
    // the body and go with it.
    for (BodyId id : entered) {
        // All go out before the first goes back, so Bullet's lists take them up in the shuffled
        // order.
        if (BodyRecord* r = Find(id); r != nullptr && r->inWorld) world_->removeRigidBody(r->body.get());
    }
    for (BodyId id : entered) {
        if (BodyRecord* r = Find(id); r != nullptr && r->inWorld)
            world_->addRigidBody(r->body.get(), 1, kAllGroups);
    }
    entered.clear();
}

// With no trigger in the world the contacts are skipped, but Finish still runs, so pairs left from
// the step before are reported as exits.
void WorldImpl::CollectTriggerPairs() {
    triggers.Begin();
    if (triggerBodies > 0) {
        int count = dispatcher_->getNumManifolds();
        for (int i = 0; i < count; ++i) {
            btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
            const btCollisionObject* a = manifold->getBody0();
            const btCollisionObject* b = manifold->getBody1();
            // Skips contacts between two solid bodies before any record is looked up.
            if (((a->getCollisionFlags() | b->getCollisionFlags()) &
                 btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0)
                continue;
            bool touching = false;
            // Bullet keeps contact points for bodies that are close but still apart. Only a
            // distance of 0 or less counts as touching, and one such point is enough.
            for (int p = 0; p < manifold->getNumContacts() && !touching; ++p)
                touching = manifold->getContactPoint(p).getDistance() <= 0.0f;
            if (!touching) continue;
            const BodyRecord* ra = RecordOf(a);
            const BodyRecord* rb = RecordOf(b);
            if (!ra || !rb) continue;
            // The trigger goes first; between two triggers (or two bodies) the lower slot does.
            bool swap =
                (rb->trigger && !ra->trigger) || (ra->trigger == rb->trigger && rb->id.index < ra->id.index);
            // A trigger in slot 7 and a solid body in slot 2 give (7, 2); two triggers in those
            // slots give (2, 7). A fixed order lets Finish match the pair with the one from the
            // step before.
            triggers.Add(swap ? BodyPair{rb->id, ra->id} : BodyPair{ra->id, rb->id});
        }
    }
    triggers.Finish();
    eventsPending = true;
}

// Sends the events of the last collection once. With no listener they are dropped, not kept for
// later.
void WorldImpl::Dispatch() {
    if (!eventsPending) return;
    // Cleared before any call, so a listener that gets back here returns at once instead of
    // sending the events again.
    eventsPending = false;
    if (!listener || (triggers.Exited().empty() && triggers.Entered().empty())) return;
    // The events are copied because a listener's calls may change the trigger lists. Exits go
    // first: with 2 exits and 3 enters, places 0 and 1 are exits and 2 to 4 are enters.
    pending_.assign(triggers.Exited().begin(), triggers.Exited().end());
    std::size_t exits = pending_.size();
    pending_.insert(pending_.end(), triggers.Entered().begin(), triggers.Entered().end());
    // A listener may destroy or disable bodies: every event checks that both are still in the world.
    auto present = [this](BodyId id) {
        const BodyRecord* r = Find(id);
        return r && r->inWorld;
    };
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        BodyPair pair = pending_[i];
        // Checked right before each call, since an earlier call in this loop may have removed
        // either body.
        if (!present(pair.first) || !present(pair.second)) continue;
        if (i < exits) {
            listener->OnTriggerExit(pair.first, pair.second);
        } else {
            listener->OnTriggerEnter(pair.first, pair.second);
        }
    }
}

}  // namespace sinkhole::physics
