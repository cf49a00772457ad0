// WorldImpl.h: the Bullet side of PhysicsWorld (body records, the Bullet world, the pair filter); physics
// sources only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PairIgnoreSet.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/ShapeBuilder.h"
#include "platform/physics/TriggerListener.h"
#include "platform/physics/TriggerPairs.h"

namespace sinkhole::physics {

class WorldImpl;
struct BodyRecord;

// Bullet tells a body's motion state when a step moved it (awake dynamic bodies only): that is how the
// world knows which poses changed without looking at every body.
class MoveNotice : public btMotionState {
public:
    void getWorldTransform(btTransform& out) const override;
    void setWorldTransform(const btTransform&) override;
    WorldImpl* world = nullptr;
    BodyRecord* record = nullptr;
};

// Everything the world knows about one body. Records live in stable slots: Bullet's user pointer on
// each collision object points at its record.
struct BodyRecord {
    BodyId id{};
    bool alive = false;
    bool enabled = true;
    bool inWorld = false;
    BodyType type = BodyType::Dynamic;
    bool trigger = false;
    bool canSleep = true;
    // Asleep and far from everything that moves: filed in Bullet as a static body, which costs nothing per
    // step, while the world still answers for it as the sleeping dynamic body it is.
    bool dormant = false;
    bool watched = false;  // listed among the sleepers that may turn dormant
    bool rousing = false;  // picked in this step's search for dormant bodies to rouse
    std::uint64_t movedAtStep = ~std::uint64_t{0};  // a static body moved by code: the step count then
    int layer = 0;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    std::uint8_t freeze = kFreezeNone;
    std::string tag;
    std::uint64_t user = 0;
    BuiltShape shape;
    std::unique_ptr<btRigidBody> body;
    MoveNotice notice;
};

// Decides in the broadphase which pairs may meet: layers, and at least one body that moves (a trigger
// also meets a kinematic body, so pads see the player's capsule).
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const WorldImpl& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const WorldImpl& world_;
};

class WorldImpl {
public:
    WorldImpl();
    ~WorldImpl();

    BodyRecord* Find(BodyId id);
    const BodyRecord* Find(BodyId id) const;
    static BodyRecord* RecordOf(const btCollisionObject* object) {
        return object ? static_cast<BodyRecord*>(object->getUserPointer()) : nullptr;
    }

    // The type Bullet sees: a dormant dynamic body is static there.
    static BodyType Effective(const BodyRecord& r) { return r.dormant ? BodyType::Static : r.type; }
    bool PairAllowed(const BodyRecord& a, const BodyRecord& b) const;
    bool QueryAccepts(const BodyRecord* record, const QueryFilter& filter) const;

    BodyId Create(const BodyDesc& desc);
    void Destroy(BodyRecord& record);
    void AddToWorld(BodyRecord& record);
    // Takes the body out of Bullet and forgets its trigger pairs and ignored pairs.
    void LeaveWorld(BodyRecord& record);
    // Applies type, trigger, mass, damping, freeze and sleep settings to the Bullet body.
    void ApplySettings(BodyRecord& record);
    // Drops every cached pair of the body and finds its overlaps again through the filter.
    void RefreshPairs(BodyRecord& record);
    // Drops the cached pair of two bodies (and its contacts); re-adds it when `readd` and they overlap.
    void ResetPair(BodyRecord& a, BodyRecord& b, bool readd);
    // Wakes a dynamic body (rousing it first when dormant).
    void Wake(BodyRecord& record);
    // Wakes the body after a change to its pair with `other`, unless it is dormant and apart from it.
    void WakeUnlessApart(BodyRecord& record, const BodyRecord& other);
    // Dormancy. Before a step, dormant bodies within kRouseMargin of an awake body or one moved by code
    // become sleeping dynamic bodies again, so whatever reaches them finds them as they were; after it,
    // sleepers with nothing moving within kRouseMargin + kDormantSlack that touch no trigger turn dormant.
    // Bodies made asleep start dormant.
    void RouseNearMovers();
    // Lists in `rousing_`, once each, the dormant bodies whose boxes come within `margin` of `mover`'s.
    void ListDormantNear(const btBroadphaseProxy& mover, const btVector3& margin);
    void LetSleepersGo();
    void Rouse(BodyRecord& record);
    void MakeDormant(BodyRecord& record);
    bool CanGoDormant(const BodyRecord& record);
    void Watch(BodyRecord& record);
    // A kinematic or static body moved by code (the hole's rim and mover) is a mover until the next step.
    void NoteMovedByCode(BodyRecord& record);
    // Whether any body that moves (awake, or kinematic or static and moved by code since the last step)
    // has its box within `margin` of this box.
    bool MoverWithin(const btVector3& min, const btVector3& max, float margin, const BodyRecord* self);
    // A dynamic body at rest where it stands: asleep (dormant while dormancy is on). A body with nothing
    // solid within kSupportReach under its box is not at rest and stays awake.
    void Settle(BodyRecord& record);
    bool Supported(const BodyRecord& record);
    static constexpr float kSupportReach = 0.06f;
    // Wakes the dynamic bodies whose boxes touch this body's box (a static body moved by code).
    void WakeOverlapping(BodyRecord& record);
    // The entry-order control (PhysicsWorld::ShuffleEntryOrder): the bodies listed in `entered` leave Bullet
    // and come in again in a shuffled order.
    void ShuffleEntered();
    void CollectTriggerPairs();
    // After a step: the bodies the step moved, and those that fell asleep in it (their last move).
    void CollectChanged();
    void Dispatch();

    btDiscreteDynamicsWorld& Bullet() { return *world_; }
    const btDiscreteDynamicsWorld& Bullet() const { return *world_; }

    LayerMatrix layers;
    PairIgnoreSet ignored;
    TriggerPairs triggers;
    TriggerListener* listener = nullptr;
    std::uint64_t steps = 0;
    std::int64_t bulletNanoseconds = 0;  // summed over every step, inside Bullet's own step
    bool eventsPending = false;  // the last step's events are not delivered yet
    int triggerBodies = 0;  // bodies with the trigger flag in the world; none means no pairs to look for
    std::vector<std::unique_ptr<BodyRecord>> records;
    std::vector<std::uint32_t> freeSlots;
    std::size_t liveCount = 0;
    std::vector<BodyId> moved;  // filled by the motion states during a step
    std::vector<BodyId> movedBefore;  // the same for the step before
    std::vector<BodyId> changed;  // what the last step changed, for callers to copy poses from
    bool dormancy = true;
    std::size_t dormantCount = 0;
    std::vector<BodyId> sleepers;  // dynamic bodies that were asleep when last seen and may turn dormant
    std::vector<BodyId> codeMoved;  // kinematic and static bodies moved by code since the last step
    std::vector<BodyId> codeMovers;  // those of the step being made
    std::uint64_t entryShuffle = 0;  // the control's draws; zero: off
    std::vector<BodyId> entered;  // bodies that came into the world since the last step, with the control on
    static constexpr float kRouseMargin = 1.5f;
    static constexpr float kDormantSlack = 1.0f;
    static constexpr std::uint64_t kDormantCheckSteps = 5;

private:
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<DynamicsWorld> world_;
    PairFilter filter_;
    std::vector<BodyPair> pending_;  // reused buffer for events being delivered
    std::vector<btBroadphaseProxy*> scratch_;  // reused buffer for broadphase box queries
    std::vector<BodyRecord*> rousing_;  // reused buffer for bodies to rouse
    std::vector<BodyId> keptSleepers_;  // reused buffer while the sleepers are looked at
};

// Damping as Bullet applies it, (1 - d)^dt per step, chosen so a step keeps 1 - drag * dt of the velocity.
float DampingForDrag(float drag, float stepSeconds);

}  // namespace sinkhole::physics
