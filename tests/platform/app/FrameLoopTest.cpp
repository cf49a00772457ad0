// FrameLoopTest.cpp: fixed steps from the tick accumulator, catch-up bounds and time scale.
#include <gtest/gtest.h>

#include "platform/app/FrameLoop.h"

namespace sinkhole {
namespace {

// Feeds FrameLoop frames of known length and counts what it asks of the game: fixed steps,
// updates, and the scaled and unscaled seconds given to Update. TimeScale is what the game answers
// back, so a test sets scale before it runs frames. A fresh game and loop per case keep leftover
// ticks and totals out of the next one.
class CountingGame : public IGame {
public:
    double scale = 1.0;
    int fixedSteps = 0;
    int updates = 0;
    double gameSeconds = 0;
    double realSeconds = 0;
    double TimeScale() const override { return scale; }
    void OnAppEvent(AppEvent) override {}
    void OnInput(const InputFrame&) override {}
    void FixedStep(double) override { ++fixedSteps; }
    void Update(double dt, double unscaledDt) override {
        ++updates;
        gameSeconds += dt;
        realSeconds += unscaledDt;
    }
    void Draw(DrawContext&) override {}
};

// expectedSteps comes from 50 steps per game second: 600 frames at 60 fps are 10 s, which scale
// 0.5 makes 5 s, so 250 steps.
struct StepCase {
    const char* name;
    Ticks frameTicks;
    int frames;
    double scale;
    int expectedSteps;
};

TEST(FrameLoop, FixedStepsFollowGameTime) {
    const StepCase cases[] = {
        {"60 fps for 10 s", kTicksPerSecond / 60, 600, 1.0, 500},
        {"30 fps for 10 s", kTicksPerSecond / 30, 300, 1.0, 500},
        {"120 fps for 1 s", kTicksPerSecond / 120, 120, 1.0, 50},
        {"exactly one step per frame", kFixedStepTicks, 7, 1.0, 7},
        {"half speed", kTicksPerSecond / 60, 600, 0.5, 250},
        {"paused", kTicksPerSecond / 60, 600, 0.0, 0},
    };
    for (const auto& c : cases) {
        CountingGame game;
        game.scale = c.scale;
        FrameLoop loop(game);
        InputFrame input;
        for (int i = 0; i < c.frames; ++i) loop.RunFrame(c.frameTicks, input);
        EXPECT_EQ(game.fixedSteps, c.expectedSteps) << c.name;
        EXPECT_EQ(loop.Stats().fixedSteps, c.expectedSteps) << c.name;
        EXPECT_EQ(loop.Stats().frames, c.frames) << c.name;
        EXPECT_EQ(game.updates, c.frames) << c.name;
        EXPECT_NEAR(game.realSeconds, c.frames * TicksToSeconds(c.frameTicks), 1e-9) << c.name;
        // Update gets both clocks: at scale 0 gameSeconds stays at 0 while realSeconds still
        // reaches 10.
        EXPECT_NEAR(game.gameSeconds, c.scale * c.frames * TicksToSeconds(c.frameTicks), 1e-6) << c.name;
    }
}

TEST(FrameLoop, StallIsBoundedAndDoesNotSpiral) {
    CountingGame game;
    FrameLoop loop(game);
    InputFrame input;
    // Five seconds at 50 steps a second would be 250 steps; RunFrame returns how many it ran, here
    // the cap.
    EXPECT_EQ(loop.RunFrame(5 * kTicksPerSecond, input), FrameLoop::kMaxStepsPerFrame);
    // After the stall, a normal frame runs its normal share of steps, not the backlog.
    int steps = 0;
    for (int i = 0; i < 60; ++i) steps += loop.RunFrame(kTicksPerSecond / 60, input);
    EXPECT_EQ(steps, 50);
    // Time past the cap is counted as dropped, not saved for later frames.
    EXPECT_GT(loop.Stats().droppedTicks, 0);
}

}  // namespace
}  // namespace sinkhole
