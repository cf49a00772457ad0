// GroundMeshGenerator.h: keeps a flat ground collider with a hole-shaped cut-out that follows the hole.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/physics/Shape.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

class Collider;

// The ground is a rectangle in the x-z plane (half sizes `groundHalfSize`, centred on the object);
// the hole's outline is a polygon in the hole's own units (`holeOutline`, a circle of radius 1 by
// default), placed at the hole's x, z and scaled by its local x, z scale. Each physics step the
// generator rebuilds the ground as a triangle mesh with that polygon cut out and gives it to the
// collider on its object (made as a static collider when there is none). A step in which neither
// the hole nor the ground moved keeps the mesh it has. The shipped maps do not carry it: the hole
// itself switches bodies between the ground and its rim.
class GroundMeshGenerator : public Component {
public:
    glm::vec2 groundHalfSize{12.0f, 40.0f};
    std::vector<glm::vec2> holeOutline;  // empty: a 24-sided circle of radius 1
    Transform* holeTransform = nullptr;

    void Init(Transform& hole) { holeTransform = &hole; }
    // Builds the mesh now (the fixed step calls it).
    void Generate();
    const physics::Shape& GeneratedMesh() const { return generatedMesh_; }
    int Generations() const { return generations_; }

    void OnCreate() override;
    void OnFixedStep(double dt) override;

    // The cut-out ground as triangles in the plane: `centre` and `outline` in the ground's space.
    static physics::Shape BuildMesh(glm::vec2 halfSize, glm::vec2 centre,
                                    const std::vector<glm::vec2>& outline);

private:
    Collider* collider_ = nullptr;
    physics::Shape generatedMesh_;
    std::uint64_t holeVersion_ = 0;
    std::uint64_t groundVersion_ = 0;
    bool built_ = false;
    int generations_ = 0;
    std::vector<glm::vec2> placed_;
};

}  // namespace sinkhole
