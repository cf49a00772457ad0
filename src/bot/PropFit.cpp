// PropFit.cpp: outline points of collision shapes and their widest horizontal span.
#include "bot/PropFit.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/Shape.h"
#include "platform/runtime/GameObject.h"

namespace sinkhole {
namespace {

// Measures how wide a body is from above by turning its shape into points on the ground plane and
// taking the largest distance between two of them. ShapeFootprint collects the points through
// AddShape, which calls itself for compound shapes; PropFit::Footprint keeps that result per
// template and applies the object's world scale afterwards. The points live in a fixed array, and
// Add ignores those past its end.
constexpr int kMaxPoints = 512;
// An even number puts each rim point opposite another, so a level circle of radius 1 measures its
// full diameter of 2.
constexpr int kRimPoints = 12;

struct Outline {
    std::array<glm::vec2, kMaxPoints> points;
    int count = 0;
    void Add(glm::vec3 p) {
        if (count < kMaxPoints) points[static_cast<std::size_t>(count++)] = {p.x, p.z};
    }
};

void AddRim(Outline& out, glm::vec3 centre, glm::quat rotation, float radius, float y) {
    for (int i = 0; i < kRimPoints; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kRimPoints;
        out.Add(centre + rotation * glm::vec3(radius * std::cos(a), y, radius * std::sin(a)));
    }
}

void AddShape(Outline& out, const physics::Shape& shape, glm::vec3 at, glm::quat rotation) {
    using Kind = physics::Shape::Kind;
    switch (shape.kind) {
        case Kind::Box:
            for (int i = 0; i < 8; ++i) {
                // The three low bits of i pick the signs of x, y and z: 5 is binary 101 and gives
                // (+1, -1, +1).
                const glm::vec3 corner((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f,
                                       (i & 4) ? 1.0f : -1.0f);
                out.Add(at + rotation * (corner * shape.halfExtents));
            }
            break;
        case Kind::Sphere:
            AddRim(out, at, glm::quat(1, 0, 0, 0), shape.radius, 0.0f);
            break;
        case Kind::Capsule:
        case Kind::Cylinder: {
            // A capsule is bounded by the cylinder of its full height.
            const float half = std::max(0.0f, shape.height * 0.5f);
            AddRim(out, at, rotation, shape.radius, -half);
            AddRim(out, at, rotation, shape.radius, half);
            break;
        }
        case Kind::ConvexHull:
        case Kind::TriangleMesh:
            for (const glm::vec3& p : shape.points) out.Add(at + rotation * p);
            break;
        case Kind::Compound:
            // A child's offset is turned by its parent's rotation before it is added, and the
            // rotations are multiplied parent first, so compounds inside compounds land in the
            // right place.
            for (const physics::CompoundChild& child : shape.children)
                AddShape(out, child.shape, at + rotation * child.position, rotation * child.rotation);
            break;
    }
}

}  // namespace

float ShapeFootprint(const physics::Shape& shape) {
    Outline outline;
    AddShape(outline, shape, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    float widest = 0.0f;
    for (int i = 0; i < outline.count; ++i) {
        // Visits each pair once, up to 130,816 pairs for 512 points, which is why the result is
        // worth remembering.
        for (int j = i + 1; j < outline.count; ++j) {
            const glm::vec2 d =
                outline.points[static_cast<std::size_t>(i)] - outline.points[static_cast<std::size_t>(j)];
            // Squared lengths are enough to find the widest pair, leaving a single square root for
            // the end.
            widest = std::max(widest, d.x * d.x + d.y * d.y);
        }
    }
    return std::sqrt(widest);
}

float PropFit::Footprint(const GameObject& object, int templateIndex) {
    const Collider* collider = object.GetComponent<Collider>();
    if (collider == nullptr) return 0.0f;
    float unit = 0.0f;
    const bool cacheable = templateIndex >= 0 && templateIndex < kCachedTemplates;
    // Zero marks an empty slot, so a span of zero is measured again at each call.
    if (cacheable && cached_[static_cast<std::size_t>(templateIndex)] > 0.0f) {
        unit = cached_[static_cast<std::size_t>(templateIndex)];
    } else {
        unit = ShapeFootprint(collider->GetShape());
        if (cacheable) cached_[static_cast<std::size_t>(templateIndex)] = unit;
    }
    const glm::vec3 scale = object.GetTransform().LossyScale();
    // A mirrored object has a negative scale, hence the absolute values. A unit span of 2 under x
    // scale 1.5 and z scale -3 gives 6.
    return unit * std::max(std::abs(scale.x), std::abs(scale.z));
}

void PropFit::Clear() {
    cached_.fill(0.0f);
}

}  // namespace sinkhole
