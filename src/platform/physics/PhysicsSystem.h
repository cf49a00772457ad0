// PhysicsSystem.h: the physics world joined to a game World: steps it, keeps transforms and bodies in step,
// sends trigger events.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/TransformWatch.h"
#include "platform/runtime/WorldSystem.h"

namespace sinkhole {

class World;
class Collider;

struct ColliderHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// Make one right after the World (and let it go before the World, though going after it is safe):
//     World world;
//     PhysicsSystem physics(world);
// It registers itself as a system (one physics step per fixed step) and as the world's PhysicsSystem
// service, which colliders use to find it.
//
// Each fixed step: colliders whose objects moved by code are moved (static colliders that move become
// kinematic), colliders of destroyed objects leave, the world steps, dynamic bodies write their pose
// back to their transforms, then trigger events reach every component of both objects. Only colliders
// whose objects changed since the last step are looked at (each collider's watch lists it), in the
// order they registered, so a map of props at rest costs nothing per step.
class PhysicsSystem : public IWorldSystem, public physics::TriggerListener {
public:
    // After the components' own fixed steps, before anything that reads the new poses.
    static constexpr int kPriority = -100;

    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    physics::PhysicsWorld& Physics() { return physics_; }
    const physics::PhysicsWorld& Physics() const { return physics_; }
    World& GetWorld() const { return world_; }

    void OnFixedStep(double dt) override;

    // Per-pair ignoring (a set: see PhysicsWorld). Only colliders that are in the world can ignore each
    // other; a collider that leaves (disabled, deactivated, destroyed, pooled) forgets its ignored pairs.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsCollisionIgnored(const Collider& a, const Collider& b) const;
    void SetLayersCollide(int layerA, int layerB, bool collide) {
        physics_.SetLayersCollide(layerA, layerB, collide);
    }

    std::optional<ColliderHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                       const physics::QueryFilter& filter = {});
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius,
                                         const physics::QueryFilter& filter = {});

    // The collider a body belongs to (null for bodies made straight on the physics world).
    Collider* ColliderOf(physics::BodyId body) const;

    // Called by colliders.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    ChangeList& Changes() { return changes_; }
    // Colliders registered, and those listed for the next step.
    std::size_t ColliderCount() const { return colliders_.size(); }
    std::size_t ListedCount() const { return changes_.Size(); }

    void OnTriggerEnter(physics::BodyId trigger, physics::BodyId other) override;
    void OnTriggerExit(physics::BodyId trigger, physics::BodyId other) override;

private:
    void PushTransforms();
    void PullTransforms();
    void DropDestroyed();
    // Takes the listed colliders into `pushing_` in registration order.
    void TakeListed();
    void Deliver(physics::BodyId trigger, physics::BodyId other, bool enter);

    World& world_;
    // A handle of the world's own: it reads dead once the world is gone, so we never touch a dead world.
    std::shared_ptr<HandleTable> worldHandles_;
    HandleTable::Id worldToken_;
    physics::PhysicsWorld physics_;
    std::vector<Collider*> colliders_;
    ChangeList changes_;
    std::vector<Collider*> pushing_;  // reused by each step
    std::vector<physics::BodyId> found_;
    std::vector<physics::BodyId> settling_;
};

// The physics system of the collider's world, or null when the world has none.
PhysicsSystem* PhysicsOf(World& world);
// Shorthand for the system's IgnoreCollision.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

}  // namespace sinkhole
