// Shape.cpp: the named constructors of Shape.
#include "platform/physics/Shape.h"

#include <utility>

namespace sinkhole::physics {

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

}  // namespace sinkhole::physics
