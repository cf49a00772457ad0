// PropDescription.h: a prop as data: its tier, its look (coloured primitive shapes) and its collider.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "base/config/ItemTier.h"

namespace sinkhole {

class JsonFields;

// One primitive, placed in the prop's own space (origin on the ground at the prop's centre, Y up).
// Cylinders, cones and capsules stand along their local Y; `height` is the full height. A box's
// `size` is its full size. Rotation is in Euler degrees, applied as the engine's transforms apply them.
// JSON: {"kind": "box", "size": [x, y, z], "position": [...], "rotation": [...], "color": "#rrggbb"},
// or "cylinder" / "cone" / "capsule" with "radius" and "height", or "sphere" with "radius". A collider
// entry has no colour and is written exactly as a part of the physics piece's compound shape, so
// {"kind": "compound", "parts": <collider list>} is the prop's Collider shape (a lone unturned entry is
// built as its own shape, centred where it stands: PropFactory).
struct PropShape {
    enum class Kind { Box, Cylinder, Cone, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 size{1.0f};
    float radius = 0.5f;
    float height = 1.0f;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec4 color{1.0f};  // parts only

    // Points on the shape's outline in prop space (corners, rims), enough to bound it closely.
    std::vector<glm::vec3> OutlinePoints() const;
};

// The description a prop template is built from: "parts" are drawn, "collider" shapes (boxes,
// cylinders, spheres, capsules) make one compound body of `mass` tagged `tag`. "tier" is 1 to 3.
struct PropDescription {
    static constexpr float kMaxMass = 100000.0f;  // kilograms; the bus weighs 45
    std::string name;
    ItemTier tier = ItemTier::TIER1;
    std::string tag = "Obstacles";
    float mass = 1.0f;
    glm::vec4 color{1.0f};  // the colour of the sparks when the prop is sold
    std::vector<PropShape> parts;
    std::vector<PropShape> collider;

    // The widest horizontal span of the collider: the diameter of opening a prop needs to drop through.
    float Footprint() const;
    // Axis-aligned bounds of the parts and of the collider, as min and max corners.
    void PartBounds(glm::vec3& min, glm::vec3& max) const;
    void ColliderBounds(glm::vec3& min, glm::vec3& max) const;

    static PropDescription FromJson(const JsonFields& fields);
    // Reads <folder>/<name>.json; problems throw ConfigError naming the file.
    static PropDescription Load(const std::filesystem::path& folder, const std::string& name);
};

}  // namespace sinkhole
