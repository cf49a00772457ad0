// BodyTest.cpp: bodies of the physics world: falling and resting, shapes, forces, drag, freezing, sleep,
// types.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/PhysicsTestContext.h"

namespace sinkhole::physics::testing {
namespace {

// Builds small scenes in a PhysicsTestContext, steps them with Simulate and reads positions,
// velocities and sleep state back from its world. Bodies come from CreateBox or, where mass, drag,
// freezing or shape matter, from a BodyDesc passed to CreateBody. A context is made anew for a
// scene, so no state passes from one run to another. Steps last 0.02 s, which is where the
// expected speeds and distances come from; tolerances cover solver error, while exact comparisons
// are kept for runs that must repeat.
TEST(Bodies, TheSameSceneRunTwiceAgreesExactly) {
    auto run = [] {
        PhysicsTestContext c;
        c.CreateFloor();
        std::vector<BodyId> boxes;
        for (int i = 0; i < 20; ++i) {
            // The small x and z offsets repeat every 4 and 3 boxes, so the column is uneven and
            // topples, giving many contacts whose order could change the result.
            boxes.push_back(c.CreateBox(glm::vec3(0.3f * (i % 4), 0.6f + 1.1f * i, 0.2f * (i % 3))));
        }
        c.Simulate(200);
        std::vector<float> state;
        for (BodyId b : boxes) {
            glm::vec3 p = c.world.Position(b);
            glm::quat q = c.world.Rotation(b);
            state.insert(state.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
        return state;
    };
    std::vector<float> first = run();
    std::vector<float> second = run();
    ASSERT_EQ(first.size(), second.size());
    // The comparison is exact on purpose: a tolerance would hide a dependence on addresses or
    // leftover state until it had grown.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

// The control of whole-run comparisons: bodies come into Bullet again in a shuffled order, each as it was
// (asleep, moving, kinematic); the same seed gives the same run, which differs from the unshuffled one.
TEST(Bodies, AShuffledEntryOrderKeepsEveryBodyAsItWasAndRepeatsForASeed) {
    // Seed 0 stands for the unshuffled order. The shuffle is set before the first body is made, so
    // it covers the whole scene.
    auto run = [](std::uint64_t seed) {
        PhysicsTestContext c;
        c.world.SetDormancy(false);
        c.world.ShuffleEntryOrder(seed);
        c.CreateFloor();
        const BodyId sleeper = c.CreateBox(glm::vec3(-3.0f, 0.5f, 0.0f));
        c.world.Sleep(sleeper);
        const BodyId mover = c.CreateBox(glm::vec3(3.0f, 0.5f, 0.0f));
        c.world.SetLinearVelocity(mover, glm::vec3(0.0f, 0.0f, 2.0f));
        const BodyId carried = c.CreateBox(glm::vec3(0.0f, 3.0f, 0.0f), glm::vec3(0.5f), BodyType::Kinematic);
        std::vector<BodyId> boxes;
        for (int i = 0; i < 12; ++i)
            boxes.push_back(c.CreateBox(glm::vec3(0.3f * (i % 3), 6.0f + 1.1f * i, 0.0f)));
        // One step is enough to show that re-entry lost no state: the sleeper still sleeps, the
        // mover keeps its speed but for a little friction, and the kinematic body has not begun to
        // fall.
        c.Simulate(1);
        EXPECT_TRUE(c.world.IsSleeping(sleeper));
        EXPECT_NEAR(c.world.LinearVelocity(mover).z, 2.0f, 0.1f);
        EXPECT_EQ(c.world.Position(carried), glm::vec3(0.0f, 3.0f, 0.0f));
        // The boxes need time to land on one another, since the order of entry shows in how
        // contacts are solved and not in free fall.
        c.Simulate(150);
        std::vector<float> state;
        for (BodyId b : boxes) {
            const glm::vec3 p = c.world.Position(b);
            state.insert(state.end(), {p.x, p.y, p.z});
        }
        return state;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(0)) << "the order did not change";
}

TEST(Bodies, FallsUnderGravityAtTheFixedStep) {
    PhysicsTestContext c;
    BodyId box = c.CreateBox(glm::vec3(0.0f, 10.0f, 0.0f));
    c.Simulate(50);  // one second
    EXPECT_EQ(c.world.StepCount(), 50u);
    EXPECT_NEAR(c.world.LinearVelocity(box).y, -9.81f, 0.01f);
    // Stepping speed before position falls slightly further than the formula: 9.81 * 0.02 * 0.02 *
    // (1 + ... + 50) is about 5.00 against 4.905. The tolerance of 0.15 covers that gap of 0.1.
    EXPECT_NEAR(c.world.Position(box).y, 10.0f - 0.5f * 9.81f, 0.15f);
}

// One row of the shape table; the name labels the generated test and its failure message.
struct ShapeCase {
    const char* name;
    Shape shape;
    float restingCentre;  // height of the centre above the floor at rest
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, EveryShapeRestsOnTheFloor) {
    PhysicsTestContext c;
    c.CreateFloor();
    BodyDesc d;
    d.shape = GetParam().shape;
    // Starting half a unit above rest makes the body land by collision. The fall takes about 16 of
    // the 120 steps, leaving the rest for settling.
    d.position = glm::vec3(0.0f, GetParam().restingCentre + 0.5f, 0.0f);
    d.freeze = kFreezeRotation;  // keep round shapes from rolling off so the height is exact
    BodyId body = c.world.CreateBody(d);
    c.Simulate(120);
    EXPECT_NEAR(c.world.Position(body).y, GetParam().restingCentre, 0.06f) << GetParam().name;
}

std::vector<glm::vec3> CubePoints(float h) {
    std::vector<glm::vec3> points;
    // The three low bits of i choose the signs of x, y and z, which gives the eight corners: i = 5
    // is (h, -h, h).
    for (int i = 0; i < 8; ++i) points.emplace_back(i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h);
    return points;
}

// The resting height is the distance from the body's origin to its lowest point. Capsule and
// cylinder heights are full heights, caps included, so 1.6 gives 0.8. In the compound the sphere's
// centre is at -0.5 with radius 0.5, so its bottom is at -1 and the origin rests at 1.
INSTANTIATE_TEST_SUITE_P(
    Bodies, ShapeTest,
    ::testing::Values(
        ShapeCase{"box", Shape::Box(glm::vec3(0.5f, 0.25f, 0.5f)), 0.25f},
        ShapeCase{"sphere", Shape::Sphere(0.4f), 0.4f},
        ShapeCase{"capsule", Shape::Capsule(0.3f, 1.6f), 0.8f},
        ShapeCase{"cylinder", Shape::Cylinder(0.5f, 1.0f), 0.5f},
        ShapeCase{"hull", Shape::ConvexHull(CubePoints(0.3f)), 0.3f},
        ShapeCase{"compound",
                  Shape::Compound({CompoundChild{Shape::Box(glm::vec3(0.5f)), glm::vec3(0.0f, 0.5f, 0.0f)},
                                   CompoundChild{Shape::Sphere(0.5f), glm::vec3(0.0f, -0.5f, 0.0f)}}),
                  1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A compound of one part at its origin, unturned, is that part: it tumbles exactly as the plain shape does
// (a compound's mass spreads as its bounding box's would, so it would turn otherwise).
TEST(Bodies, ACompoundOfOnePartInPlaceTumblesExactlyAsThatPart) {
    const Shape parts[] = {Shape::Sphere(0.4f), Shape::Box(glm::vec3(0.5f, 0.2f, 0.3f)),
                           Shape::Cylinder(0.3f, 1.2f)};
    // The tilt and the spin bring the inertia into play, so a different spread of mass would
    // change the path. The pose is sampled every 3 steps for 120 steps, which also catches paths
    // that part and end alike.
    auto tumble = [](const Shape& shape) {
        PhysicsTestContext c;
        c.CreateFloor();
        BodyDesc d;
        d.shape = shape;
        d.position = glm::vec3(0.0f, 1.5f, 0.0f);
        d.rotation = glm::angleAxis(0.6f, glm::normalize(glm::vec3(1.0f, 0.0f, 0.5f)));
        const BodyId body = c.world.CreateBody(d);
        c.world.SetAngularVelocity(body, glm::vec3(2.0f, 1.0f, -3.0f));
        std::vector<float> path;
        for (int i = 0; i < 40; ++i) {
            c.Simulate(3);
            const glm::vec3 p = c.world.Position(body);
            const glm::quat q = c.world.Rotation(body);
            path.insert(path.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
        return path;
    };
    for (const Shape& part : parts) {
        // On failure the trace tells which part was running, as the compared vectors carry no
        // name.
        SCOPED_TRACE(static_cast<int>(part.kind));
        EXPECT_EQ(tumble(Shape::Compound({CompoundChild{part}})), tumble(part));
    }
}

TEST(Bodies, ShapesFollowAnObjectScale) {
    // Three different factors show which axis each dimension follows.
    const glm::vec3 scale(2.0f, 3.0f, 0.5f);
    Shape box = Shape::Box(glm::vec3(0.5f)).Scaled(scale);
    EXPECT_EQ(box.halfExtents, glm::vec3(1.0f, 1.5f, 0.25f));
    EXPECT_FLOAT_EQ(Shape::Sphere(1.0f).Scaled(scale).radius, 3.0f);  // stays round, never smaller
    Shape capsule = Shape::Capsule(0.5f, 2.0f).Scaled(scale);
    // The radius takes the larger of the x and z factors, 0.5 * 2 = 1, and the height takes y, 2 *
    // 3 = 6.
    EXPECT_FLOAT_EQ(capsule.radius, 1.0f);
    EXPECT_FLOAT_EQ(capsule.height, 6.0f);
    // Points are multiplied by the signed scale, (1 * -2, -1 * -3, 2 * -0.5), so a negative scale
    // mirrors the hull.
    Shape hull = Shape::ConvexHull({glm::vec3(1.0f, -1.0f, 2.0f)}).Scaled(-scale);  // mirrored
    EXPECT_EQ(hull.points[0], glm::vec3(-2.0f, 3.0f, -1.0f));
    // A compound passes the scale on twice: to the child's offset and to the child's own shape.
    Shape compound = Shape::Compound({CompoundChild{Shape::Sphere(1.0f), glm::vec3(1.0f)}}).Scaled(scale);
    EXPECT_EQ(compound.children[0].position, scale);
    EXPECT_FLOAT_EQ(compound.children[0].shape.radius, 3.0f);
}

TEST(Bodies, AStaticTriangleMeshHoldsBodies) {
    PhysicsTestContext c;
    BodyDesc ground;
    ground.type = BodyType::Static;
    // Two triangles share the diagonal from corner 0 to corner 2. Both are wound so that their
    // normals point up, towards the falling box.
    ground.shape =
        Shape::TriangleMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
    c.world.CreateBody(ground);
    BodyId box = c.CreateBox(glm::vec3(1.0f, 2.0f, 1.0f));
    c.Simulate(100);
    EXPECT_NEAR(c.world.Position(box).y, 0.5f, 0.05f);

    ground.type = BodyType::Dynamic;  // a mesh cannot be given mass
    EXPECT_EQ(c.world.Type(c.world.CreateBody(ground)), BodyType::Static);
}

// With a step of 0.02 s and mass 2: Force gives 10 / 2 * 0.02 = 0.1, Acceleration leaves out the
// mass for 0.2, Impulse leaves out the time for 5, and VelocityChange leaves out both for 10.
struct ForceCase {
    ForceMode mode;
    float expectedVelocity;  // after one step, from 10 units along x on a body of mass 2
};

class ForceTest : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceTest, ForceModesChangeVelocityAsNamed) {
    PhysicsTestContext c;
    c.world.SetGravity(glm::vec3(0.0f));
    BodyDesc d;
    d.mass = 2.0f;
    BodyId body = c.world.CreateBody(d);
    c.world.AddForce(body, glm::vec3(10.0f, 0.0f, 0.0f), GetParam().mode);
    c.Simulate(1);
    EXPECT_NEAR(c.world.LinearVelocity(body).x, GetParam().expectedVelocity, 1e-4f);
    c.Simulate(1);  // a force lasts one step only
    EXPECT_NEAR(c.world.LinearVelocity(body).x, GetParam().expectedVelocity, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, ForceTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.1f},
                                           ForceCase{ForceMode::Acceleration, 0.2f},
                                           ForceCase{ForceMode::Impulse, 5.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

TEST(Bodies, DragTakesItsShareOfVelocityEachStep) {
    PhysicsTestContext c;
    c.world.SetGravity(glm::vec3(0.0f));
    BodyDesc d;
    d.drag = 2.0f;
    BodyId body = c.world.CreateBody(d);
    c.world.SetLinearVelocity(body, glm::vec3(10.0f, 0.0f, 0.0f));
    c.Simulate(10);
    // Each step multiplies the speed by 1 - 2 * 0.02 = 0.96, so ten steps leave about 6.648.
    // Exponential decay would leave about 6.703, which the tolerance tells apart.
    EXPECT_NEAR(c.world.LinearVelocity(body).x, 10.0f * std::pow(1.0f - 2.0f * 0.02f, 10.0f), 1e-3f);
}

TEST(Bodies, FrozenAxesStayPut) {
    PhysicsTestContext c;
    c.world.SetGravity(glm::vec3(0.0f));
    BodyDesc d;
    d.freeze = kFreezePositionY | kFreezeRotation;
    BodyId body = c.world.CreateBody(d);
    c.world.AddForce(body, glm::vec3(1.0f, 5.0f, 0.0f), ForceMode::VelocityChange);
    c.world.AddTorque(body, glm::vec3(3.0f, 3.0f, 3.0f), ForceMode::VelocityChange);
    c.Simulate(10);
    // The free axis still moves, 1 * 10 * 0.02 = 0.2, so the freeze has not simply stopped the
    // body. A rotation w of 1 means no turn at all.
    EXPECT_GT(c.world.Position(body).x, 0.1f);
    EXPECT_FLOAT_EQ(c.world.Position(body).y, 0.0f);
    EXPECT_FLOAT_EQ(c.world.Rotation(body).w, 1.0f);
}

TEST(Bodies, RestingBodiesSleepAndWakeWhenTouchedByCode) {
    PhysicsTestContext c;
    c.CreateFloor();
    BodyId box = c.CreateRestingBox();
    // It stands clear of the other box and differs in canSleep, so contact between them cannot be
    // what keeps it awake.
    BodyDesc restless;
    restless.canSleep = false;
    restless.position = glm::vec3(3.0f, 0.5f, 0.0f);
    BodyId awake = c.world.CreateBody(restless);
    c.Simulate(150);
    EXPECT_TRUE(c.world.IsSleeping(box));
    EXPECT_FALSE(c.world.IsSleeping(awake));

    c.world.WakeUp(box);
    EXPECT_FALSE(c.world.IsSleeping(box));
    c.world.Sleep(box);
    EXPECT_TRUE(c.world.IsSleeping(box));
    // The push is far weaker than gravity and no step follows: the call itself has to wake the
    // body.
    c.world.AddForce(box, glm::vec3(0.0f, 1.0f, 0.0f), ForceMode::Acceleration);
    EXPECT_FALSE(c.world.IsSleeping(box));
}

TEST(Bodies, AKinematicBodyPushesDynamicOnesAndIsNotPushed) {
    PhysicsTestContext c;
    c.CreateFloor();
    BodyId box = c.CreateRestingBox();
    BodyId pusher = c.CreateBox(glm::vec3(-2.0f, 0.5f, 0.0f), glm::vec3(0.5f), BodyType::Kinematic);
    for (int i = 1; i <= 60; ++i) {
        // The target is set before each step so that the body travels there during it, 0.05 in
        // 0.02 s, and hands that speed to what it meets. It ends with its face at 1.5, so a box of
        // half width 0.5 is pushed to about 2.
        c.world.MoveKinematic(pusher, glm::vec3(-2.0f + 0.05f * i, 0.5f, 0.0f), glm::quat(1, 0, 0, 0));
        c.world.Step();
    }
    EXPECT_FLOAT_EQ(c.world.Position(pusher).x, 1.0f);
    EXPECT_GT(c.world.Position(box).x, 1.8f);
}

TEST(Bodies, AKinematicTriggerTurnedDynamicFallsAndLands) {
    // A money bundle: flown in as a kinematic trigger, then let go to fall under physics.
    PhysicsTestContext c;
    c.CreateFloor();
    BodyDesc d;
    d.type = BodyType::Kinematic;
    d.trigger = true;
    d.position = glm::vec3(0.0f, 3.0f, 0.0f);
    BodyId bundle = c.world.CreateBody(d);
    c.Simulate(20);
    EXPECT_FLOAT_EQ(c.world.Position(bundle).y, 3.0f);
    // Both changes are made on the live body: the type lets it fall, and dropping the trigger flag
    // lets the floor stop it.
    c.world.SetBodyType(bundle, BodyType::Dynamic);
    c.world.SetTrigger(bundle, false);
    c.Simulate(100);
    EXPECT_NEAR(c.world.Position(bundle).y, 0.5f, 0.05f);
}

TEST(Bodies, LayersThatDoNotMeetPassThroughEachOther) {
    PhysicsTestContext c;
    BodyId floor = c.CreateFloor(/*layer=*/2);
    BodyId box = c.CreateRestingBox();
    ASSERT_NEAR(c.world.Position(box).y, 0.5f, 0.02f);
    c.Simulate(100);  // asleep on the floor
    // The box is asleep with a settled contact, so the new rule must wake it and drop that
    // contact. Ten steps of free fall cover about 0.22, taking the centre from 0.5 to about 0.28.
    c.world.SetLayersCollide(0, 2, false);
    c.Simulate(10);
    EXPECT_LT(c.world.Position(box).y, 0.4f);

    c.world.SetLayersCollide(0, 2, true);
    // A layer of its own lets this box sink while layers 0 and 2 collide again, which shows that
    // the rule belongs to the pair of layers.
    BodyId second = c.CreateBox(glm::vec3(5.0f, 0.5f, 0.0f), glm::vec3(0.5f), BodyType::Dynamic, /*layer=*/3);
    c.world.SetLayersCollide(3, 2, false);
    c.Simulate(10);
    EXPECT_LT(c.world.Position(second).y, 0.4f);
    c.world.SetLayer(floor, 4);
    EXPECT_EQ(c.world.Layer(floor), 4);
}

TEST(Bodies, StaleHandlesAreHarmless) {
    PhysicsTestContext c;
    BodyId box = c.CreateBox(glm::vec3(0.0f));
    c.world.DestroyBody(box);
    BodyId reused = c.CreateBox(glm::vec3(1.0f));
    // The slot is used again, yet the old handle is invalid, so a handle must be told apart by
    // more than its index.
    EXPECT_EQ(reused.index, box.index);
    EXPECT_FALSE(c.world.IsValid(box));
    c.world.SetPosition(box, glm::vec3(9.0f));
    // Destroying twice through the stale handle must leave the new owner of the slot in place; the
    // body count of 1 confirms it.
    c.world.DestroyBody(box);
    EXPECT_TRUE(c.world.IsValid(reused));
    EXPECT_EQ(c.world.Position(reused), glm::vec3(1.0f));
    EXPECT_EQ(c.world.BodyCount(), 1u);
}

}  // namespace
}  // namespace sinkhole::physics::testing
