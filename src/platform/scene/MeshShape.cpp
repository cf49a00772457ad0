// MeshShape.cpp: reading primitive shapes and colours from template JSON, and a shape's mesh.
#include "platform/scene/MeshShape.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/core/HexColour.h"
#include "platform/render/Primitives.h"

namespace sinkhole::scene {

namespace {
// Converts primitive shapes to and from template JSON, builds their meshes and reads colours into
// linear light. This table pairs each JSON name with its kind and serves both directions:
// ReadMeshShape searches it by name, KindName by kind. ReadMeshShape fills a MeshShape, from which
// BuildMesh picks the fields its kind needs, and MeshShapeToJson writes those fields back under
// the same keys. A new kind needs an entry here and a case in both switches.
constexpr std::array<std::pair<const char*, MeshShape::Kind>, 9> kKinds{{
    {"box", MeshShape::Kind::Box},
    {"roundedBox", MeshShape::Kind::RoundedBox},
    {"cylinder", MeshShape::Kind::Cylinder},
    {"cone", MeshShape::Kind::Cone},
    {"sphere", MeshShape::Kind::Sphere},
    {"capsule", MeshShape::Kind::Capsule},
    {"torus", MeshShape::Kind::Torus},
    {"plane", MeshShape::Kind::Plane},
    {"ring", MeshShape::Kind::Ring},
}};

// A missing key is a success that leaves `out` at its default, so calls can be chained. Asking for
// "not above 0" rather than "0 or below" also turns away NaN, and the last test turns away
// infinity.
bool ReadPositive(const Json& json, const char* key, float& out, std::string& error) {
    if (!json.contains(key)) return true;
    const Json& value = json[key];
    if (!value.is_number() || !(value.get<float>() > 0.0f) || !std::isfinite(value.get<float>())) {
        error = std::string("\"") + key + "\" must be a number above 0";
        return false;
    }
    out = value.get<float>();
    return true;
}

}  // namespace

const char* KindName(MeshShape::Kind kind) {
    for (const auto& [name, value] : kKinds) {
        if (value == kind) return name;
    }
    // Reached only by a value outside the table; BuildMesh falls back to a box as well.
    return "box";
}

bool ReadMeshShape(const Json& json, MeshShape& out, std::string& error) {
    if (!json.is_object() || !json.contains("kind") || !json["kind"].is_string()) {
        error = "a shape needs a \"kind\"";
        return false;
    }
    // Starts from the defaults, not from what `out` held: {"kind": "cylinder", "radius": 2} gives
    // radius 2, height 1 and segments 0. `out` is written only when everything has been read.
    MeshShape shape;
    const std::string kind = json["kind"].get<std::string>();
    bool known = false;
    for (const auto& [name, value] : kKinds) {
        if (kind == name) {
            shape.kind = value;
            known = true;
        }
    }
    if (!known) {
        error = "unknown shape kind \"" + kind + "\"";
        return false;
    }
    if (json.contains("size")) {
        glm::vec3 size;
        // Zero is allowed here, unlike for the radii and the height: a plane ignores y, so [10, 0,
        // 10] reads as a plane of 10 by 10.
        if (!FieldCodec<glm::vec3>::Read(json["size"], size) || size.x < 0.0f || size.y < 0.0f ||
            size.z < 0.0f) {
            error = "\"size\" must be 3 numbers, none below 0";
            return false;
        }
        shape.size = size;
    }
    // These are checked whatever the kind, so a bad "height" fails even a sphere, which has no use
    // for it.
    if (!ReadPositive(json, "radius", shape.radius, error) ||
        !ReadPositive(json, "height", shape.height, error) ||
        !ReadPositive(json, "innerRadius", shape.innerRadius, error)) {
        return false;
    }
    if (json.contains("segments")) {
        // The default of 0 can't be written out in JSON; leaving the key out is how a template
        // asks for it.
        if (!json["segments"].is_number_integer() || json["segments"].get<int>() < 3) {
            error = "\"segments\" must be a whole number of at least 3";
            return false;
        }
        shape.segments = json["segments"].get<int>();
    }
    out = shape;
    return true;
}

// Writes only the size fields the kind uses. A sphere whose unused height is 3 reads back with
// height 1: it builds the same mesh but no longer compares equal to the first shape.
Json MeshShapeToJson(const MeshShape& shape) {
    Json json{{"kind", KindName(shape.kind)}};
    switch (shape.kind) {
        case MeshShape::Kind::Box:
        case MeshShape::Kind::Plane:
            json["size"] = {shape.size.x, shape.size.y, shape.size.z};
            break;
        case MeshShape::Kind::RoundedBox:
            json["size"] = {shape.size.x, shape.size.y, shape.size.z};
            json["innerRadius"] = shape.innerRadius;
            break;
        case MeshShape::Kind::Sphere:
            json["radius"] = shape.radius;
            break;
        case MeshShape::Kind::Torus:
        case MeshShape::Kind::Ring:
            json["radius"] = shape.radius;
            json["innerRadius"] = shape.innerRadius;
            break;
        // Cylinder, cone and capsule. A new kind without a case of its own would also land here
        // and lose its other fields.
        default:
            json["radius"] = shape.radius;
            json["height"] = shape.height;
            break;
    }
    // Left out at 0, because ReadMeshShape refuses anything below 3.
    if (shape.segments != 0) json["segments"] = shape.segments;
    return json;
}

render::MeshData BuildMesh(const MeshShape& s) {
    namespace p = render::primitives;
    // At 0 the calls below leave the argument out, so the primitive's own default applies. Box,
    // rounded box and plane take no segments.
    const int n = s.segments;
    switch (s.kind) {
        case MeshShape::Kind::Box:
            return p::Box(s.size);
        case MeshShape::Kind::RoundedBox:
            return p::RoundedBox(s.size, s.innerRadius);
        case MeshShape::Kind::Cylinder:
            return n > 0 ? p::Cylinder(s.radius, s.height, n) : p::Cylinder(s.radius, s.height);
        case MeshShape::Kind::Cone:
            return n > 0 ? p::Cone(s.radius, s.height, n) : p::Cone(s.radius, s.height);
        case MeshShape::Kind::Sphere:
            return n > 0 ? p::Sphere(s.radius, n) : p::Sphere(s.radius);
        case MeshShape::Kind::Capsule:
            return n > 0 ? p::Capsule(s.radius, s.height, n) : p::Capsule(s.radius, s.height);
        case MeshShape::Kind::Torus:
            return n > 0 ? p::Torus(s.radius, s.innerRadius, n) : p::Torus(s.radius, s.innerRadius);
        case MeshShape::Kind::Plane:
            return p::Plane(s.size.x, s.size.z);
        case MeshShape::Kind::Ring:
            // A ring takes its inner radius first, the reverse of the torus above.
            return n > 0 ? p::Ring(s.innerRadius, s.radius, n) : p::Ring(s.innerRadius, s.radius);
    }
    return p::Box(s.size);
}

float SrgbToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

bool ReadColour(const Json& json, glm::vec4& out) {
    if (json.is_string()) {
        glm::vec4 display;
        if (!ParseHexColour(json.get_ref<const std::string&>(), display)) return false;
        // Alpha is coverage, not light, so it passes through unconverted.
        out = {SrgbToLinear(display.r), SrgbToLinear(display.g), SrgbToLinear(display.b), display.a};
        return true;
    }
    if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
        // Three numbers leave alpha at 1. The values aren't clamped, so channels above 1 come
        // through, and `out` stays untouched if an element isn't a number.
        glm::vec4 colour{1.0f};
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (!json[i].is_number()) return false;
            colour[static_cast<int>(i)] = json[i].get<float>();
        }
        out = colour;
        return true;
    }
    return false;
}

}  // namespace sinkhole::scene
