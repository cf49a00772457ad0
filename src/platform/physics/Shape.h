// Shape.h: the description of a collision shape (box, sphere, capsule, cylinder, hull, compound, mesh).
#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace sinkhole::physics {

struct CompoundChild;

// A plain description; the world builds its own collision shape from it. Capsules and cylinders stand
// along the local Y axis; `height` is the full height, caps included.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Cylinder, ConvexHull, Compound, TriangleMesh };

    Kind kind = Kind::Box;
    glm::vec3 halfExtents{0.5f};
    float radius = 0.5f;
    float height = 1.0f;
    std::vector<glm::vec3> points;  // hull points, or mesh vertices
    std::vector<std::uint32_t> indices;  // mesh triangles, three per triangle
    std::vector<CompoundChild> children;  // compound parts

    static Shape Box(glm::vec3 halfExtents);
    static Shape Sphere(float radius);
    static Shape Capsule(float radius, float height);
    static Shape Cylinder(float radius, float height);
    static Shape ConvexHull(std::vector<glm::vec3> points);
    static Shape Compound(std::vector<CompoundChild> children);
    // Only for static bodies: a mesh is hollow and cannot be given mass.
    static Shape TriangleMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);

    // The shape as seen on an object of this scale. Round shapes take the largest scale of the axes they
    // span, so a sphere stays a sphere; boxes, hulls and meshes scale exactly.
    Shape Scaled(glm::vec3 scale) const;
};

struct CompoundChild {
    Shape shape;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace sinkhole::physics
