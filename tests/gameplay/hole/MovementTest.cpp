// MovementTest.cpp: the hole steered by the stick on a real map: speed, the Controllable switch, walls and
// height.
#include <gtest/gtest.h>

#include <ostream>

#include "HoleFixture.h"

namespace sinkhole {
namespace {

struct Stick {
    const char* name;
    float x;
    float y;
};
void PrintTo(const Stick& s, std::ostream* out) {
    *out << s.name;
}

class MovementSpeed : public ::testing::TestWithParam<Stick> {};

TEST_P(MovementSpeed, AnyDeflectionCoversTwiceSpeedUnitsPerSecond) {
    testing::HoleWorld w;
    w.hole.behavior->ResetForPlaying();
    const float speed = w.hole.behavior->Speed();
    ASSERT_FLOAT_EQ(speed, testing::ShippedConfig().Game.GetPlayerSpeedByLevel(0));
    const glm::vec3 start = w.HolePosition();
    w.Steer(GetParam().x, GetParam().y);
    w.Steps(50);
    const glm::vec3 moved = w.HolePosition() - start;
    EXPECT_NEAR(glm::length(moved), 2.0f * speed, 1e-3f);
    EXPECT_EQ(moved.y, 0.0f);
    // Along the stick: right is +x, up the screen is +z.
    const glm::vec3 along = glm::normalize(glm::vec3(GetParam().x, 0, GetParam().y));
    EXPECT_NEAR(glm::dot(glm::normalize(moved), along), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Sticks, MovementSpeed,
                         ::testing::Values(Stick{"FullRight", 1, 0}, Stick{"HalfRight", 0.5f, 0},
                                           Stick{"FullUp", 0, 1}, Stick{"HalfUp", 0, 0.5f},
                                           Stick{"HalfDiagonal", -0.35f, 0.35f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Movement, TheStickDoesNothingWhileNotControllable) {
    testing::HoleWorld w;
    const glm::vec3 start = w.HolePosition();
    w.Steer(1, 1);
    w.Steps(25);  // before play begins
    EXPECT_EQ(w.HolePosition(), start);

    w.hole.behavior->ResetForPlaying();
    w.hole.behavior->SetControllable(false);
    w.Steps(25);
    EXPECT_EQ(w.HolePosition(), start);

    w.hole.behavior->SetControllable(true);
    w.Steps(1);
    EXPECT_NE(w.HolePosition(), start);
}

TEST(Movement, TheHoleStopsAtTheWallsAndSlidesAlongThemAtGroundHeight) {
    testing::HoleWorld w;
    w.hole.behavior->ResetForPlaying();
    const glm::vec3 start = w.HolePosition();
    // Walls stand at x = +-12.3 (inner faces inside that); the mover's radius keeps it off them.
    w.Steer(1, 0);
    w.Steps(250);
    const glm::vec3 atWall = w.HolePosition();
    EXPECT_LT(atWall.x, 12.3f);
    EXPECT_GT(atWall.x, 10.0f);
    EXPECT_EQ(atWall.y, start.y);

    // Pushing diagonally into the wall slides along it, never through it or off the ground.
    w.Steer(0.7f, 0.7f);
    w.Steps(50);
    const glm::vec3 slid = w.HolePosition();
    EXPECT_NEAR(slid.x, atWall.x, 0.05f);
    EXPECT_GT(slid.z, atWall.z + 1.0f);
    EXPECT_EQ(slid.y, start.y);

    w.Steer(-1, 0);
    w.Steps(400);
    EXPECT_GT(w.HolePosition().x, -12.3f);
    EXPECT_EQ(w.HolePosition().y, start.y);
}

}  // namespace
}  // namespace sinkhole
