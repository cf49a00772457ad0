// CharacterMover.h: the component that moves its object as a capsule that slides along walls.
#pragma once

#include <memory>

#include "platform/physics/CapsuleMover.h"
#include "platform/physics/Collider.h"

namespace sinkhole {

// A collider of its own (a kinematic capsule standing on its object's origin plus the centre), so
// triggers see it and pads can check its tag. Move() sweeps it through static and kinematic solids its
// layer meets (never those of its own object or its children) and moves the object's transform to where
// it ended. Setting the transform directly
// places it without sweeping.
class CharacterMover : public Collider {
public:
    CharacterMover() = default;
    CharacterMover(float radius, float height) : radius_(radius), height_(height) {}
    ~CharacterMover() override;

    physics::MoveResult Move(glm::vec3 displacement);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);

protected:
    physics::BodyId MakeBody(PhysicsSystem& system) override;
    void ReleaseBody(PhysicsSystem& system) override;
    bool FollowsScale() const override { return false; }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    std::unique_ptr<physics::CapsuleMover> mover_;
};

}  // namespace sinkhole
