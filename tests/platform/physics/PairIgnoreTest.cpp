// PairIgnoreTest.cpp: ignoring the collisions of one pair: a set, acting at once, forgotten when a body
// leaves.
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestContext.h"

namespace sinkhole::physics::testing {
namespace {

struct RestingBox : PhysicsTestContext {
    RestingBox() {
        floor = CreateFloor();
        box = CreateRestingBox();
    }
    // Steps until the box has dropped a little below its resting height; -1 when it never does.
    int StepsUntilFalling(int limit) {
        for (int i = 1; i <= limit; ++i) {
            world.Step();
            if (world.Position(box).y < 0.45f) return i;
        }
        return -1;
    }
    BodyId floor;
    BodyId box;
};

TEST(PairIgnore, ARestingBoxFallsAtOnceWhenIgnoredAndStopsWhenRestored) {
    RestingBox c;
    ASSERT_NEAR(c.world.Position(c.box).y, 0.5f, 0.02f);
    c.Simulate(100);
    ASSERT_TRUE(c.world.IsSleeping(c.box));

    c.world.SetPairIgnored(c.box, c.floor, true);
    EXPECT_FALSE(c.world.IsSleeping(c.box));
    int steps = c.StepsUntilFalling(10);
    EXPECT_GT(steps, 0);

    c.world.SetPairIgnored(c.box, c.floor, false);
    c.Simulate(40);
    EXPECT_NEAR(c.world.LinearVelocity(c.box).y, 0.0f, 0.05f);
    EXPECT_GT(c.world.Position(c.box).y, 0.2f);  // held by the floor again, not fallen through
}

// Ignoring n times then restoring once must always leave the pair colliding.
class IgnoreRepeatTest : public ::testing::TestWithParam<int> {};

TEST_P(IgnoreRepeatTest, OneRestoreRestoresAnyNumberOfIgnores) {
    RestingBox c;
    for (int i = 0; i < GetParam(); ++i) c.world.SetPairIgnored(c.box, c.floor, true);
    EXPECT_EQ(c.world.IgnoredPairCount(), 1u);
    c.world.SetPairIgnored(c.box, c.floor, false);
    EXPECT_FALSE(c.world.IsPairIgnored(c.box, c.floor));
    EXPECT_EQ(c.StepsUntilFalling(60), -1);
}

INSTANTIATE_TEST_SUITE_P(PairIgnore, IgnoreRepeatTest, ::testing::Values(1, 2, 3));

TEST(PairIgnore, RestoringAPairNeverIgnoredChangesNothing) {
    RestingBox c;
    c.world.SetPairIgnored(c.box, c.floor, false);
    c.world.SetPairIgnored(c.floor, c.box, true);
    c.world.SetPairIgnored(c.box, c.floor, false);  // either order names the same pair
    EXPECT_EQ(c.world.IgnoredPairCount(), 0u);
    EXPECT_EQ(c.StepsUntilFalling(60), -1);
}

TEST(PairIgnore, AnIgnoredPairSwitchedToAnotherSurfaceRestsOnIt) {
    // What the hole does: the prop stops seeing the ground and starts seeing a lower rim slab.
    PhysicsTestContext c;
    BodyId ground = c.CreateFloor();
    BodyId rim = c.CreateBox(glm::vec3(0.0f, -2.0f, 0.0f), glm::vec3(3.0f, 0.5f, 3.0f), BodyType::Static);
    BodyId prop = c.CreateBox(glm::vec3(0.0f, 0.5f, 0.0f));
    c.world.SetPairIgnored(prop, rim, true);  // the rim overlaps nothing yet, but is ignored from the start
    c.Simulate(30);
    ASSERT_NEAR(c.world.Position(prop).y, 0.5f, 0.02f);
    c.world.SetPairIgnored(prop, ground, true);
    c.world.SetPairIgnored(prop, rim, false);
    c.Simulate(80);
    EXPECT_NEAR(c.world.Position(prop).y, -1.0f, 0.05f);
}

enum class Leave { Destroy, Disable };

class LeaveDropsIgnoresTest : public ::testing::TestWithParam<Leave> {};

TEST_P(LeaveDropsIgnoresTest, ABodyBackFromThePoolIsNotIgnoredAnyMore) {
    RestingBox c;
    c.world.SetPairIgnored(c.box, c.floor, true);
    c.Simulate(2);
    BodyId spawned = c.box;
    if (GetParam() == Leave::Disable) {
        c.world.SetEnabled(c.box, false);
        c.world.SetPose(c.box, glm::vec3(0.0f, 0.5f, 0.0f), glm::quat(1, 0, 0, 0));
        c.world.SetLinearVelocity(c.box, glm::vec3(0.0f));
        c.world.SetEnabled(c.box, true);
    } else {
        c.world.DestroyBody(c.box);
        spawned = c.CreateBox(glm::vec3(0.0f, 0.5f, 0.0f));
        EXPECT_EQ(spawned.index, c.box.index);  // the slot is reused
    }
    EXPECT_EQ(c.world.IgnoredPairCount(), 0u);
    EXPECT_FALSE(c.world.IsPairIgnored(spawned, c.floor));
    c.box = spawned;
    EXPECT_EQ(c.StepsUntilFalling(60), -1);
}

INSTANTIATE_TEST_SUITE_P(PairIgnore, LeaveDropsIgnoresTest,
                         ::testing::Values(Leave::Destroy, Leave::Disable));

TEST(PairIgnore, IgnoringKeepsOtherContactsOfTheBody) {
    // A box resting on another: ignoring the lower box and the floor must not drop the upper box.
    PhysicsTestContext c;
    BodyId floor = c.CreateFloor();
    BodyId lower = c.CreateBox(glm::vec3(0.0f, 0.5f, 0.0f));
    BodyId upper = c.CreateBox(glm::vec3(0.0f, 1.5f, 0.0f));
    BodyId other = c.CreateBox(glm::vec3(3.0f, 0.5f, 0.0f));
    c.Simulate(150);
    c.world.SetPairIgnored(lower, upper, true);
    c.world.SetPairIgnored(lower, upper, false);
    c.world.SetPairIgnored(other, floor, true);
    c.Simulate(60);
    EXPECT_NEAR(c.world.Position(upper).y, 1.5f, 0.05f);
    EXPECT_NEAR(c.world.Position(lower).y, 0.5f, 0.05f);
    EXPECT_LT(c.world.Position(other).y, -1.0f);
}

}  // namespace
}  // namespace sinkhole::physics::testing
