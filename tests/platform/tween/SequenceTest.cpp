// SequenceTest.cpp: sequence timelines: append, insert, intervals, callbacks, loops, kill and complete.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/log/Log.h"

namespace sinkhole::tween {
namespace {

using SequenceTest = TweenFixture;

// Builds timelines out of child tweens, intervals and callbacks, steps the fixture's manager in
// 0.02 s frames and compares plain floats and counters with the place the playhead should have
// reached. The fixture's Float tweens are linear and write straight into a test's local variables,
// so expected values follow by proportion from the elapsed time. Children and callbacks are added
// before the first step, because a sequence that has begun refuses more children. After that the
// sequence drives its children, and control goes through the sequence's handle or its id.
TEST_F(SequenceTest, AppendedAndInsertedTweensRunAtTheirPlaceOnTheTimeline) {
    float a = 0.0f;
    float b = 0.0f;
    SequenceHandle seq = tweens.NewSequence();
    ASSERT_TRUE(seq.Append(Float(a, 1.0f, 0.4f)));  // 0.0 .. 0.4
    ASSERT_TRUE(seq.AppendInterval(0.2f));  // 0.4 .. 0.6 nothing
    // The start value is read when this child begins, not when it is built. Read at build time it
    // would be 0, and half way would give 1.5 instead of the 2 expected at frame 40.
    ASSERT_TRUE(seq.Append(Float(a, 3.0f, 0.4f)));  // 0.6 .. 1.0, from where the first ended
    // Runs from 0.3 to 0.5 s, across the end of the first move and into the interval. It ends
    // before 1.0 s, so it does not lengthen the timeline.
    ASSERT_TRUE(seq.Insert(0.3f, Float(b, 2.0f, 0.2f)));
    EXPECT_FLOAT_EQ(seq.Get()->Duration(), 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 1) << "the children belong to the sequence";

    const struct {
        int frame;
        float a;
        float b;
    } timeline[] = {
        {10, 0.5f, 0.0f},  // 0.2 s
        {20, 1.0f, 1.0f},  // 0.4 s: first move done, b half way
        {25, 1.0f, 2.0f},  // 0.5 s: b done, the interval
        {40, 2.0f, 2.0f},  // 0.8 s: second move half way from 1 to 3
        {50, 3.0f, 2.0f},
    };
    int at = 0;
    for (const auto& row : timeline) {
        // The rows hold absolute frames, so only the difference is stepped: 10, 10, 5, 15 and 10.
        Step(row.frame - at);
        at = row.frame;
        EXPECT_NEAR(a, row.a, 1e-4f) << "frame " << row.frame;
        EXPECT_NEAR(b, row.b, 1e-4f) << "frame " << row.frame;
    }
    EXPECT_FALSE(seq.Valid());
}

TEST_F(SequenceTest, CallbacksRunOnceOnTheFrameThePlayheadReachesThem) {
    std::vector<std::string> log;
    int frame = 0;
    auto mark = [&](std::string name) {
        // The name is copied because the parameter is gone when the callback runs. The frame is
        // held by reference so that the log shows the frame of the call, not of the building.
        return [&log, &frame, name] { log.push_back(name + "@" + std::to_string(frame)); };
    };
    SequenceHandle seq = tweens.NewSequence();
    seq.InsertCallback(0.0f, mark("start"));
    seq.InsertCallback(0.5f, mark("half"));  // the timeline now lasts 0.5 s
    seq.AppendInterval(0.5f);
    seq.AppendCallback(mark("end"));
    seq.OnComplete(mark("complete"));
    for (frame = 1; frame <= 60; ++frame) Step();
    // A callback at time 0 waits for the first step, and on frame 50 the last callback on the
    // timeline runs before the completion callback.
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "half@25", "end@50", "complete@50"}));
}

TEST_F(SequenceTest, KillRunsNothingMoreWhileCompleteRunsWhatIsLeftOnce) {
    for (bool complete : {false, true}) {
        float value = 0.0f;
        Counter early;
        Counter late;
        Counter done;
        SequenceHandle seq = tweens.NewSequence();
        seq.Append(Float(value, 1.0f, 1.0f));
        seq.InsertCallback(0.1f, early.Fn());
        seq.InsertCallback(0.9f, late.Fn());
        seq.OnComplete(done.Fn());
        // 0.2 s is past the early callback at 0.1 s and short of the late one at 0.9 s, so the two
        // ways of ending differ only in what is still to come.
        Step(10);
        if (complete)
            seq.Complete();
        else
            seq.Kill();
        Step(100);
        EXPECT_EQ(early.count, 1);
        EXPECT_EQ(late.count, complete ? 1 : 0);
        EXPECT_EQ(done.count, complete ? 1 : 0);
        EXPECT_NEAR(value, complete ? 1.0f : 0.2f, 1e-4f);
        EXPECT_EQ(tweens.ActiveCount(), 0);
    }
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacksEachLoop) {
    float value = 0.0f;
    Counter half;
    Counter loops;
    SequenceHandle seq = tweens.NewSequence();
    seq.Append(Float(value, 1.0f, 0.5f));
    seq.Append(Float(value, 0.0f, 0.5f));
    seq.InsertCallback(0.5f, half.Fn());
    seq.Loops(3).OnStepComplete(loops.Fn());
    Step(60);  // 1.2 s: second loop, first move at 0.4 of its way
    EXPECT_NEAR(value, 0.4f, 1e-4f);
    EXPECT_EQ(half.count, 1);
    EXPECT_EQ(loops.count, 1);
    Step(20);  // 1.6 s: the way back, a fifth done
    EXPECT_NEAR(value, 0.8f, 1e-4f);
    EXPECT_EQ(half.count, 2);
    // 150 frames make 3.0 s, the end of the third loop. The middle callback has then run at 0.5,
    // 1.5 and 2.5 s.
    Step(70);
    EXPECT_NEAR(value, 0.0f, 1e-4f);
    EXPECT_EQ(half.count, 3);
    EXPECT_EQ(loops.count, 3);
}

TEST_F(SequenceTest, AnEndlessPulseEndsFromItsLoopCallback) {
    // The full-hole pulse: 1 -> 1.2 -> 1 over 1 s, repeated until the hole is no longer full.
    float factor = 1.0f;
    bool full = true;
    int pulses = 0;
    SequenceHandle seq = tweens.NewSequence();
    // Two yoyo loops of 0.5 s make one child of 1 s that ends where it started, so the endless
    // outer loop repeats without a jump.
    seq.Append(Float(factor, 1.2f, 0.5f).Loops(2, LoopType::Yoyo));
    seq.Loops(kEndless).OnStepComplete([&] {
        ++pulses;
        // The kill comes from inside the sequence's own callback, at a loop end where the factor
        // is back at 1. Killing it elsewhere would leave the factor in mid-pulse.
        if (!full) seq.Kill();
    });
    Step(25);
    EXPECT_NEAR(factor, 1.2f, 1e-4f);
    Step(50);  // 1.5 s: at the top of the second pulse
    EXPECT_NEAR(factor, 1.2f, 1e-4f);
    // Cleared at 1.5 s, but read only at the next loop end, so the second pulse still finishes at
    // 2.0 s.
    full = false;
    Step(25);
    EXPECT_EQ(pulses, 2);
    EXPECT_NEAR(factor, 1.0f, 1e-4f);
    EXPECT_FALSE(seq.Valid());
    Step(50);
    EXPECT_NEAR(factor, 1.0f, 1e-4f);
}

TEST_F(SequenceTest, APreparedSequenceReplaysChildrenAndCallbacksOnEachRestart) {
    float value = 0.0f;
    Counter begin;
    Counter done;
    SequenceHandle seq = tweens.NewSequence();
    seq.InsertCallback(0.0f, begin.Fn());
    seq.Append(Float(value, 1.0f, 0.2f));
    seq.Append(Float(value, 3.0f, 0.2f));
    // Without AutoKill(false) the sequence would be gone after its first run and the second
    // restart by id would find nothing. Pause keeps it from starting during the 30 frames below.
    seq.Id("entrance").AutoKill(false).OnComplete(done.Fn()).Pause();
    Step(30);
    EXPECT_EQ(begin.count, 0);
    for (int run = 1; run <= 2; ++run) {
        EXPECT_EQ(tweens.RestartById("entrance"), 1);
        // Checked before any step, so the restart itself has to write the start value.
        EXPECT_EQ(value, 0.0f) << "back at the start, run " << run;
        Step(15);  // 0.3 s: second move half way
        EXPECT_NEAR(value, 2.0f, 1e-4f);
        Step(15);
        EXPECT_EQ(value, 3.0f);
        EXPECT_EQ(begin.count, run);
        EXPECT_EQ(done.count, run);
    }
    seq.Rewind();
    // The value returns to 0, where the first child started, and not to 1, where the second one
    // did.
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(begin.count, 2) << "rewinding runs no callbacks";
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    float value = 0.0f;
    SequenceHandle seq = tweens.NewSequence();
    seq.Append(Float(value, 2.0f, 1.0f));
    seq.Loops(2, LoopType::Yoyo);
    // 1.5 s is one loop forward to 2 and half a loop back, which gives 1.
    Step(75);
    EXPECT_NEAR(value, 1.0f, 1e-4f);
    Step(25);
    EXPECT_NEAR(value, 0.0f, 1e-4f);
}

TEST_F(SequenceTest, TheSequenceEasingWarpsTheWholeTimeline) {
    float value = 0.0f;
    SequenceHandle seq = tweens.NewSequence();
    seq.Append(Float(value, 1.0f, 1.0f));
    seq.Ease(EasingType::InQuad);
    // Half of the time eased by InQuad puts the playhead at 0.5 x 0.5 = 0.25 of the timeline, and
    // the linear child follows it.
    Step(25);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
}

TEST_F(SequenceTest, AChildOnADestroyedTargetIsSkippedWhileTheRestRuns) {
    auto owner = std::make_unique<Lifetime>();
    float mine = 0.0f;
    float other = 0.0f;
    int writesAfterDeath = 0;
    bool dead = false;
    TweenHandle child = tweens.To<float>([&] { return mine; },
                                         [&](const float& v) {
                                             if (dead) ++writesAfterDeath;
                                             mine = v;
                                         },
                                         1.0f, 1.0f);
    // Ties the child to the owner's lifetime. The float it writes outlives the owner, so a late
    // write can be counted without touching freed memory.
    child.Bind(&mine, owner->Watch());
    Counter done;
    SequenceHandle seq = tweens.NewSequence();
    seq.Append(child);
    seq.Join(Float(other, 1.0f, 1.0f));
    seq.OnComplete(done.Fn());
    Step(10);
    owner.reset();
    dead = true;
    Step(40);
    EXPECT_EQ(writesAfterDeath, 0);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(done.count, 1);
}

TEST_F(SequenceTest, KillByTargetSilencesChildrenInsideSequences) {
    float value = 0.0f;
    int key = 0;
    SequenceHandle seq = tweens.NewSequence();
    seq.Append(Float(value, 1.0f, 1.0f).Target(&key));
    Step(10);
    // The count of 0 covers only the sequence. The child is still silenced, which is why the value
    // stays at the 0.2 it had after 10 frames.
    EXPECT_EQ(tweens.KillByTarget(&key), 0) << "the sequence itself has no target";
    Step(40);
    EXPECT_NEAR(value, 0.2f, 1e-4f);
}

TEST_F(SequenceTest, BuildingStepsThatCannotWorkAreRefused) {
    log::Capture capture;
    float value = 0.0f;
    SequenceHandle seq = tweens.NewSequence();
    TweenHandle child = Float(value, 1.0f, 1.0f);
    EXPECT_TRUE(seq.Append(child));
    EXPECT_FALSE(seq.Append(child)) << "already in a sequence";
    EXPECT_FALSE(seq.Append(seq)) << "itself";
    float elsewhere = 0.0f;
    TweenHandle running = Float(elsewhere, 1.0f, 1.0f);
    Step();
    EXPECT_FALSE(seq.Append(running)) << "the sequence has begun";
    // Made after the step, so this sequence has not begun and the next refusal can only come from
    // the child.
    SequenceHandle later = tweens.NewSequence();
    EXPECT_FALSE(later.Append(running)) << "the child has begun";
    TweenManager other;
    EXPECT_FALSE(later.Append(other.DelayedCall(1.0f, [] {}))) << "another manager's tween";
    EXPECT_FALSE(later.Append(Float(elsewhere, 2.0f, 1.0f).SpeedBased())) << "its length is not known yet";
    // One log entry for each of the six refused appends above, so the capture has to exist before
    // the first of them.
    EXPECT_EQ(capture.Count("a sequence refused a child"), 6);
    child.Pause();  // driven by its sequence: no effect
    Step(49);
    EXPECT_NEAR(value, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace sinkhole::tween
