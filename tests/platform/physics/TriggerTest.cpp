// TriggerTest.cpp: trigger enter and exit, once per pair, and bodies leaving the world without an exit.
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestContext.h"

namespace sinkhole::physics::testing {
namespace {

// A box sliding along the floor with gravity off passes through a trigger standing on the floor.
struct Crossing : PhysicsTestContext {
    Crossing() {
        world.SetGravity(glm::vec3(0.0f));
        trigger = CreateTrigger(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(1.0f));
        box = CreateBox(glm::vec3(-4.0f, 1.0f, 0.0f), glm::vec3(0.25f));
        world.SetLinearVelocity(box, glm::vec3(5.0f, 0.0f, 0.0f));
    }
    BodyId trigger;
    BodyId box;
};

TEST(Triggers, BodyCrossingATriggerEntersAndExitsOnce) {
    Crossing c;
    c.Simulate(30);  // 0.5 s at 5 units/s: halfway through
    EXPECT_EQ(c.listener.Count(kEnter, c.trigger, c.box), 1);
    EXPECT_EQ(c.listener.Count(kExit, c.trigger, c.box), 0);
    EXPECT_TRUE(c.world.AreTouching(c.trigger, c.box));
    c.Simulate(60);
    EXPECT_EQ(c.listener.Count(kEnter, c.trigger, c.box), 1);
    EXPECT_EQ(c.listener.Count(kExit, c.trigger, c.box), 1);
    ASSERT_EQ(c.listener.events.size(), 2u);
    // The trigger is reported first.
    EXPECT_EQ(c.listener.events[0].a, c.trigger);
}

TEST(Triggers, ResolvesNoContactAndSeesMovingBodiesOnly) {
    PhysicsTestContext c;
    c.CreateFloor();
    BodyId staticTrigger = c.CreateTrigger(glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(2.0f));
    BodyId box = c.CreateBox(glm::vec3(0.0f, 3.0f, 0.0f));
    c.Simulate(80);
    // The box falls through the trigger onto the floor; the floor (static) never meets the static trigger.
    EXPECT_NEAR(c.world.Position(box).y, 0.5f, 0.05f);
    EXPECT_TRUE(c.listener.Contains(kEnter, staticTrigger, box));
    EXPECT_EQ(c.listener.events.size(), 1u);
}

enum class Leave { Destroy, Disable };

class LeavingTest : public ::testing::TestWithParam<Leave> {};

TEST_P(LeavingTest, ABodyLeavingTheWorldInsideATriggerSendsNoExit) {
    Crossing c;
    c.Simulate(40);
    ASSERT_TRUE(c.listener.Contains(kEnter, c.trigger, c.box));
    if (GetParam() == Leave::Destroy) {
        c.world.DestroyBody(c.box);
    } else {
        c.world.SetEnabled(c.box, false);
    }
    c.Simulate(60);
    EXPECT_EQ(c.listener.Count(kExit), 0);
    EXPECT_FALSE(c.world.AreTouching(c.trigger, c.box));
}

INSTANTIATE_TEST_SUITE_P(Triggers, LeavingTest, ::testing::Values(Leave::Destroy, Leave::Disable));

TEST(Triggers, ReenabledInsideATriggerEntersAgain) {
    Crossing c;
    c.Simulate(35);
    c.world.SetEnabled(c.box, false);
    c.world.SetLinearVelocity(c.box, glm::vec3(0.0f));
    c.Simulate(5);
    c.world.SetEnabled(c.box, true);
    c.world.SetLinearVelocity(c.box, glm::vec3(0.0f));
    c.Simulate(5);
    EXPECT_EQ(c.listener.Count(kEnter, c.trigger, c.box), 2);
    EXPECT_EQ(c.listener.Count(kExit), 0);
}

TEST(Triggers, DestroyingBodiesFromInsideACallbackIsSafe) {
    PhysicsTestContext c;
    c.world.SetGravity(glm::vec3(0.0f));
    BodyId trigger = c.CreateTrigger(glm::vec3(0.0f), glm::vec3(2.0f));
    // Three boxes already inside: all three enter in the same step.
    BodyId a = c.CreateBox(glm::vec3(-1.0f, 0.0f, 0.0f), glm::vec3(0.2f));
    BodyId b = c.CreateBox(glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(0.2f));
    BodyId d = c.CreateBox(glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.2f));
    // The first event destroys its own body and the last box, then makes a body that may take a freed slot.
    c.listener.then = [&](RecordingListener::Kind, BodyId, BodyId other) {
        if (other == a) {
            c.world.DestroyBody(a);
            c.world.DestroyBody(d);
            c.CreateBox(glm::vec3(5.0f), glm::vec3(0.2f));  // may reuse a freed slot
        }
    };
    c.Simulate(3);
    EXPECT_TRUE(c.listener.Contains(kEnter, trigger, a));
    EXPECT_TRUE(c.listener.Contains(kEnter, trigger, b));
    EXPECT_FALSE(c.listener.Contains(kEnter, trigger, d));
    EXPECT_EQ(c.listener.events.size(), 2u);
    c.world.DestroyBody(trigger);
    c.Simulate(3);
    EXPECT_EQ(c.listener.Count(kExit), 0);
}

TEST(Triggers, KinematicTriggerSweepingOverRestingBoxesSeesEachOnce) {
    PhysicsTestContext c;
    BodyId floor = c.CreateFloor();
    std::vector<BodyId> boxes;
    for (int i = 0; i < 3; ++i) boxes.push_back(c.CreateBox(glm::vec3(2.0f * i, 0.5f, 0.0f)));
    c.Simulate(150);  // settle and sleep
    BodyId mouth = c.CreateTrigger(glm::vec3(-3.0f, 0.5f, 0.0f), glm::vec3(0.6f), BodyType::Kinematic);
    for (int step = 0; step < 200; ++step) {
        c.world.MoveKinematic(mouth, glm::vec3(-3.0f + 0.05f * step, 0.5f, 0.0f), glm::quat(1, 0, 0, 0));
        c.world.Step();
    }
    for (BodyId box : boxes) {
        EXPECT_EQ(c.listener.Count(kEnter, mouth, box), 1);
        EXPECT_EQ(c.listener.Count(kExit, mouth, box), 1);
        EXPECT_NEAR(c.world.Position(box).y, 0.5f, 0.05f);  // a trigger pushes nothing
    }
    // A moving trigger also meets static bodies it dips into; layers decide whether it should.
    EXPECT_EQ(c.listener.Count(kEnter, mouth, floor), 1);
    EXPECT_EQ(c.listener.events.size(), 7u);
}

TEST(Triggers, AStaticTriggerPlacedByCodeFindsSleepingBodiesAndLeavesThem) {
    PhysicsTestContext c;
    c.CreateFloor();
    BodyId box = c.CreateRestingBox();
    c.Simulate(150);
    ASSERT_TRUE(c.world.IsSleeping(box));
    BodyId pad = c.CreateTrigger(glm::vec3(5.0f, 0.5f, 0.0f), glm::vec3(0.6f, 0.4f, 0.6f));
    c.Simulate(2);
    c.world.SetPosition(pad, glm::vec3(0.0f, 0.5f, 0.0f));
    c.Simulate(2);
    EXPECT_EQ(c.listener.Count(kEnter, pad, box), 1);
    c.Simulate(150);  // the box sleeps again inside the pad: still inside
    c.world.SetPosition(pad, glm::vec3(0.0f, 0.5f, 5.0f));
    c.Simulate(2);
    EXPECT_EQ(c.listener.Count(kExit, pad, box), 1);
    EXPECT_EQ(c.listener.events.size(), 2u);
}

}  // namespace
}  // namespace sinkhole::physics::testing
