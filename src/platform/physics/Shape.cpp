// Shape.cpp: the named constructors of Shape.
#include "platform/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sinkhole::physics {

// Builds a shape by filling only the fields its kind uses and leaving the others at their
// defaults, so a reader must look at the kind before it trusts a size. No size is checked here.
// Scaled works on a copy and calls itself for the parts of a compound.
Shape Shape::Box(glm::vec3 halfExtents) {
    Shape s;
    s.kind = Kind::Box;
    s.halfExtents = halfExtents;
    return s;
}

Shape Shape::Sphere(float radius) {
    Shape s;
    s.kind = Kind::Sphere;
    s.radius = radius;
    return s;
}

Shape Shape::Capsule(float radius, float height) {
    Shape s;
    s.kind = Kind::Capsule;
    s.radius = radius;
    s.height = height;
    return s;
}

Shape Shape::Cylinder(float radius, float height) {
    Shape s;
    s.kind = Kind::Cylinder;
    s.radius = radius;
    s.height = height;
    return s;
}

Shape Shape::ConvexHull(std::vector<glm::vec3> points) {
    Shape s;
    s.kind = Kind::ConvexHull;
    s.points = std::move(points);
    return s;
}

Shape Shape::Compound(std::vector<CompoundChild> children) {
    Shape s;
    s.kind = Kind::Compound;
    s.children = std::move(children);
    return s;
}

Shape Shape::TriangleMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    Shape s;
    s.kind = Kind::TriangleMesh;
    s.points = std::move(vertices);
    s.indices = std::move(indices);
    return s;
}

// Lengths take the absolute scale, so a mirrored object never gets a negative size. A capsule of
// radius 0.5 and height 1 under scale (-2, 3, 1) gets radius 1 and height 3.
Shape Shape::Scaled(glm::vec3 scale) const {
    glm::vec3 a(std::abs(scale.x), std::abs(scale.y), std::abs(scale.z));
    Shape s = *this;
    s.halfExtents = halfExtents * a;
    switch (kind) {
        case Kind::Sphere:
            s.radius = radius * std::max({a.x, a.y, a.z});
            break;
        case Kind::Capsule:
        case Kind::Cylinder:
            s.radius = radius * std::max(a.x, a.z);
            s.height = height * a.y;
            break;
        case Kind::ConvexHull:
        case Kind::TriangleMesh:
            // Points keep the sign of the scale, so a mirrored object gets mirrored points.
            for (glm::vec3& p : s.points) p *= scale;
            break;
        case Kind::Compound:
            for (CompoundChild& child : s.children) {
                // The offset scales along with the part, which keeps the gaps between parts in
                // proportion.
                child.position *= scale;
                child.shape = child.shape.Scaled(scale);
            }
            break;
        case Kind::Box:
            break;
    }
    return s;
}

}  // namespace sinkhole::physics
