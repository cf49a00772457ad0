// EffectsTest.cpp: the jump arc, the fading shake and the punch, through a plain 3-vector.
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"

namespace sinkhole::tween {
namespace {

// Runs the jump, shake and punch effects on one vector and samples it frame by frame. The effects
// reach the vector only through a getter and a setter, so the tests read results straight from the
// shared point. Whatever the point holds when an effect begins is its start, so tests that loop
// over cases reset it first. The effects last 1 s, which is 50 steps.
class EffectsTest : public TweenFixture {
protected:
    Vec3Getter Get() {
        return [this] { return point; };
    }
    Vec3Setter Set() {
        return [this](const glm::vec3& v) { point = v; };
    }
    glm::vec3 point{1.0f, 0.0f, 1.0f};
};

TEST_F(EffectsTest, JumpArcsOverTheStraightLineAndLandsOnTheTarget) {
    const struct {
        int jumps;
        float heightAtHalf;  // above the line at half time
    } cases[] = {{1, 2.0f}, {2, 0.0f}};
    // The straight line passes through x = 3, y = 1 at half time. One jump is at its peak there,
    // giving y = 1 + 2 = 3, while two jumps touch the line between arcs, giving y = 1.
    for (const auto& c : cases) {
        point = glm::vec3(1.0f, 0.0f, 1.0f);
        tweens.Jump(Get(), Set(), {5.0f, 2.0f, 1.0f}, 2.0f, c.jumps, 1.0f);
        Step(25);
        EXPECT_NEAR(point.x, 3.0f, 1e-4f);
        EXPECT_NEAR(point.y, 1.0f + c.heightAtHalf, 1e-4f) << c.jumps << " jumps";
        Step(25);
        EXPECT_NEAR(glm::distance(point, glm::vec3(5.0f, 2.0f, 1.0f)), 0.0f, 1e-5f);
    }
}

TEST_F(EffectsTest, ShakeStaysWithinStrengthFadesAndSettlesOnTheStart) {
    const glm::vec3 start = point;
    // The zero on z means that axis must not move at all, so its offset is compared exactly.
    const glm::vec3 strength(1.0f, 0.5f, 0.0f);
    // Largest x offsets over the first 15 frames and over the remaining 35; fading has to make the
    // second one smaller.
    float early = 0.0f;
    float late = 0.0f;
    tweens.Shake(Get(), Set(), 1.0f, strength, 20.0f);
    for (int frame = 1; frame <= 50; ++frame) {
        Step();
        const glm::vec3 offset = point - start;
        EXPECT_LE(std::abs(offset.x), strength.x + 1e-5f);
        EXPECT_LE(std::abs(offset.y), strength.y + 1e-5f);
        EXPECT_EQ(offset.z, 0.0f);
        (frame <= 15 ? early : late) = std::max(frame <= 15 ? early : late, std::abs(offset.x));
    }
    EXPECT_GT(early, 0.2f);
    EXPECT_LT(late, early) << "the shake fades";
    EXPECT_EQ(point, start);
}

TEST_F(EffectsTest, ShakesReplayFromTheSeed) {
    auto run = [](std::uint64_t seed) {
        // Each run has its own manager, so the random sequence depends on the seed alone and not
        // on earlier effects.
        TweenManager manager;
        manager.SetSeed(seed);
        glm::vec3 value(0.0f);
        manager.Shake([&] { return value; }, [&](const glm::vec3& v) { value = v; }, 1.0f, glm::vec3(1.0f));
        // Stops at frame 12 of 50, in mid-shake. After the end the value would be back at its
        // start for any seed, and the two seeds could not be told apart.
        for (int i = 0; i < 12; ++i) manager.Update(kFrame, kFrame);
        return value;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(EffectsTest, PunchKicksTowardsThePunchAndElasticityLimitsTheSwingBack) {
    for (float elasticity : {1.0f, 0.0f}) {
        point = glm::vec3(1.0f);
        float furthest = 0.0f;
        float behind = 0.0f;
        tweens.Punch(Get(), Set(), {0.0f, 1.0f, 0.0f}, 1.0f, 4, elasticity);
        for (int frame = 0; frame < 50; ++frame) {
            Step();
            furthest = std::max(furthest, point.y - 1.0f);
            // Negative when the point swings past its start, away from the punch. Elasticity 0
            // must keep this at exactly 0.
            behind = std::min(behind, point.y - 1.0f);
        }
        EXPECT_GT(furthest, 0.8f);  // first swing peaks at (1 - 1/8) of the punch
        if (elasticity == 0.0f)
            EXPECT_EQ(behind, 0.0f);
        else
            EXPECT_LT(behind, -0.4f);
        EXPECT_EQ(point, glm::vec3(1.0f));
    }
}

}  // namespace
}  // namespace sinkhole::tween
