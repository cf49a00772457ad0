// BotSteeringTest.cpp: heading for a goal, driving over it, and detours when the hole makes no way.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "bot/BotSteering.h"

namespace sinkhole {
namespace {

constexpr float kSpeed = 3.2f;

TEST(BotSteering, HeadsStraightForTheGoalAndStopsOnArrival) {
    BotSteering steering(1);
    steering.SetGoal({3.0f, 4.0f}, 1);
    const glm::vec2 stick = steering.Steer({0.0f, 0.0f}, kSpeed, 0.4f, 0.0);
    EXPECT_NEAR(stick.x, 0.6f, 1e-5f);
    EXPECT_NEAR(stick.y, 0.8f, 1e-5f);
    EXPECT_EQ(steering.Steer({3.0f, 3.8f}, kSpeed, 0.4f, 0.1), glm::vec2(0.0f));
}

TEST(BotSteering, OverAGoalThatNeverArrivesItKeepsItsHeading) {
    BotSteering steering(1);
    steering.SetGoal({0.0f, 5.0f}, 1);
    const glm::vec2 ahead = steering.Steer({0.0f, 0.0f}, kSpeed, -1.0f, 0.0);
    // Just past the goal the way back would be downwards; the hole goes on instead.
    EXPECT_EQ(steering.Steer({0.0f, 5.2f}, kSpeed, -1.0f, 0.1), ahead);
}

TEST(BotSteering, NoWayMadeStartsADetourToOneSideThenTheOther) {
    BotSteering steering(3);
    steering.SetGoal({0.0f, 10.0f}, 1);
    const glm::vec2 wall{0.0f, 0.0f};  // the hole stays put: a wall in front
    double now = 0.0;
    glm::vec2 stick = steering.Steer(wall, kSpeed, 0.4f, now);
    for (; now < BotSteering::kCheckSeconds + 0.05; now += 1.0 / 60.0)
        stick = steering.Steer(wall, kSpeed, 0.4f, now);
    ASSERT_EQ(steering.StuckCount(), 1);
    const glm::vec2 first = stick;
    EXPECT_NEAR(glm::length(first), 1.0f, 1e-4f);
    EXPECT_LT(first.y, 0.0f) << "a detour backs off a little";
    EXPECT_GT(std::abs(first.x), 0.5f) << "and goes sideways";
    // Still stuck after the detour and the next check: the other side.
    for (; steering.StuckCount() < 2 && now < 10.0; now += 1.0 / 60.0)
        stick = steering.Steer(wall, kSpeed, 0.4f, now);
    ASSERT_EQ(steering.StuckCount(), 2);
    EXPECT_LT(stick.x * first.x, 0.0f);
    // A new goal starts the count over; making way raises no detour.
    steering.SetGoal({0.0f, -10.0f}, 2);
    EXPECT_EQ(steering.StuckCount(), 0);
    glm::vec2 at{0.0f, 0.0f};
    for (double t = now; t < now + 3.0; t += 1.0 / 60.0) {
        stick = steering.Steer(at, kSpeed, 0.4f, t);
        at += stick * (kSpeed / 60.0f);
    }
    EXPECT_EQ(steering.StuckCount(), 0);
}

}  // namespace
}  // namespace sinkhole
