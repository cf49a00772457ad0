// PhysicsComponents.cpp: template fields of the physics components and the JSON reader of shapes.
#include "platform/physics/PhysicsComponents.h"

#include <string>
#include <utility>

#include "platform/physics/CharacterMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"

namespace sinkhole {

namespace {

using physics::Shape;

// Turns template JSON into setter calls on the physics components. Each registered field has a
// reader that checks the JSON first and returns false, with the component untouched, when the
// value does not fit. Shapes go through ReadShape, which branches on the kind, gathers fields with
// the helpers here and assigns its result only after all of them passed; a compound calls it again
// for each part. ReadNumber also refuses negative numbers, and its out counts only when it returns
// true.
bool ReadNumber(const Json& json, const char* key, float& out) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_number()) return false;
    out = it->get<float>();
    return out >= 0.0f;
}

// A missing optional key succeeds and leaves out at the caller's default, but a key that is
// present and malformed fails even when optional.
bool ReadVec3(const Json& json, const char* key, glm::vec3& out, bool required = true) {
    auto it = json.find(key);
    if (it == json.end()) return !required;
    return FieldCodec<glm::vec3>::Read(*it, out);
}

// Appends to out and may leave it partly filled on failure, so callers pass a fresh local vector
// and drop it when this returns false. An empty array counts as a failure.
bool ReadPoints(const Json& json, const char* key, std::vector<glm::vec3>& out) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_array() || it->empty()) return false;
    for (const Json& point : *it) {
        glm::vec3 p;
        if (!FieldCodec<glm::vec3>::Read(point, p)) return false;
        out.push_back(p);
    }
    return true;
}

// ReadConstraints ORs these bits together, so names can be combined in any order and repeating one
// changes nothing.
const std::pair<const char*, std::uint8_t> kConstraintNames[] = {
    {"FreezePositionX", physics::kFreezePositionX}, {"FreezePositionY", physics::kFreezePositionY},
    {"FreezePositionZ", physics::kFreezePositionZ}, {"FreezeRotationX", physics::kFreezeRotationX},
    {"FreezeRotationY", physics::kFreezeRotationY}, {"FreezeRotationZ", physics::kFreezeRotationZ},
    {"FreezePosition", physics::kFreezePosition},   {"FreezeRotation", physics::kFreezeRotation},
};

// Starts from no constraints, so an empty array is valid and means none. One unknown name or
// non-string entry rejects the whole array, and out may then hold the bits of the names before it.
bool ReadConstraints(const Json& json, std::uint8_t& out) {
    if (!json.is_array()) return false;
    out = physics::kFreezeNone;
    for (const Json& name : json) {
        if (!name.is_string()) return false;
        bool known = false;
        for (const auto& [text, bits] : kConstraintNames) {
            if (name.get_ref<const std::string&>() == text) {
                out |= bits;
                known = true;
            }
        }
        if (!known) return false;
    }
    return true;
}

// Wraps a setter as a field reader. The setter is copied into the returned function, which can
// therefore outlive this call. Whole JSON numbers pass too, so 2 arrives as 2.0f; the sign is not
// checked here, unlike in ReadNumber.
template <class T, class F>
std::function<bool(T&, const Json&)> Number(F set) {
    return [set](T& c, const Json& j) {
        if (!j.is_number()) return false;
        set(c, j.get<float>());
        return true;
    };
}

// Only JSON true and false pass; 0, 1 and the string "true" are refused.
template <class T, class F>
std::function<bool(T&, const Json&)> Boolean(F set) {
    return [set](T& c, const Json& j) {
        if (!j.is_boolean()) return false;
        set(c, j.get<bool>());
        return true;
    };
}

// A template because Collider and CharacterMover both take a centre; T needs only a SetCenter that
// accepts a vec3.
template <class T>
std::function<bool(T&, const Json&)> Center() {
    return [](T& c, const Json& j) {
        glm::vec3 v;
        if (!FieldCodec<glm::vec3>::Read(j, v)) return false;
        c.SetCenter(v);
        return true;
    };
}

constexpr const char* kShapeExpected =
    "a shape: {\"kind\": \"box\", \"size\": [x, y, z]}, or a sphere, capsule, cylinder, hull, mesh or "
    "compound";

}  // namespace

// Names are matched exactly, so "Box" is an unknown kind and fails. Keys that a kind does not use
// are ignored, which lets a compound part carry its position and rotation beside its shape fields.
bool ReadShape(const Json& json, Shape& out) {
    if (!json.is_object()) return false;
    auto kind = json.find("kind");
    if (kind == json.end() || !kind->is_string()) return false;
    const std::string& name = kind->get_ref<const std::string&>();
    if (name == "box") {
        glm::vec3 size;
        if (!ReadVec3(json, "size", size)) return false;
        // The JSON gives the full size while Box takes half extents: [1, 2, 1] becomes (0.5, 1,
        // 0.5).
        out = Shape::Box(size * 0.5f);
        return true;
    }
    if (name == "sphere") {
        float radius = 0.0f;
        if (!ReadNumber(json, "radius", radius)) return false;
        out = Shape::Sphere(radius);
        return true;
    }
    if (name == "capsule" || name == "cylinder") {
        float radius = 0.0f;
        float height = 0.0f;
        if (!ReadNumber(json, "radius", radius) || !ReadNumber(json, "height", height)) return false;
        out = name == "capsule" ? Shape::Capsule(radius, height) : Shape::Cylinder(radius, height);
        return true;
    }
    if (name == "hull") {
        std::vector<glm::vec3> points;
        if (!ReadPoints(json, "points", points)) return false;
        out = Shape::ConvexHull(std::move(points));
        return true;
    }
    if (name == "mesh") {
        std::vector<glm::vec3> vertices;
        if (!ReadPoints(json, "vertices", vertices)) return false;
        auto indices = json.find("indices");
        // Three indices make one triangle, so 6 indices give two triangles and 7 are refused.
        if (indices == json.end() || !indices->is_array() || indices->empty() || indices->size() % 3 != 0)
            return false;
        std::vector<std::uint32_t> list;
        for (const Json& index : *indices) {
            // The unsigned check turns away -1 and 1.5. The range is compared at full width before
            // the value is narrowed to 32 bits, since 4294967296 would otherwise wrap to vertex 0.
            // With 4 vertices the highest index accepted is 3.
            if (!index.is_number_unsigned() || index.get<std::size_t>() >= vertices.size()) return false;
            list.push_back(index.get<std::uint32_t>());
        }
        out = Shape::TriangleMesh(std::move(vertices), std::move(list));
        return true;
    }
    if (name == "compound") {
        auto parts = json.find("parts");
        if (parts == json.end() || !parts->is_array() || parts->empty()) return false;
        std::vector<physics::CompoundChild> children;
        for (const Json& part : *parts) {
            physics::CompoundChild child;
            glm::vec3 degrees(0.0f);
            // The part is read in full before its kind is looked at, so a nested compound is
            // parsed and then refused, as is a triangle mesh. One bad part fails the whole
            // compound.
            if (!ReadShape(part, child.shape) || child.shape.kind == Shape::Kind::Compound ||
                child.shape.kind == Shape::Kind::TriangleMesh ||
                !ReadVec3(part, "position", child.position, false) ||
                !ReadVec3(part, "rotation", degrees, false)) {
                return false;
            }
            // Without a "rotation" key the degrees are still zero here, which leaves the part
            // unturned.
            child.rotation = Transform::EulerToQuat(degrees);
            children.push_back(std::move(child));
        }
        out = Shape::Compound(std::move(children));
        return true;
    }
    return false;
}

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    // The Collider setters only store their value while there is no body, and Describe reads them
    // all when the body is made, so before the first enable the fields may arrive in any order. On
    // a live body each setter passes its change on at once.
    registry.Register<Collider>("Collider")
        .Custom(
            "shape", kShapeExpected,
            [](Collider& c, const Json& j) {
                Shape shape;
                if (!ReadShape(j, shape)) return false;
                c.SetShape(shape);
                return true;
            },
            false)
        .Custom("center", "an array of 3 numbers", Center<Collider>(), false)
        .Custom("isTrigger", "a boolean", Boolean<Collider>([](Collider& c, bool v) { c.SetTrigger(v); }),
                false)
        .Custom("friction", "a number", Number<Collider>([](Collider& c, float v) { c.SetFriction(v); }),
                false);

    registry.Register<Rigidbody>("Rigidbody")
        .Custom("mass", "a number", Number<Rigidbody>([](Rigidbody& r, float v) { r.SetMass(v); }), false)
        .Custom("drag", "a number", Number<Rigidbody>([](Rigidbody& r, float v) { r.SetDrag(v); }), false)
        .Custom("angularDrag", "a number",
                Number<Rigidbody>([](Rigidbody& r, float v) { r.SetAngularDrag(v); }), false)
        .Custom("isKinematic", "a boolean",
                Boolean<Rigidbody>([](Rigidbody& r, bool v) { r.SetKinematic(v); }), false)
        .Custom("startsAsleep", "a boolean",
                Boolean<Rigidbody>([](Rigidbody& r, bool v) { r.SetStartsAsleep(v); }), false)
        .Custom(
            "constraints", "an array of names such as \"FreezeRotationX\"",
            [](Rigidbody& r, const Json& j) {
                // Read into a local first, so a bad name halfway through the array leaves the
                // body's present constraints alone.
                std::uint8_t freeze = physics::kFreezeNone;
                if (!ReadConstraints(j, freeze)) return false;
                r.SetConstraints(freeze);
                return true;
            },
            false);

    // There is no shape field here: the size comes from the radius and height.
    registry.Register<CharacterMover>("CharacterMover")
        .Custom("radius", "a number",
                Number<CharacterMover>([](CharacterMover& m, float v) { m.SetRadius(v); }), false)
        .Custom("height", "a number",
                Number<CharacterMover>([](CharacterMover& m, float v) { m.SetHeight(v); }), false)
        .Custom("center", "an array of 3 numbers", Center<CharacterMover>(), false);
}

}  // namespace sinkhole
