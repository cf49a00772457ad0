// ShapeBuilder.h: builds Bullet collision shapes from Shape descriptions and keeps what they point at.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/Shape.h"

class btCollisionShape;
class btStridingMeshInterface;

namespace sinkhole::physics {

// A built shape owns the Bullet shape, its compound children and the mesh data a triangle mesh refers
// to, so everything lives exactly as long as the body using it.
class BuiltShape {
public:
    BuiltShape();
    ~BuiltShape();
    BuiltShape(BuiltShape&&) noexcept;
    BuiltShape& operator=(BuiltShape&&) noexcept;

    btCollisionShape* Get() const { return shape_.get(); }
    bool IsMesh() const { return isMesh_; }
    // A box built of tiles (see kTileHalf).
    bool Tiled() const { return tiledHalf_.x > 0.0f; }

    // Slabs longer than a tile on a horizontal axis (a map's ground) are built as a compound of tiles of at
    // most 2 * kTileHalf: the same solid, seen by the game as one box.
    static constexpr float kTileHalf = 8.0f;
    static constexpr float kThinHalf = 1.0f;  // a wall, however long, stays one box
    // A compound of one part at its origin, unturned, is built as that part alone.
    static BuiltShape Build(const Shape& shape);

private:
    static BuiltShape Tiled(glm::vec3 halfExtents);
    // Declared before the shape, so the shape goes first and never outlives what it points at.
    std::vector<BuiltShape> parts_;
    std::unique_ptr<btStridingMeshInterface> meshInterface_;
    std::vector<float> vertices_;
    std::vector<int> indices_;
    bool isMesh_ = false;
    glm::vec3 tiledHalf_{0.0f};  // the whole box of a tiled shape (zero otherwise)
    std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace sinkhole::physics
