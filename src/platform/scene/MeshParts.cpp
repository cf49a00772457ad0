// MeshParts.cpp: reading part lists from template JSON and merging their primitives into one mesh.
#include "platform/scene/MeshParts.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/Transform.h"

namespace sinkhole::scene {

// Turns template JSON into part lists, and part lists into one mesh. ReadMeshParts checks the
// object with IsMeshParts, then has ReadMeshShape read each entry's primitive and reads the
// optional place, turn, colour and rim from the same object. MergeParts works on the finished
// list: it builds each primitive with BuildMesh and bakes the part's settings into the vertices.
// The functions share no state.
bool IsMeshParts(const Json& json) {
    if (!json.is_object()) return false;
    const auto kind = json.find("kind");
    return kind != json.end() && kind->is_string() && kind->get_ref<const std::string&>() == "parts";
}

// The list is gathered in a local and moved into `out` at the end, so a failed read leaves `out`
// as it was and sets only `error`.
bool ReadMeshParts(const Json& json, MeshParts& out, std::string& error) {
    if (!IsMeshParts(json)) {
        error = "a part list needs \"kind\": \"parts\"";
        return false;
    }
    const auto name = json.find("name");
    if (name == json.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        error = "a part list needs a \"name\"";
        return false;
    }
    const auto parts = json.find("parts");
    if (parts == json.end() || !parts->is_array() || parts->empty()) {
        error = "a part list needs \"parts\": an array of at least one shape";
        return false;
    }
    MeshParts read;
    read.name = name->get<std::string>();
    read.parts.reserve(parts->size());
    for (const Json& entry : *parts) {
        MeshPart part;
        // The shape's keys and the part's own keys sit side by side in one object. ReadMeshShape
        // passes over keys it doesn't know, so "position" or "rim" don't trouble it.
        if (!ReadMeshShape(entry, part.shape, error)) return false;
        const auto position = entry.find("position");
        const auto rotation = entry.find("rotation");
        const auto colour = entry.find("color");
        // A missing field keeps MeshPart's default; only one that is present and malformed fails
        // the list.
        if ((position != entry.end() && !FieldCodec<glm::vec3>::Read(*position, part.position)) ||
            (rotation != entry.end() && !FieldCodec<glm::vec3>::Read(*rotation, part.rotation))) {
            error = "a part's \"position\" and \"rotation\" are 3 numbers each";
            return false;
        }
        if (colour != entry.end() && !ReadColour(*colour, part.colour)) {
            error = "a part's \"color\" is \"#rrggbb\", \"#rrggbbaa\" or an array of 3 or 4 numbers";
            return false;
        }
        const auto rim = entry.find("rim");
        if (rim != entry.end()) {
            if (!rim->is_boolean()) {
                error = "a part's \"rim\" is true or false";
                return false;
            }
            part.rim = rim->get<bool>();
        }
        read.parts.push_back(part);
    }
    out = std::move(read);
    return true;
}

render::MeshData MergeParts(std::span<const MeshPart> parts) {
    render::MeshData merged;
    for (const MeshPart& part : parts) {
        const render::MeshData piece = BuildMesh(part.shape);
        // A pure rotation with no scale in it, so the same matrix serves normals as well as
        // positions.
        const glm::mat3 turn = glm::mat3_cast(Transform::EulerToQuat(part.rotation));
        // Taken before the piece's vertices go in. If 24 vertices are merged already, the piece's
        // index 0 becomes 24.
        const auto base = static_cast<std::uint32_t>(merged.vertices.size());
        merged.vertices.reserve(merged.vertices.size() + piece.vertices.size());
        for (const render::Vertex& v : piece.vertices) {
            // The part's colour multiplies the primitive's own vertex colour, and a part without
            // rim writes 0 whatever the primitive had.
            merged.Add(turn * v.position + part.position, turn * v.normal, v.colour * part.colour,
                       part.rim ? v.rim : 0.0f);
        }
        merged.indices.reserve(merged.indices.size() + piece.indices.size());
        for (const std::uint32_t index : piece.indices) merged.indices.push_back(base + index);
    }
    return merged;
}

}  // namespace sinkhole::scene
