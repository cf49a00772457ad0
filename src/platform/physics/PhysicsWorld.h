// PhysicsWorld.h: the game's physics world on Bullet: bodies, fixed steps, triggers, layers, pair ignoring.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/TriggerListener.h"

namespace sinkhole::physics {

class WorldImpl;

// One world per scene. Step() advances exactly one fixed step of kStepSeconds; the same bodies created
// in the same order with the same calls give the same results, step for step.
//
// Calls naming an invalid body (destroyed, or never made) do nothing and return neutral values.
class PhysicsWorld {
public:
    static constexpr float kStepSeconds = 0.02f;
    static constexpr float kDefaultGravity = -9.81f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Steps once, then reports trigger exits and enters to the listener.
    void Step();
    // The two halves of Step, for callers that do work between them (writing poses back before events).
    void Simulate();
    void SendTriggerEvents();
    std::uint64_t StepCount() const;
    // Wall time spent inside Bullet's own step, summed over every step so far (for measuring).
    double BulletStepSeconds() const;
    // The dynamic bodies whose pose the last step changed (awake ones, and ones that fell asleep in it),
    // in a fixed order. Bodies destroyed since may be listed: check IsValid.
    const std::vector<BodyId>& ChangedBodies() const;

    void SetGravity(glm::vec3 gravity);
    glm::vec3 Gravity() const;
    void SetListener(TriggerListener* listener);

    // Bodies.
    BodyId CreateBody(const BodyDesc& desc);
    // Removes the body at once: no trigger exit, its ignored pairs are dropped.
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;
    std::size_t BodyCount() const;

    // A disabled body leaves the world at once like a destroyed one (no exit, ignores dropped) but keeps
    // its settings; enabling puts it back where it was told to be.
    void SetEnabled(BodyId body, bool enabled);
    bool IsEnabled(BodyId body) const;

    // Places the body (no velocity comes of it). For kinematic bodies driven through a step, use
    // MoveKinematic. Moving a static body wakes what it leaves and what it reaches, so sleeping bodies
    // notice.
    void SetPose(BodyId body, glm::vec3 position, glm::quat rotation);
    // SetPose for a body that has not stepped since it was made: nothing around where it was made is woken,
    // as it never acted there.
    void PlaceBody(BodyId body, glm::vec3 position, glm::quat rotation);
    void SetPosition(BodyId body, glm::vec3 position);
    void SetRotation(BodyId body, glm::quat rotation);
    // Kinematic bodies only: where the body is to be after the next step; bodies in its way are pushed.
    void MoveKinematic(BodyId body, glm::vec3 position, glm::quat rotation);
    glm::vec3 Position(BodyId body) const;
    glm::quat Rotation(BodyId body) const;

    void SetBodyType(BodyId body, BodyType type);
    BodyType Type(BodyId body) const;
    void SetShape(BodyId body, const Shape& shape);
    void SetMass(BodyId body, float mass);
    float Mass(BodyId body) const;
    void SetDrag(BodyId body, float drag);
    void SetAngularDrag(BodyId body, float angularDrag);
    void SetFreeze(BodyId body, std::uint8_t freeze);
    void SetFriction(BodyId body, float friction);
    void SetRestitution(BodyId body, float restitution);
    void SetTrigger(BodyId body, bool trigger);
    bool IsTrigger(BodyId body) const;
    void SetLayer(BodyId body, int layer);
    int Layer(BodyId body) const;
    void SetTag(BodyId body, std::string_view tag);
    const std::string& Tag(BodyId body) const;
    bool CompareTag(BodyId body, std::string_view tag) const;
    void SetUser(BodyId body, std::uint64_t user);
    std::uint64_t User(BodyId body) const;

    // Velocities and forces (dynamic bodies; a force lasts for the next step only).
    glm::vec3 LinearVelocity(BodyId body) const;
    void SetLinearVelocity(BodyId body, glm::vec3 velocity);
    glm::vec3 AngularVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, glm::vec3 velocity);
    void AddForce(BodyId body, glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(BodyId body, glm::vec3 torque, ForceMode mode = ForceMode::Force);

    // Sleep: a dynamic body that stays slow goes to sleep and costs almost nothing until woken.
    void WakeUp(BodyId body);
    void Sleep(BodyId body);
    bool IsSleeping(BodyId body) const;
    void SetCanSleep(BodyId body, bool canSleep);
    // Dormancy (on by default): a sleeping body far from every kinematic and awake body is kept in Bullet as
    // a static one, which costs nothing per step, and is made a sleeping dynamic body again before anything
    // moving comes near. It answers as the sleeping body it is throughout; only the solver's order of
    // bodies, and so the last bits of a run, can differ from a world without it. Bodies made with
    // `startAsleep` start dormant. Turning it off rouses every dormant body.
    void SetDormancy(bool on);
    // The dynamic body stands at rest: asleep from now on (dormant while dormancy is on) until touched.
    void SettleAsleep(BodyId body);
    bool Dormancy() const;
    std::size_t DormantCount() const;
    // A control for comparisons of whole runs (benchmarks and tests): before each step, the bodies that came
    // into the world since the last one come in again, in an order drawn from `seed`, so that two runs differ
    // only in the order Bullet meets their bodies. Zero (the default) turns it off.
    void ShuffleEntryOrder(std::uint64_t seed);

    // Collision layers. Changing the matrix re-checks every pair.
    void SetLayersCollide(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;
    const LayerMatrix& Layers() const;

    // Per-pair ignoring: a set. Ignoring an ignored pair changes nothing; one restore restores. Each change
    // drops the cached contact of the pair and wakes both bodies, so a body resting on the other reacts
    // at the next step.
    void SetPairIgnored(BodyId a, BodyId b, bool ignored);
    bool IsPairIgnored(BodyId a, BodyId b) const;
    std::size_t IgnoredPairCount() const;

    // Queries. Overlap queries append to `out` (cleared first) and return how many they found.
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                      const QueryFilter& filter = {}) const;
    int OverlapSphere(glm::vec3 center, float radius, std::vector<BodyId>& out,
                      const QueryFilter& filter = {}) const;
    int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, std::vector<BodyId>& out,
                   const QueryFilter& filter = {}) const;
    // The trigger pairs overlapping after the last step.
    bool AreTouching(BodyId trigger, BodyId other) const;

    WorldImpl& Impl() { return *impl_; }
    const WorldImpl& Impl() const { return *impl_; }

private:
    void Pose(BodyId body, glm::vec3 position, glm::quat rotation, bool wakeWhereItWas);
    std::unique_ptr<WorldImpl> impl_;
};

}  // namespace sinkhole::physics
