// DormancyTest.cpp: bodies at rest far from anything moving sleep as static ones in Bullet, and nothing that
// reaches them can tell: pushed, struck, given a velocity or inside a trigger, they act as sleeping bodies.
#include <gtest/gtest.h>

#include "PhysicsTestContext.h"
#include "platform/physics/CapsuleMover.h"

namespace sinkhole::physics {
namespace {

using testing::kExit;
using testing::PhysicsTestContext;

// A box made asleep where it stands (as a map's props are).
BodyId AsleepBox(PhysicsWorld& world, glm::vec3 position, glm::vec3 half = glm::vec3(0.5f)) {
    BodyDesc d;
    d.shape = Shape::Box(half);
    d.position = position;
    d.startAsleep = true;
    return world.CreateBody(d);
}

TEST(Dormancy, BodiesMadeAsleepOnTheGroundStayDormantWhereTheyStand) {
    PhysicsTestContext c;
    c.CreateFloor();
    std::vector<BodyId> boxes;
    for (int i = 0; i < 50; ++i)
        boxes.push_back(
            AsleepBox(c.world, glm::vec3(-15.0f + 1.5f * (i % 10), 0.5f, -10.0f + 2.0f * (i / 10))));
    EXPECT_EQ(c.world.DormantCount(), boxes.size());
    c.Simulate(100);
    EXPECT_EQ(c.world.DormantCount(), boxes.size());
    for (BodyId box : boxes) {
        EXPECT_TRUE(c.world.IsSleeping(box));
        EXPECT_NEAR(c.world.Position(box).y, 0.5f, 1e-5f);
    }
    EXPECT_TRUE(c.world.ChangedBodies().empty());
}

TEST(Dormancy, ABodyMadeAsleepInTheAirFallsAndSleepsWhereItLands) {
    PhysicsTestContext c;
    c.CreateFloor();
    const BodyId box = AsleepBox(c.world, glm::vec3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(c.world.DormantCount(), 0u);
    EXPECT_FALSE(c.world.IsSleeping(box));
    c.Simulate(300);
    EXPECT_NEAR(c.world.Position(box).y, 0.5f, 0.02f);
    EXPECT_TRUE(c.world.IsSleeping(box));
    EXPECT_EQ(c.world.DormantCount(), 1u);  // asleep with nothing moving near: dormant after all
}

// A row of boxes at rest and something driven through them, with dormancy on or off: where the boxes end up.
struct Pushed {
    std::vector<glm::vec3> positions;
    std::size_t dormantAtStart = 0;
};

enum class Pusher { Kinematic, StaticMovedByCode };

Pushed PushThroughRow(bool dormancy, Pusher pusher) {
    PhysicsTestContext c;
    c.world.SetDormancy(dormancy);
    c.CreateFloor();
    std::vector<BodyId> row;
    for (int i = 0; i < 6; ++i) row.push_back(AsleepBox(c.world, glm::vec3(0.0f, 0.5f, 4.0f + 3.0f * i)));
    const BodyType type = pusher == Pusher::Kinematic ? BodyType::Kinematic : BodyType::Static;
    const BodyId plough = c.CreateBox(glm::vec3(-0.2f, 0.6f, -4.0f), glm::vec3(1.0f, 0.5f, 0.5f), type);
    Pushed out;
    out.dormantAtStart = c.world.DormantCount();
    for (int step = 0; step < 150; ++step) {
        const glm::vec3 to(-0.2f, 0.6f, -4.0f + 0.1f * static_cast<float>(step + 1));
        if (pusher == Pusher::Kinematic) {
            c.world.MoveKinematic(plough, to, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        } else {
            c.world.SetPose(plough, to, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        c.world.Step();
    }
    c.Simulate(100);
    for (BodyId box : row) out.positions.push_back(c.world.Position(box));
    return out;
}

TEST(Dormancy, WhatIsPushedMovesAsIfItHadOnlyBeenAsleep) {
    for (const Pusher pusher : {Pusher::Kinematic, Pusher::StaticMovedByCode}) {
        SCOPED_TRACE(pusher == Pusher::Kinematic ? "kinematic" : "static moved by code");
        const Pushed dormant = PushThroughRow(true, pusher);
        const Pushed asleep = PushThroughRow(false, pusher);
        EXPECT_EQ(dormant.dormantAtStart, 6u);
        EXPECT_EQ(asleep.dormantAtStart, 0u);
        for (std::size_t i = 0; i < dormant.positions.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_GT(dormant.positions[i].z, 11.0f);  // the plough went 15 units: every box was moved on
            // Bullet's solver order differs when bodies join later, so only nearly the same place.
            EXPECT_NEAR(glm::distance(dormant.positions[i], asleep.positions[i]), 0.0f, 0.25f);
        }
    }
}

TEST(Dormancy, VelocitiesForcesAndWakingReachADormantBody) {
    struct Case {
        const char* name;
        std::function<void(PhysicsWorld&, BodyId)> act;
    };
    const Case cases[] = {
        {"velocity", [](PhysicsWorld& w, BodyId b) { w.SetLinearVelocity(b, glm::vec3(3.0f, 0.0f, 0.0f)); }},
        {"impulse",
         [](PhysicsWorld& w, BodyId b) { w.AddForce(b, glm::vec3(3.0f, 0.0f, 0.0f), ForceMode::Impulse); }},
        {"spin", [](PhysicsWorld& w, BodyId b) { w.SetAngularVelocity(b, glm::vec3(0.0f, 5.0f, 0.0f)); }},
        {"torque",
         [](PhysicsWorld& w, BodyId b) { w.AddTorque(b, glm::vec3(0.0f, 20.0f, 0.0f), ForceMode::Impulse); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsTestContext c;
        c.CreateFloor();
        const BodyId box = AsleepBox(c.world, glm::vec3(0.0f, 0.5f, 0.0f));
        ASSERT_EQ(c.world.DormantCount(), 1u);
        test.act(c.world, box);
        EXPECT_EQ(c.world.DormantCount(), 0u);
        const glm::vec3 before = c.world.Position(box);
        const glm::quat turned = c.world.Rotation(box);
        c.Simulate(10);
        const bool moved = glm::distance(c.world.Position(box), before) > 0.05f ||
                           std::abs(glm::dot(c.world.Rotation(box), turned)) < 0.999f;
        EXPECT_TRUE(moved);
    }
}

TEST(Dormancy, ABodyAsleepInsideATriggerNeverLeavesIt) {
    PhysicsTestContext c;
    c.CreateFloor();
    const BodyId box = c.CreateRestingBox(glm::vec3(0.0f));
    const BodyId trigger = c.CreateTrigger(glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(2.0f));
    c.Simulate(400);
    EXPECT_TRUE(c.world.IsSleeping(box));
    EXPECT_TRUE(c.world.AreTouching(trigger, box));
    EXPECT_EQ(c.listener.Count(kExit), 0);
}

TEST(Dormancy, TheCapsuleCrossesALongGroundBuiltOfTilesUnhindered) {
    PhysicsWorld world;
    BodyDesc ground;
    ground.type = BodyType::Static;
    ground.shape = Shape::Box(glm::vec3(30.0f, 0.5f, 200.0f));
    ground.position = glm::vec3(0.0f, -0.5f, 0.0f);
    world.CreateBody(ground);
    MoverDesc capsule;
    capsule.position = glm::vec3(0.0f, 0.99f, -150.0f);  // its foot a hair into the ground, as the hole's is
    CapsuleMover mover(world, capsule);
    glm::vec3 travelled(0.0f);
    for (int i = 0; i < 300; ++i) {
        travelled += mover.Move(glm::vec3(0.1f, 0.0f, 1.0f)).moved;
        world.Step();
    }
    EXPECT_NEAR(travelled.z, 300.0f, 1e-3f);
    EXPECT_NEAR(travelled.x, 30.0f, 1e-3f);
    // And a box put down anywhere on it comes to rest on its top.
    BodyDesc box;
    box.shape = Shape::Box(glm::vec3(0.3f));
    box.position = glm::vec3(7.9f, 0.5f, 183.7f);
    const BodyId dropped = world.CreateBody(box);
    for (int i = 0; i < 300; ++i) world.Step();
    EXPECT_NEAR(world.Position(dropped).y, 0.3f, 0.02f);
    EXPECT_TRUE(world.IsSleeping(dropped));
}

}  // namespace
}  // namespace sinkhole::physics
