// MeshShape.h: a primitive mesh described by kind and size, the key the mesh library shares meshes by.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "platform/render/MeshData.h"
#include "platform/runtime/FieldCodec.h"

namespace sinkhole::scene {

// Sizes follow render/Primitives.h: a box's `size` is its full size, a plane uses size.x and size.z,
// cylinders, cones and capsules stand along y with a full `height`, a torus uses `radius` (major) and
// `innerRadius` (minor), a ring runs from `innerRadius` to `radius`.
struct MeshShape {
    enum class Kind { Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Torus, Plane, Ring };
    Kind kind = Kind::Box;
    glm::vec3 size{1.0f};
    float radius = 0.5f;
    float height = 1.0f;
    float innerRadius = 0.25f;  // ring's inner edge, torus's tube, rounded box's corner
    int segments = 0;  // 0: the primitive's own default

    bool operator==(const MeshShape&) const = default;
};

const char* KindName(MeshShape::Kind kind);
// {"kind": "box", "size": [x, y, z]}, {"kind": "cylinder", "radius": r, "height": h, "segments": n}, ...
// False (with `error` set) when the JSON is not a shape.
bool ReadMeshShape(const Json& json, MeshShape& out, std::string& error);
Json MeshShapeToJson(const MeshShape& shape);
// The primitive's mesh (render/Primitives.h), centred as the primitive is.
render::MeshData BuildMesh(const MeshShape& shape);

// Colours in templates: "#rrggbb" / "#rrggbbaa" are display colours (converted to linear light),
// [r, g, b] / [r, g, b, a] are linear already. False when it is neither.
bool ReadColour(const Json& json, glm::vec4& out);
float SrgbToLinear(float channel);

}  // namespace sinkhole::scene
