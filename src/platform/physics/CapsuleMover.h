// CapsuleMover.h: a kinematic capsule moved by code that slides along walls instead of entering them.
#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "platform/physics/PhysicsTypes.h"

namespace sinkhole::physics {

class PhysicsWorld;

struct MoverDesc {
    glm::vec3 position{0.0f};  // the capsule's centre
    float radius = 0.5f;
    float height = 2.0f;  // full height, caps included
    int layer = 0;
    std::string tag;
    std::uint64_t user = 0;
};

struct MoveResult {
    glm::vec3 moved{0.0f};  // what was actually travelled
    bool blocked = false;  // something stopped part of the motion
};

// The capsule is a kinematic body of the world, so triggers see it. Move() sweeps it through static and
// kinematic solids of layers its own layer meets, and slides along what it hits. Dynamic bodies never
// stop it; it pushes them only when the layer matrix lets its layer meet theirs.
class CapsuleMover {
public:
    static constexpr float kSkin = 0.01f;  // gap kept to a wall so the next sweep does not start inside it

    CapsuleMover(PhysicsWorld& world, const MoverDesc& desc);
    ~CapsuleMover();
    CapsuleMover(const CapsuleMover&) = delete;
    CapsuleMover& operator=(const CapsuleMover&) = delete;

    MoveResult Move(glm::vec3 displacement);
    // Puts the capsule somewhere without sweeping (spawning, scripted walks).
    void Teleport(glm::vec3 position);
    glm::vec3 Position() const;

    void SetRadius(float radius);
    void SetHeight(float height);
    float Radius() const { return radius_; }
    float Height() const { return height_; }

    BodyId Body() const { return body_; }
    // Bodies for which this answers true never stop the capsule (the component uses it for the
    // colliders of its own object and children).
    void SetPassThrough(std::function<bool(BodyId)> passes) { passes_ = std::move(passes); }

private:
    void Rebuild();

    PhysicsWorld& world_;
    BodyId body_;
    float radius_;
    float height_;
    std::function<bool(BodyId)> passes_;
};

}  // namespace sinkhole::physics
