// Rigidbody.h: the component that makes its object's collider a moving body: dynamic, or kinematic.
#pragma once

#include <cstdint>

#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

class Collider;

// Works with the Collider on the same object, in either order of adding. Settings made before the body
// exists are kept and applied when it is made. Velocity and forces need the collider in the world.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    std::uint8_t Constraints() const { return freeze_; }
    void SetConstraints(std::uint8_t freeze);

    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 velocity);
    void AddForce(glm::vec3 force, physics::ForceMode mode = physics::ForceMode::Force);
    void AddTorque(glm::vec3 torque, physics::ForceMode mode = physics::ForceMode::Force);
    void WakeUp();
    void Sleep();
    bool IsSleeping() const;
    // A body placed at rest (a map's props) starts asleep and costs nothing until something reaches it.
    // Read when the body is made.
    bool StartsAsleep() const { return startsAsleep_; }
    void SetStartsAsleep(bool asleep) { startsAsleep_ = asleep; }
    // Kinematic bodies: where to be after the next step, pushing what is in the way. The object's
    // transform moves there at once.
    void MovePosition(glm::vec3 position);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider;
    Collider* Attached() const;
    void Reapply();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool startsAsleep_ = false;
    std::uint8_t freeze_ = physics::kFreezeNone;
    bool gone_ = false;
    bool active_ = false;
};

}  // namespace sinkhole
