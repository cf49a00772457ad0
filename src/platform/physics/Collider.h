// Collider.h: the component that gives its object a collision shape in the physics world.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Shape.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/TransformWatch.h"

namespace sinkhole {

class PhysicsSystem;
class Rigidbody;

// A collider alone is static (ground, walls, pads); with a Rigidbody on the same object it is that
// body's shape. The shape is given in the object's own units and follows the object's scale. Enabling
// and disabling the component (or activating and deactivating its object) puts the body in and out of
// the world at once, without a trigger exit; leaving also forgets the pairs it ignored.
class Collider : public Component {
public:
    Collider() = default;
    explicit Collider(const physics::Shape& shape, bool trigger = false) : shape_(shape), trigger_(trigger) {}
    ~Collider() override;

    const physics::Shape& GetShape() const { return shape_; }
    void SetShape(const physics::Shape& shape);
    // Offset of the shape from the object's origin, in the object's units.
    glm::vec3 Center() const { return center_; }
    void SetCenter(glm::vec3 center);
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    float Friction() const { return friction_; }
    void SetFriction(float friction);

    bool CompareTag(std::string_view tag) const;
    Rigidbody* AttachedRigidbody() const;
    // The body in the physics world; invalid while the collider is not in it.
    physics::BodyId Body() const { return body_; }
    bool InWorld() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Makes the body (called when first enabled with a physics system present). A mover makes its capsule.
    virtual physics::BodyId MakeBody(PhysicsSystem& system);
    virtual void ReleaseBody(PhysicsSystem& system);
    PhysicsSystem* System() const { return system_; }
    void ForgetBody() {
        body_ = {};
        bodyInWorld_ = false;
    }
    bool TransformMoved() const;
    void MarkSynced();
    // The pose the body should have, from the transform and the centre.
    glm::vec3 BodyPosition() const;
    glm::quat BodyRotation() const;

private:
    friend class PhysicsSystem;
    friend class Rigidbody;
    physics::BodyDesc Describe() const;
    // Type and settings from the rigid body on the object (static when there is none).
    void ApplyRigidbody();
    // Puts the body where the transform says. True when the body should stay asleep where it was put: it
    // starts asleep and was either placed before its first step or carried, still asleep, by a parent.
    bool SyncFromTransform();
    void LeaveWorld();
    // A mover sets its own size; plain colliders follow the object's scale.
    virtual bool FollowsScale() const { return true; }
    void Detach();

    physics::Shape shape_ = physics::Shape::Box(glm::vec3(0.5f));
    glm::vec3 center_{0.0f};
    bool trigger_ = false;
    float friction_ = 0.6f;

    PhysicsSystem* system_ = nullptr;
    physics::BodyId body_{};
    std::size_t registryIndex_ = 0;
    // Lists the collider for the system's next step when its object moves, is re-tagged, re-layered or
    // destroyed (or a component of it is, this one perhaps): the step looks only at listed colliders.
    TransformWatch watch_{this, kPoseChange | kObjectChange | kDestroyChange | kComponentDestroyChange};
    // What the body was last given, kept here so the per-step checks read only this object and its own.
    bool bodyInWorld_ = false;
    bool settledAsleep_ = false;  // a body that starts asleep was put to sleep once
    // The physics world's step count when the body was made: until it steps, code that moves the object
    // is placing it, and a body that starts asleep stays asleep where it is put.
    std::uint64_t bornStep_ = 0;
    int bodyLayer_ = 0;
    std::uint32_t bodyTagChanges_ = 0;  // the object's TagChanges() when the body was given its tag
    glm::vec3 syncedPosition_{0.0f};
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 syncedScale_{1.0f};
    // The transform chain's change counter at the last sync: while it reads the same, nothing moved.
    mutable std::uint64_t syncedChainVersion_ = 0;
    // For objects without a parent the local pose is the world pose: comparing it is the cheap check.
    bool syncedAsRoot_ = false;
    glm::vec3 syncedLocalPosition_{0.0f};
    glm::quat syncedLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 syncedLocalScale_{1.0f};
};

}  // namespace sinkhole
