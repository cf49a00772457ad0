// PropFit.h: how wide a body looks from above, so the autopilot knows which props the hole can swallow.
#pragma once

#include <array>

#include <glm/vec3.hpp>

namespace sinkhole {

class Collider;
class GameObject;

namespace physics {
struct Shape;
}

// The widest horizontal span of a shape (outline points of its boxes, cylinders, spheres and capsules,
// turned by their rotations), at unit object scale. Needs no heap.
float ShapeFootprint(const physics::Shape& shape);

// A prop drops through an opening of its footprint; the hole's opening is `Scale` wide. Footprints are
// remembered per prop template, so a look costs only a multiplication once warm.
class PropFit {
public:
    static constexpr float kMargin = 0.05f;  // room left between the prop's span and the opening
    static constexpr int kCachedTemplates = 128;

    // The span of the body on `object` as it stands (its collider and world scale); 0 without a collider.
    // `templateIndex` >= 0 remembers the unit-scale span under that index.
    float Footprint(const GameObject& object, int templateIndex);
    bool Fits(float footprint, float holeScale) const { return footprint + kMargin <= holeScale; }
    // Forgets the remembered spans (another mode's templates share the indices).
    void Clear();

private:
    std::array<float, kCachedTemplates> cached_{};
};

}  // namespace sinkhole
