// FloatingJoystickTest.cpp: stick values from drags, the dead zone, blocked presses and the key fallback.
#include <gtest/gtest.h>

#include "platform/input/FloatingJoystick.h"

namespace sinkhole {
namespace {

// Feeds hand-made input frames to a stick and checks the horizontal and vertical values it
// reports. Frame wraps a list of pointer events in a 540 by 960 content area, and Down, Move and
// Up build those events with a default id of -1. Expected drags are written in multiples of
// kRadius, 540 * 0.12 = 64.8, so they scale with the width.
constexpr float kWidth = 540;
constexpr float kRadius = kWidth * 0.12f;

InputFrame Frame(std::initializer_list<PointerEvent> pointers) {
    InputFrame f;
    f.contentWidth = kWidth;
    f.contentHeight = 960;
    f.pointers = pointers;
    return f;
}

PointerEvent Down(float x, float y, std::int64_t id = -1) { return {PointerPhase::Down, id, x, y}; }
PointerEvent Move(float x, float y, std::int64_t id = -1) { return {PointerPhase::Move, id, x, y}; }
PointerEvent Up(float x, float y, std::int64_t id = -1) { return {PointerPhase::Up, id, x, y}; }

TEST(FloatingJoystick, DragReadsAsDirectionWithDeadZone) {
    struct Case {
        const char* name;
        float dx, dy;
        float h, v;
    };
    // Travel past the dead zone is stretched back to the full range: half a radius gives (0.5 -
    // 0.12) / 0.88, about 0.43, so the value starts from 0 at the zone's edge instead of jumping
    // to 0.12.
    const float half = (0.5f - 0.12f) / 0.88f;
    const Case cases[] = {
        {"full right", kRadius, 0, 1, 0},
        {"full up (screen y down)", 0, -kRadius, 0, 1},
        {"past the rim clamps", -3 * kRadius, 0, -1, 0},
        {"half left", -kRadius / 2, 0, -half, 0},
        {"inside the dead zone", kRadius * 0.1f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        FloatingJoystick stick;
        stick.Feed(Frame({Down(200, 500), Move(200 + c.dx, 500 + c.dy)}));
        EXPECT_TRUE(stick.Pressed()) << c.name;
        EXPECT_NEAR(stick.Horizontal(), c.h, 1e-4) << c.name;
        EXPECT_NEAR(stick.Vertical(), c.v, 1e-4) << c.name;
    }
}

TEST(FloatingJoystick, BaseFollowsAFingerPastTheRimSoTurningBackRespondsAtOnce) {
    FloatingJoystick stick;
    // The finger ends four radii out, which drags the base along to three radii, one radius behind
    // it.
    stick.Feed(Frame({Down(100, 500), Move(100 + 4 * kRadius, 500)}));
    EXPECT_NEAR(stick.Horizontal(), 1, 1e-4);
    // Moving back by one radius from the far point crosses the followed base: the stick now reads zero.
    stick.Feed(Frame({Move(100 + 3 * kRadius, 500)}));
    EXPECT_NEAR(stick.Horizontal(), 0, 1e-4);
}

TEST(FloatingJoystick, ReleaseBlockedPressesAndSecondFingers) {
    FloatingJoystick stick;
    stick.SetBlocker([](float x, float) { return x > 400; });
    // The drag ends at 385.2, outside the blocked area, so this shows that the starting point
    // decides.
    stick.Feed(Frame({Down(450, 500), Move(450 - kRadius, 500)}));
    EXPECT_FALSE(stick.Pressed()) << "a press that starts on a button never takes the stick";
    EXPECT_EQ(stick.Horizontal(), 0);

    // The second finger moves up a whole radius, which would read as 1 if it were followed.
    stick.Feed(Frame({Down(100, 500, 1), Down(300, 500, 2), Move(300, 500 - kRadius, 2)}));
    EXPECT_TRUE(stick.Pressed());
    EXPECT_EQ(stick.Vertical(), 0) << "the second finger is ignored";
    stick.Feed(Frame({Up(100, 500, 1)}));
    EXPECT_FALSE(stick.Pressed());
    EXPECT_EQ(stick.Horizontal(), 0);
}

TEST(FloatingJoystick, KeysAndControllerSteerWhenNotPressed) {
    FloatingJoystick stick;
    InputFrame keys = Frame({});
    keys.keys.up = keys.keys.right = true;
    stick.Feed(keys);
    // Up and right together must give about 0.707 on both axes.
    EXPECT_NEAR(stick.Horizontal(), stick.Vertical(), 1e-6);
    EXPECT_NEAR(stick.Horizontal() * stick.Horizontal() + stick.Vertical() * stick.Vertical(), 1, 1e-4)
        << "diagonals are as fast as straight lines";

    InputFrame pad = Frame({});
    pad.stickX = -0.05f;  // inside the dead zone
    stick.Feed(pad);
    EXPECT_EQ(stick.Horizontal(), 0);
}

}  // namespace
}  // namespace sinkhole
