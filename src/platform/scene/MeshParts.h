// MeshParts.h: one mesh merged from primitive parts, each placed, turned and coloured in its vertices.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/render/MeshData.h"
#include "platform/runtime/FieldCodec.h"
#include "platform/scene/MeshShape.h"

namespace sinkhole::scene {

// A piece of a merged mesh: a primitive at a place and turn of the mesh's own space, in one colour.
struct MeshPart {
    MeshShape shape;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler degrees, as a transform reads them
    glm::vec4 colour{1.0f};  // linear
    bool rim = true;  // false: no rim light, as on the flat markings of the "flat" material

    bool operator==(const MeshPart&) const = default;
};

// The parts of a drawn thing that never move against each other (a prop's pieces, a map's fixed
// decoration), drawn as one instance of one mesh. The name says what it is and keeps lookups short; the
// mesh library shares one mesh between every list of the same parts.
struct MeshParts {
    std::string name;
    std::vector<MeshPart> parts;
};

// {"kind": "parts", "name": "car", "parts": [{"kind": "box", "size": [x, y, z], "position": [x, y, z],
//  "rotation": [x, y, z], "color": "#rrggbb", "rim": false}, ...]}: each part is a shape (MeshShape's form)
// with an optional place, turn, colour (white by default) and whether it takes rim light (it does by
// default).
bool IsMeshParts(const Json& json);
// False (with `error` set) when the JSON is not a part list of at least one part.
bool ReadMeshParts(const Json& json, MeshParts& out, std::string& error);

// The parts' primitives, each moved to its place and turn, in one mesh with the part's colour in its
// vertices.
render::MeshData MergeParts(std::span<const MeshPart> parts);

}  // namespace sinkhole::scene
