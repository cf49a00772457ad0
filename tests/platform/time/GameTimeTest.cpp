// GameTimeTest.cpp: the clock's scaled and unscaled time, fixed steps and exactness over long runs.
#include "platform/time/GameTime.h"

#include <gtest/gtest.h>

#include "platform/time/Yielders.h"

namespace sinkhole {
namespace {

// Drives a clock by hand, through Step or through separate BeginFrame and BeginFixedStep calls,
// and compares its running totals with worked-out values. Scaled and unscaled time advance
// together but are kept apart, so a changed scale shows in one and not in the other. The last test
// covers the rounding that Yielders applies to a wait's length.
TEST(GameTime, ScaledAndUnscaledTimeSplitUnderTimeScale) {
    struct Case {
        double scale;
        double expectedGameTime;  // after 30 frames of 1/30 s
    };
    for (const Case& c : {Case{1.0, 1.0}, Case{0.5, 0.5}, Case{0.0, 0.0}, Case{2.0, 2.0}}) {
        GameTime time;
        time.SetTimeScale(c.scale);
        for (int i = 0; i < 30; ++i) time.Step(1.0 / 30.0);
        EXPECT_DOUBLE_EQ(time.Time(), c.expectedGameTime) << "scale " << c.scale;
        EXPECT_DOUBLE_EQ(time.RealTimeSinceStart(), 1.0) << "scale " << c.scale;
        EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 1.0 / 30.0);
        EXPECT_DOUBLE_EQ(time.DeltaTime() * 30.0, c.expectedGameTime);
        EXPECT_EQ(time.FrameCount(), 30);
    }
}

// 60 * 3600 is 216000 frames, so an error of a single tick per frame would add up to 216000 ticks.
// The comparison is therefore on whole ticks, with no tolerance.
TEST(GameTime, TimeStaysExactOverAnHourOfSixtiethFrames) {
    GameTime time;
    time.SetTimeScale(0.5);
    for (int i = 0; i < 60 * 3600; ++i) time.Step(1.0 / 60.0);
    EXPECT_EQ(time.RealTicks(), 3600 * kTicksPerSecond);
    EXPECT_EQ(time.TimeTicks(), 1800 * kTicksPerSecond);
}

TEST(GameTime, FramesFromTheLoopAndFixedStepsAreCountedApart) {
    GameTime time;
    time.BeginFrame(0.01, 0.02);  // the loop already scaled by 0.5
    // Each fixed step adds 0.02 s to the fixed time, giving 0.04 after two, while the frame's own
    // deltas stay as BeginFrame set them.
    time.BeginFixedStep();
    time.BeginFixedStep();
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.01);
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 0.02);
    EXPECT_EQ(time.FixedStepCount(), 2);
    EXPECT_DOUBLE_EQ(time.FixedTime(), 0.04);
    EXPECT_DOUBLE_EQ(time.FixedDeltaTime(), 0.02);
    // A negative scale is held at 0, so time can stand still but not run backwards.
    time.SetTimeScale(-3);
    EXPECT_EQ(time.TimeScale(), 0.0);
    time.Reset();
    EXPECT_EQ(time.FrameCount(), 0);
    EXPECT_EQ(time.TimeScale(), 1.0);
}

TEST(Yielders, DurationsRoundToHundredthsHalvesToEven) {
    struct Case {
        double in;
        double out;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 hundredths goes down to the
    // even 12 and 37.5 goes up to the even 38.
    for (const Case& c : {Case{0.104, 0.1}, Case{0.1, 0.1}, Case{0.125, 0.12}, Case{0.375, 0.38},
                          Case{0.033, 0.03}, Case{2.0, 2.0}, Case{0.0, 0.0}}) {
        EXPECT_DOUBLE_EQ(Yielders::Get(c.in).seconds, c.out) << c.in;
    }
    EXPECT_EQ(Yielders::Get(0.104), Yielders::Get(0.1));
}

}  // namespace
}  // namespace sinkhole
