// DelayedCallsTest.cpp: delayed and repeating calls on game and real time, cancelling and lifetimes.
#include "platform/time/DelayedCalls.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/log/Log.h"
#include "platform/time/GameTime.h"

namespace sinkhole {
namespace {

// Runs delayed and repeating calls on a hand-driven clock, so each due time can be given as a
// frame number. A frame first steps the GameTime and then lets DelayedCalls run what has come due;
// in the other order each call would see the time of the frame before. The tests record what ran
// and when, and cover cancelling, rescheduling, owners, lifetimes and calls that throw. The calls
// object refers to the clock, so the clock is declared before it.
class DelayedCallsTest : public ::testing::Test {
protected:
    void Frame(double seconds = 0.1) {
        time.Step(seconds);
        calls.Update();
    }

    GameTime time;
    DelayedCalls calls{time};
    // Only its address is used, as a key that marks calls as belonging to one owner.
    int owner = 0;
};

TEST_F(DelayedCallsTest, GameTimeCallsFollowTheTimeScaleAndRealTimeCallsDoNot) {
    struct Case {
        double scale;
        TimeKind clock;
        std::int64_t frame;  // frame (of 0.1 s real time) in which a 0.5 s delay ends; -1: never
    };
    // At scale 0.5 a frame of 0.1 s adds 0.05 s of game time, so 0.5 s takes 10 frames; on real
    // time it takes 5 whatever the scale. At scale 0 game time stands still and the call never
    // comes due.
    const Case cases[] = {{1.0, TimeKind::Game, 5},
                          {0.5, TimeKind::Game, 10},
                          {0.5, TimeKind::Real, 5},
                          {0.0, TimeKind::Game, -1},
                          {0.0, TimeKind::Real, 5}};
    for (const Case& c : cases) {
        GameTime clock;
        DelayedCalls delayed(clock);
        clock.SetTimeScale(c.scale);
        std::int64_t ranAt = -1;
        DelayedCallOptions options;
        options.clock = c.clock;
        delayed.After(
            0.5, [&] { ranAt = clock.FrameCount(); }, options);
        for (int i = 0; i < 30; ++i) {
            clock.Step(0.1);
            delayed.Update();
        }
        EXPECT_EQ(ranAt, c.frame) << "scale " << c.scale;
    }
}

TEST_F(DelayedCallsTest, CancelledCallsNeverRunWhoeverCancelsThem) {
    std::vector<std::string> ran;
    const DelayedCallHandle early = calls.After(0.2, [&] { ran.push_back("early"); });
    // Declared before the canceller, which captures it by reference, and filled in afterwards: the
    // canceller reads it only when it runs.
    DelayedCallHandle victim;
    calls.After(0.3, [&] {
        ran.push_back("canceller");
        calls.Cancel(victim);
    });
    victim =
        calls.After(0.3, [&] { ran.push_back("victim"); });  // due in the same update, after the canceller
    DelayedCallHandle repeating;
    repeating = calls.Every(0.1, [&] {
        ran.push_back("tick");
        calls.Cancel(repeating);  // a repeating call that cancels itself runs once
    });

    calls.Cancel(early);
    // Cancelling twice, or with an empty handle, must do nothing and leave the other calls alone.
    calls.Cancel(early);
    calls.Cancel(DelayedCallHandle{});
    EXPECT_FALSE(calls.IsPending(early));
    for (int i = 0; i < 5; ++i) Frame();
    // The tick comes at 0.1 s and the canceller at 0.3 s. The early call was cancelled before it
    // was due, the victim within the very update that would have run it.
    EXPECT_EQ(ran, (std::vector<std::string>{"tick", "canceller"}));
    EXPECT_EQ(calls.PendingCount(), 0u);
}

TEST_F(DelayedCallsTest, ReschedulingMovesAPendingCallFromNow) {
    std::vector<std::int64_t> ranAt;
    const DelayedCallHandle call = calls.After(1.0, [&] { ranAt.push_back(time.FrameCount()); });
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(calls.Reschedule(call, 1.0));  // at 0.5 s: now due at 1.5 s
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(ranAt, (std::vector<std::int64_t>{15}));
    // The call has already run, so there is nothing left to move and the answer is false, as it is
    // for an empty handle.
    EXPECT_FALSE(calls.Reschedule(call, 1.0));
    EXPECT_FALSE(calls.Reschedule(DelayedCallHandle{}, 1.0));
}

TEST_F(DelayedCallsTest, CancellingAnOwnersCallsLeavesTheWorldsAlone) {
    int ownerRuns = 0;
    int worldRuns = 0;
    DelayedCallOptions mine;
    mine.owner = &owner;
    calls.After(
        0.1, [&] { ++ownerRuns; }, mine);
    calls.Every(
        0.1, [&] { ++ownerRuns; }, mine);
    // Has no owner set, so cancelling by owner must pass it by.
    calls.After(0.1, [&] { ++worldRuns; });
    EXPECT_EQ(calls.PendingCount(&owner), 2u);
    calls.CancelAll(&owner);
    Frame();
    EXPECT_EQ(ownerRuns, 0);
    EXPECT_EQ(worldRuns, 1);
}

TEST_F(DelayedCallsTest, TheOneSecondTimerStopsWithItsLifetimeAndNeverDrifts) {
    int ticks = 0;
    std::vector<std::int64_t> tickFrames;
    auto lifetime = std::make_unique<Lifetime>();
    EverySecond(calls, lifetime->Watch(), [&] {
        ++ticks;
        tickFrames.push_back(time.FrameCount());
    });
    for (int i = 0; i < 60 * 10; ++i) Frame(1.0 / 60.0);
    EXPECT_EQ(ticks, 10);
    // Tick 1 falls on frame 60 and tick 10 on frame 600 exactly. If each tick were timed from the
    // frame that ran the last one, small overshoots would add up and push the later ticks back.
    EXPECT_EQ(tickFrames.front(), 60);
    EXPECT_EQ(tickFrames.back(), 600);

    // Time goes from 10 s to 13.5 s, so the ticks for 11, 12 and 13 s all run in this one frame.
    Frame(3.5);  // a long frame runs the ticks it spans
    EXPECT_EQ(ticks, 13);

    // Ending the lifetime is the only thing that stops the timer here; no handle is cancelled.
    lifetime.reset();
    for (int i = 0; i < 5; ++i) Frame(1.0);
    EXPECT_EQ(ticks, 13);
    EXPECT_EQ(calls.PendingCount(), 0u);
}

TEST_F(DelayedCallsTest, DueCallsRunByDueTimeThenSchedulingOrderAndNewOnesWait) {
    std::vector<std::string> ran;
    calls.After(0.05, [&] { ran.push_back("b"); });
    calls.After(0.02, [&] { ran.push_back("a"); });
    calls.After(0.05, [&] {
        ran.push_back("c");
        // Due at once, yet it waits for the next update. That keeps a call which schedules another
        // with no delay from holding one update in an endless loop.
        calls.After(0, [&] { ran.push_back("scheduled by c"); });
    });
    Frame();
    // "a" was scheduled after "b" but is due earlier; "b" and "c" are due together and keep the
    // order they were scheduled in.
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    Frame();
    EXPECT_EQ(ran.back(), "scheduled by c");
}

TEST_F(DelayedCallsTest, AThrowingCallIsLoggedAndDroppedWhileTheOthersRun) {
    log::Capture capture;
    int others = 0;
    int throws = 0;
    DelayedCallOptions options;
    // The name appears in the log line for the failed call, which is how the capture below finds
    // it.
    options.ownerName = "GiftButton";
    calls.Every(
        0.1,
        [&] {
            ++throws;
            throw std::runtime_error("broken");
        },
        options);
    calls.Every(0.1, [&] { ++others; });
    for (int i = 0; i < 3; ++i) Frame();
    // A repeating call that throws is not tried again: one throw over three frames, while the
    // other call runs in all three.
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(others, 3);
    EXPECT_EQ(capture.Count("GiftButton"), 1);
}

}  // namespace
}  // namespace sinkhole
