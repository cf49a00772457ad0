// PhysicsComponentsTest.cpp: physics components made from templates, and the JSON form of shapes.
#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/World.h"

namespace sinkhole {
namespace {

using physics::Shape;

// One table row: the JSON text and what ReadShape should make of it.
struct ShapeCase {
    const char* json;
    Shape::Kind kind;
    float measure;  // half x extent, radius, or point / part count, by kind
};

// Reduces a shape to one comparable number, reading just the field its kind uses. A new kind needs
// a case here, or it measures 0.
float Measure(const Shape& s) {
    switch (s.kind) {
        case Shape::Kind::Box:
            return s.halfExtents.x;
        case Shape::Kind::Sphere:
        case Shape::Kind::Capsule:
        case Shape::Kind::Cylinder:
            return s.radius;
        case Shape::Kind::ConvexHull:
        case Shape::Kind::TriangleMesh:
            return static_cast<float>(s.points.size());
        case Shape::Kind::Compound:
            return static_cast<float>(s.children.size());
    }
    return 0.0f;
}

// JSON sizes are full extents while Shape keeps halves, so a box of size 2 along x must measure 1.
// For hulls and meshes the points are counted, not the indices, and for compounds the direct
// parts.
TEST(PhysicsTemplates, ShapesReadFromJson) {
    const ShapeCase cases[] = {
        {R"({"kind": "box", "size": [2, 1, 1]})", Shape::Kind::Box, 1.0f},
        {R"({"kind": "sphere", "radius": 0.4})", Shape::Kind::Sphere, 0.4f},
        {R"({"kind": "capsule", "radius": 0.3, "height": 2})", Shape::Kind::Capsule, 0.3f},
        {R"({"kind": "cylinder", "radius": 1.5, "height": 0.2})", Shape::Kind::Cylinder, 1.5f},
        {R"({"kind": "hull", "points": [[0, 0, 0], [1, 0, 0], [0, 1, 0], [0, 0, 1]]})",
         Shape::Kind::ConvexHull, 4.0f},
        {R"({"kind": "mesh", "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "indices": [0, 1, 2]})",
         Shape::Kind::TriangleMesh, 3.0f},
        {R"({"kind": "compound", "parts": [{"kind": "box", "size": [1, 1, 1], "position": [0, 1, 0]},
                                            {"kind": "sphere", "radius": 1, "rotation": [0, 90, 0]}]})",
         Shape::Kind::Compound, 2.0f},
    };
    for (const ShapeCase& c : cases) {
        Shape shape;
        // Fatal on refusal, since the checks below mean nothing for a shape that was not read. The
        // JSON text is printed to tell the rows apart.
        ASSERT_TRUE(ReadShape(Json::parse(c.json), shape)) << c.json;
        EXPECT_EQ(shape.kind, c.kind) << c.json;
        EXPECT_FLOAT_EQ(Measure(shape), c.measure) << c.json;
    }
}

// Every row is valid JSON, so parsing succeeds and the refusal has to come from ReadShape. The
// rows cover a value that is not an object, a missing or unknown kind, missing or out-of-range
// measures, an empty hull, mesh indices that point past the vertices or do not form whole
// triangles, and a compound inside a compound.
TEST(PhysicsTemplates, MalformedShapesAreRefused) {
    const char* cases[] = {
        R"("box")",
        R"({"size": [1, 1, 1]})",
        R"({"kind": "cone", "radius": 1})",
        R"({"kind": "box", "size": [1, 1]})",
        R"({"kind": "sphere", "radius": -1})",
        R"({"kind": "capsule", "radius": 1})",
        R"({"kind": "hull", "points": []})",
        R"({"kind": "mesh", "vertices": [[0, 0, 0]], "indices": [0, 1, 2]})",
        R"({"kind": "mesh", "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "indices": [0, 1]})",
        R"({"kind": "compound", "parts": [{"kind": "compound", "parts": []}]})",
    };
    for (const char* json : cases) {
        Shape shape;
        // Not fatal, so one run reports each row that was wrongly accepted.
        EXPECT_FALSE(ReadShape(Json::parse(json), shape)) << json;
    }
}

TEST(PhysicsTemplates, APropTemplateFallsOntoTheGroundAndABadOneNamesItsFault) {
    World world;
    PhysicsSystem physics(world);
    // Must come before the Parse calls, which look up the component types named in the JSON in
    // this registry.
    RegisterPhysicsComponents(world.Registry());
    // The box is 1 high and centred at -0.5, which puts the ground's top at 0.
    auto ground = Template::Parse(world.Registry(), Json::parse(R"({
        "name": "Ground", "position": [0, -0.5, 0],
        "components": [{"type": "Collider", "shape": {"kind": "box", "size": [40, 1, 40]}}]})"),
                                  "ground.json");
    // The box is 2 high and its centre is raised by 1, so it reaches from the object's origin to 2
    // above it. Frozen rotation keeps it upright as it lands.
    auto prop = Template::Parse(world.Registry(), Json::parse(R"({
        "name": "Crate", "tag": "Obstacles", "layer": 3,
        "components": [
            {"type": "Collider", "shape": {"kind": "box", "size": [1, 2, 1]}, "center": [0, 1, 0]},
            {"type": "Rigidbody", "mass": 4, "drag": 0.1, "constraints": ["FreezeRotation"]}]})"),
                                "crate.json");
    world.Instantiate(*ground);
    // The pose given here starts the crate's underside 3 above the ground, and the 120 steps below
    // give it time to fall and settle.
    GameObject& crate = world.Instantiate(*prop, glm::vec3(0.0f, 3.0f, 0.0f), glm::quat(1, 0, 0, 0));
    for (int i = 0; i < 120; ++i) world.FixedStep(physics::PhysicsWorld::kStepSeconds);

    // The centre lifts the box so the object's origin ends on the ground.
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.0f, 0.03f);
    const Rigidbody& body = *crate.GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(body.Mass(), 4.0f);
    EXPECT_EQ(body.Constraints(), physics::kFreezeRotation);
    // Tag and layer are read from the physics world through the body's id, which shows that the
    // template's values got as far as the body and not just the object.
    physics::BodyId id = crate.GetComponent<Collider>()->Body();
    EXPECT_EQ(physics.Physics().Tag(id), "Obstacles");
    EXPECT_EQ(physics.Physics().Layer(id), 3);

    // Only Parse is inside the try, so the bad constraint has to be found while parsing, before
    // anything is instantiated.
    try {
        Template::Parse(world.Registry(), Json::parse(R"({"name": "Bad", "components": [
            {"type": "Rigidbody", "constraints": ["FreezeEverything"]}]})"),
                        "bad.json");
        // Reached only when nothing was thrown; without it an accepted constraint would let the
        // test pass unnoticed.
        FAIL() << "a bad constraint was accepted";
    } catch (const TemplateError& error) {
        // The last argument of Parse is the name that errors report; the JSON itself comes from
        // the string.
        EXPECT_EQ(error.File(), "bad.json");
        // The path leads to the fault: first entry of components, then its constraints. Searching
        // for a substring leaves the rest of the message free to change.
        EXPECT_NE(std::string(error.what()).find("/components/0/constraints"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace sinkhole
