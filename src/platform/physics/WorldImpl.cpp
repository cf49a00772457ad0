// WorldImpl.cpp: body records on Bullet: creating, settings, leaving the world, pair refresh, trigger pairs.
#include "platform/physics/WorldImpl.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/physics/BulletMath.h"

namespace sinkhole::physics {

namespace {

constexpr int kAllGroups = -1;

bool Overlaps(const btBroadphaseProxy* a, const btBroadphaseProxy* b) {
    return TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax);
}

// Collects the broadphase proxies whose boxes touch one box.
class ProxyCollector : public btBroadphaseAabbCallback {
public:
    explicit ProxyCollector(std::vector<btBroadphaseProxy*>& out) : out_(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out_.push_back(const_cast<btBroadphaseProxy*>(proxy));
        return true;
    }

private:
    std::vector<btBroadphaseProxy*>& out_;
};

}  // namespace

void MoveNotice::getWorldTransform(btTransform& out) const {
    out = record->body->getWorldTransform();
}

void MoveNotice::setWorldTransform(const btTransform&) {
    world->moved.push_back(record->id);
}

float DampingForDrag(float drag, float stepSeconds) {
    if (drag <= 0.0f) return 0.0f;
    float kept = 1.0f - drag * stepSeconds;
    if (kept <= 0.0f) return 1.0f;
    return 1.0f - std::pow(kept, 1.0f / stepSeconds);
}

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
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())),
      filter_(*this) {
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    // Only awake bodies move by themselves; every pose set by code updates its box at once (SetPose,
    // MoveKinematic), so sleeping and static bodies need no box update each step.
    world_->setForceUpdateAllAabbs(false);
}

WorldImpl::~WorldImpl() {
    for (auto& record : records) {
        if (record->inWorld) world_->removeRigidBody(record->body.get());
        record->inWorld = false;
    }
    world_.reset();
    records.clear();
}

BodyRecord* WorldImpl::Find(BodyId id) {
    if (id.index >= records.size()) return nullptr;
    BodyRecord* r = records[id.index].get();
    return (r->alive && r->id.generation == id.generation) ? r : nullptr;
}

const BodyRecord* WorldImpl::Find(BodyId id) const {
    return const_cast<WorldImpl*>(this)->Find(id);
}

bool WorldImpl::PairAllowed(const BodyRecord& a, const BodyRecord& b) const {
    if (!layers.Collides(a.layer, b.layer)) return false;
    if (a.trigger || b.trigger) return a.type != BodyType::Static || b.type != BodyType::Static;
    return a.type == BodyType::Dynamic || b.type == BodyType::Dynamic;
}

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
        records.push_back(std::make_unique<BodyRecord>());
    }
    BodyRecord& r = *records[slot];
    std::uint32_t generation = r.id.generation + 1;
    if (generation == 0) generation = 1;
    r.id = BodyId{slot, generation};
    r.alive = true;
    r.enabled = desc.enabled;
    r.inWorld = false;
    r.type = desc.type;
    r.trigger = desc.trigger;
    r.canSleep = desc.canSleep;
    r.layer = std::clamp(desc.layer, 0, kLayerCount - 1);
    r.mass = desc.mass;
    r.drag = desc.drag;
    r.angularDrag = desc.angularDrag;
    r.freeze = desc.freeze;
    r.tag = desc.tag;
    r.user = desc.user;
    r.shape = BuiltShape::Build(desc.shape);
    if (r.shape.IsMesh() && r.type != BodyType::Static) {
        log::Warn("physics", "a triangle mesh body must be static; made static");
        r.type = BodyType::Static;
    }

    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, r.shape.Get());
    info.m_startWorldTransform = ToBt(desc.position, desc.rotation);
    info.m_friction = desc.friction;
    info.m_restitution = desc.restitution;
    r.body = std::make_unique<btRigidBody>(info);
    r.body->setUserPointer(&r);
    r.notice.world = this;
    r.notice.record = &r;
    ApplySettings(r);
    ++liveCount;
    if (r.enabled) AddToWorld(r);
    return r.id;
}

void WorldImpl::Destroy(BodyRecord& record) {
    LeaveWorld(record);
    record.body.reset();
    record.shape = BuiltShape();
    record.alive = false;
    record.tag.clear();
    --liveCount;
    freeSlots.push_back(record.id.index);
}

void WorldImpl::AddToWorld(BodyRecord& record) {
    if (record.inWorld) return;
    world_->addRigidBody(record.body.get(), 1, kAllGroups);
    record.inWorld = true;
    if (record.trigger) ++triggerBodies;
    // Bullet files mass-less bodies as asleep; kinematic ones must stay awake to be moved.
    if (record.type == BodyType::Kinematic) {
        record.body->forceActivationState(DISABLE_DEACTIVATION);
    } else if (record.type == BodyType::Dynamic) {
        record.body->forceActivationState(record.canSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        record.body->setDeactivationTime(0.0f);
    }
}

void WorldImpl::LeaveWorld(BodyRecord& record) {
    btRigidBody* self = record.body.get();
    for (std::uint32_t partner : ignored.RemoveAll(record.id.index)) {
        BodyRecord& other = *records[partner];
        self->setIgnoreCollisionCheck(other.body.get(), false);
        other.body->setIgnoreCollisionCheck(self, false);
        if (other.inWorld) Wake(other);
    }
    triggers.Forget(record.id.index);
    if (!record.inWorld) return;
    // Bodies resting on this one must notice it is gone.
    btBroadphaseProxy* proxy = self->getBroadphaseHandle();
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
}

void WorldImpl::ApplySettings(BodyRecord& r) {
    btRigidBody& body = *r.body;
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (r.type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);

    // Only dynamic bodies report moves; a kinematic body's motion state would override where code puts it.
    body.setMotionState(r.type == BodyType::Dynamic ? &r.notice : nullptr);
    if (r.type == BodyType::Dynamic) {
        float mass = std::max(r.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        r.shape.Get()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        auto keep = [&](std::uint8_t bit) { return (r.freeze & bit) ? 0.0f : 1.0f; };
        body.setLinearFactor(
            btVector3(keep(kFreezePositionX), keep(kFreezePositionY), keep(kFreezePositionZ)));
        body.setAngularFactor(
            btVector3(keep(kFreezeRotationX), keep(kFreezeRotationY), keep(kFreezeRotationZ)));
        body.setDamping(DampingForDrag(r.drag, 0.02f), DampingForDrag(r.angularDrag, 0.02f));
    } else {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    }
    body.updateInertiaTensor();
}

void WorldImpl::RefreshPairs(BodyRecord& record) {
    if (!record.inWorld) return;
    btBroadphaseProxy* proxy = record.body->getBroadphaseHandle();
    btOverlappingPairCache* cache = world_->getPairCache();
    cache->removeOverlappingPairsContainingProxy(proxy, dispatcher_.get());
    world_->updateSingleAabb(record.body.get());
    scratch_.clear();
    ProxyCollector collector(scratch_);
    broadphase_->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, collector);
    for (btBroadphaseProxy* other : scratch_) {
        if (other == proxy) continue;
        if (Overlaps(proxy, other)) cache->addOverlappingPair(proxy, other);
        BodyRecord* otherRecord = RecordOf(static_cast<btCollisionObject*>(other->m_clientObject));
        if (otherRecord) Wake(*otherRecord);
    }
    Wake(record);
}

void WorldImpl::ResetPair(BodyRecord& a, BodyRecord& b, bool readd) {
    if (a.inWorld && b.inWorld) {
        btBroadphaseProxy* pa = a.body->getBroadphaseHandle();
        btBroadphaseProxy* pb = b.body->getBroadphaseHandle();
        btOverlappingPairCache* cache = world_->getPairCache();
        cache->removeOverlappingPair(pa, pb, dispatcher_.get());
        if (readd && Overlaps(pa, pb)) cache->addOverlappingPair(pa, pb);
    }
    if (a.inWorld) Wake(a);
    if (b.inWorld) Wake(b);
}

void WorldImpl::Wake(BodyRecord& record) {
    if (record.type != BodyType::Dynamic) return;
    record.body->forceActivationState(record.canSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    record.body->setDeactivationTime(0.0f);
}

void WorldImpl::CollectChanged() {
    changed.assign(moved.begin(), moved.end());
    for (BodyId id : movedBefore) {
        const BodyRecord* r = Find(id);
        if (r && r->inWorld && r->type == BodyType::Dynamic &&
            r->body->getActivationState() == ISLAND_SLEEPING)
            changed.push_back(id);
    }
}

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

void WorldImpl::CollectTriggerPairs() {
    triggers.Begin();
    if (triggerBodies > 0) {
        int count = dispatcher_->getNumManifolds();
        for (int i = 0; i < count; ++i) {
            btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
            const btCollisionObject* a = manifold->getBody0();
            const btCollisionObject* b = manifold->getBody1();
            if (((a->getCollisionFlags() | b->getCollisionFlags()) &
                 btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0)
                continue;
            bool touching = false;
            for (int p = 0; p < manifold->getNumContacts() && !touching; ++p)
                touching = manifold->getContactPoint(p).getDistance() <= 0.0f;
            if (!touching) continue;
            const BodyRecord* ra = RecordOf(a);
            const BodyRecord* rb = RecordOf(b);
            if (!ra || !rb) continue;
            // The trigger goes first; between two triggers (or two bodies) the lower slot does.
            bool swap =
                (rb->trigger && !ra->trigger) || (ra->trigger == rb->trigger && rb->id.index < ra->id.index);
            triggers.Add(swap ? BodyPair{rb->id, ra->id} : BodyPair{ra->id, rb->id});
        }
    }
    triggers.Finish();
    eventsPending = true;
}

void WorldImpl::Dispatch() {
    if (!eventsPending) return;
    eventsPending = false;
    if (!listener || (triggers.Exited().empty() && triggers.Entered().empty())) return;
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
        if (!present(pair.first) || !present(pair.second)) continue;
        if (i < exits) {
            listener->OnTriggerExit(pair.first, pair.second);
        } else {
            listener->OnTriggerEnter(pair.first, pair.second);
        }
    }
}

}  // namespace sinkhole::physics
