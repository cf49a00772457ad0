// ShapeBuilder.h: builds Bullet collision shapes from Shape descriptions and keeps what they point at.
#pragma once

#include <memory>
#include <vector>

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

    static BuiltShape Build(const Shape& shape);

private:
    // Declared before the shape, so the shape goes first and never outlives what it points at.
    std::vector<BuiltShape> parts_;
    std::unique_ptr<btStridingMeshInterface> meshInterface_;
    std::vector<float> vertices_;
    std::vector<int> indices_;
    bool isMesh_ = false;
    std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace sinkhole::physics
