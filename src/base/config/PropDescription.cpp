// PropDescription.cpp: reads prop descriptions and measures their footprint and bounds.
#include "base/config/PropDescription.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "base/config/ConfigError.h"
#include "base/config/JsonFields.h"
#include "platform/core/DataFile.h"
#include "platform/runtime/Transform.h"

namespace sinkhole {

namespace {

// Turns a prop's JSON description into a PropDescription and measures its shapes. Load checks the
// name, reads the file and passes the root to FromJson, which reads drawn parts and collider
// entries through the same ReadShape. OutlinePoints samples a shape as points in prop space, and
// Footprint and both bounds methods work from those points alone. Their precision on round shapes
// therefore rests on this count: 24 points put one every 15 degrees.
constexpr int kRimPoints = 24;

glm::vec3 ReadVec3(const JsonFields& f, const char* key, glm::vec3 fallback) {
    // Only an absent key takes the fallback; a key that is present with the wrong form is
    // reported.
    if (!f.Has(key)) return fallback;
    const nlohmann::json& value = f.Node().at(key);
    if (!value.is_array() || value.size() != 3) f.Fail(key, "must be a list of three numbers");
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        if (!value[static_cast<std::size_t>(i)].is_number()) f.Fail(key, "must be a list of three numbers");
        out[i] = value[static_cast<std::size_t>(i)].get<float>();
        if (!std::isfinite(out[i])) f.Fail(key, "must hold finite numbers");
    }
    return out;
}

float Positive(const JsonFields& f, const char* key) {
    if (!f.Has(key)) f.Fail(key, "is missing");
    const float value = f.Float(key, 0.0f);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(value > 0.0f)) f.Fail(key, "must be above 0");
    return value;
}

PropShape ReadShape(const JsonFields& f, bool isPart) {
    PropShape shape;
    const std::string kind = f.String("kind", "");
    // A cone is accepted for a drawn part only; in a collider it falls through to the last branch,
    // whose message leaves it out.
    if (kind == "box")
        shape.kind = PropShape::Kind::Box;
    else if (kind == "cylinder")
        shape.kind = PropShape::Kind::Cylinder;
    else if (kind == "cone" && isPart)
        shape.kind = PropShape::Kind::Cone;
    else if (kind == "sphere")
        shape.kind = PropShape::Kind::Sphere;
    else if (kind == "capsule")
        shape.kind = PropShape::Kind::Capsule;
    else
        f.Fail("kind", isPart ? "must be box, cylinder, cone, sphere or capsule"
                              : "must be box, cylinder, sphere or capsule");
    // Fields that the kind does not use keep their defaults: a sphere still carries height 1, so
    // code that reads a shape must look at its kind first.
    if (shape.kind == PropShape::Kind::Box) {
        shape.size = ReadVec3(f, "size", glm::vec3(0.0f));
        if (!(shape.size.x > 0.0f && shape.size.y > 0.0f && shape.size.z > 0.0f))
            f.Fail("size", "must give three sizes above 0");
    } else {
        shape.radius = Positive(f, "radius");
        if (shape.kind != PropShape::Kind::Sphere) shape.height = Positive(f, "height");
        // Equality is allowed and leaves no straight section. Anything shorter would make the half
        // length in OutlinePoints negative and push the caps past each other.
        if (shape.kind == PropShape::Kind::Capsule && shape.height < 2.0f * shape.radius)
            f.Fail("height", "a capsule's full height must be at least its diameter");
    }
    shape.position = ReadVec3(f, "position", glm::vec3(0.0f));
    shape.rotation = ReadVec3(f, "rotation", glm::vec3(0.0f));
    if (isPart) {
        if (!f.Has("color")) f.Fail("color", "is missing");
        shape.color = f.Color("color", shape.color);
    }
    return shape;
}

void Bounds(const std::vector<PropShape>& shapes, glm::vec3& min, glm::vec3& max) {
    // Starting with the corners inverted lets the first point set both. With no shapes they stay
    // inverted, min above max.
    min = glm::vec3(std::numeric_limits<float>::max());
    max = glm::vec3(std::numeric_limits<float>::lowest());
    for (const PropShape& shape : shapes) {
        for (const glm::vec3& p : shape.OutlinePoints()) {
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
    }
}

}  // namespace

std::vector<glm::vec3> PropShape::OutlinePoints() const {
    std::vector<glm::vec3> local;
    auto rim = [&](float y, float r) {
        for (int i = 0; i < kRimPoints; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kRimPoints;
            local.emplace_back(r * std::cos(a), y, r * std::sin(a));
        }
    };
    switch (kind) {
        case Kind::Box: {
            const glm::vec3 h = size * 0.5f;
            // The three low bits of i pick the signs of x, y and z: i = 5 is binary 101 and gives
            // (+x, -y, +z).
            for (int i = 0; i < 8; ++i)
                local.emplace_back((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
            break;
        }
        case Kind::Cylinder:
            rim(-height * 0.5f, radius);
            rim(height * 0.5f, radius);
            break;
        case Kind::Cone:
            rim(-height * 0.5f, radius);
            // The tip is a single point, at the top of the local Y axis.
            local.emplace_back(0.0f, height * 0.5f, 0.0f);
            break;
        case Kind::Sphere:
        case Kind::Capsule: {
            // Distance from the middle to each cap's centre: a capsule of height 2 and radius 0.5
            // gives 0.5, and a sphere gives 0 whatever its height holds.
            const float half = kind == Kind::Sphere ? 0.0f : height * 0.5f - radius;
            // Rims at the widest rings and at the caps' tips; rotated spheres sample three great circles.
            rim(-half, radius);
            rim(half, radius);
            for (int i = 0; i < kRimPoints; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / kRimPoints;
                const float y = radius * std::sin(a);
                const float x = radius * std::cos(a);
                // Upper points shift up and lower ones down, so the circle splits into two caps.
                // With radius 0.5 and half 0.5, the point at 90 degrees lands at y = 1, the
                // capsule's tip.
                local.emplace_back(x, y + (y >= 0.0f ? half : -half), 0.0f);
                local.emplace_back(0.0f, y + (y >= 0.0f ? half : -half), x);
            }
            break;
        }
    }
    // Each point is turned about the shape's own centre before it is moved; the other order would
    // swing the shape around the prop's origin.
    const glm::quat turn = Transform::EulerToQuat(rotation);
    for (glm::vec3& p : local) p = position + turn * p;
    return local;
}

float PropDescription::Footprint() const {
    std::vector<glm::vec3> points;
    for (const PropShape& shape : collider) {
        const auto outline = shape.OutlinePoints();
        points.insert(points.end(), outline.begin(), outline.end());
    }
    // Compares each pair of points across all collider shapes, ignoring Y, and keeps squares until
    // one final root. An upright box 3 wide and 4 deep gives 5, its diagonal. The cost grows with
    // the square of the point count, and a sphere alone adds 96 points.
    float widest = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const float dx = points[i].x - points[j].x;
            const float dz = points[i].z - points[j].z;
            widest = std::max(widest, dx * dx + dz * dz);
        }
    }
    return std::sqrt(widest);
}

void PropDescription::PartBounds(glm::vec3& min, glm::vec3& max) const {
    Bounds(parts, min, max);
}
void PropDescription::ColliderBounds(glm::vec3& min, glm::vec3& max) const {
    Bounds(collider, min, max);
}

PropDescription PropDescription::FromJson(const JsonFields& f) {
    PropDescription prop;
    prop.name = f.String("name", "");
    if (prop.name.empty()) f.Fail("name", "is missing");
    if (!f.Has("tier")) f.Fail("tier", "is missing");
    const int tier = f.Int("tier", 0);
    if (tier < 1 || tier > 3) f.Fail("tier", "must be 1, 2 or 3");
    // The file counts tiers from 1 and the enum values used here from 0, so the range check above
    // must come before this cast.
    prop.tier = static_cast<ItemTier>(tier - 1);
    prop.tag = f.String("tag", prop.tag);
    prop.mass = f.Float("mass", prop.mass);
    if (!(prop.mass > 0.0f && prop.mass <= kMaxMass)) f.Fail("mass", "must be above 0 and at most 100000 kg");
    prop.color = f.Color("color", prop.color);
    for (const JsonFields& part : f.ObjectList("parts")) prop.parts.push_back(ReadShape(part, true));
    for (const JsonFields& shape : f.ObjectList("collider")) prop.collider.push_back(ReadShape(shape, false));
    if (prop.parts.empty()) f.Fail("parts", "a prop needs at least one part to be seen");
    if (prop.collider.empty()) f.Fail("collider", "a prop needs at least one collider shape");
    return prop;
}

PropDescription PropDescription::Load(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path path = folder / (name + ".json");
    const std::string display = path.generic_string();
    if (!IsPlainName(name)) throw ConfigError(display, "", "a prop is named by a plain name, not a path");
    const nlohmann::json root = JsonFields::ReadFile(path, display, folder.parent_path());
    PropDescription prop = FromJson(JsonFields(display, root));
    // Keeps the name inside the description equal to the name it is loaded by.
    if (prop.name != name) throw ConfigError(display, "/name", "must match the file name \"" + name + "\"");
    return prop;
}

}  // namespace sinkhole
