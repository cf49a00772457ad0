// TweenTest.cpp: single tweens: timing, easing, loops, control, ids, target binding and real time.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "TweenFixture.h"

namespace sinkhole::tween {
namespace {

using TweenTest = TweenFixture;

// Exercises single tweens on a manager stepped in 0.02 s frames, so 50 frames are one second and
// expected values follow from the frame count. A test builds a tween through the manager or the
// fixture's linear Float helper, chains its options, steps, and reads the local variable the tween
// writes. Counters record how often callbacks ran, which separates completing from being killed.
// Control is tried both through handles and through ids or target keys, including after the tween,
// its target or its manager has gone.
TEST_F(TweenTest, ReachesTheEndOnTheFrameItsDurationEndsAndCompletesOnce) {
    float value = 0.0f;
    Counter done;
    TweenHandle h = Float(value, 10.0f, 1.0f).OnComplete(done.Fn());
    Step(25);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    Step(24);
    EXPECT_LT(value, 10.0f);
    EXPECT_EQ(done.count, 0);
    Step(1);  // frame 50: 50 x 0.02f adds up to a hair under 1 s and still counts as the end
    // Exact equality: the last write has to be the end value itself, not a blend that carries the
    // rounding of the summed frames.
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(h.Valid());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    Step(5);
    EXPECT_EQ(done.count, 1);
}

TEST_F(TweenTest, DefaultEasingIsOutQuadAndStartIsTakenAfterTheDelay) {
    float value = 0.0f;
    // Built without the Float helper, which would set linear easing and hide the default.
    tweens.To<float>([&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.0f).Delay(0.5f);
    Step(10);
    value = 4.0f;  // changed during the delay: the tween starts from here
    // 25 frames in all reach the end of the 0.5 s delay, where the tween has only just begun.
    Step(15);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    Step(25);  // half way: OutQuad(0.5) = 0.75
    EXPECT_NEAR(value, 4.0f + 6.0f * 0.75f, 1e-3f);
    Step(25);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, RelativeTweensMoveByTheGivenAmount) {
    float value = 3.0f;
    // The given 2 is added to the start value, so the end is 3 + 2 = 5.
    Float(value, 2.0f, 0.2f).Relative();
    Step(10);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, SpeedBasedTweensTakeTheirLengthFromTheDistance) {
    // A loading bar filling at 5 units per second: 0.3 -> 0.8 takes 0.1 s.
    float fill = 0.3f;
    Counter done;
    // With SpeedBased the last argument is units per second, not seconds: a distance of 0.5 at
    // speed 5 takes 0.1 s, which is 5 frames. After 4 of them 0.4 has been covered.
    Float(fill, 0.8f, 5.0f).SpeedBased().OnComplete(done.Fn());
    Step(4);
    EXPECT_NEAR(fill, 0.7f, 1e-4f);
    Step(1);
    EXPECT_EQ(fill, 0.8f);
    EXPECT_EQ(done.count, 1);
    Float(fill, 0.8f, 5.0f).SpeedBased().OnComplete(done.Fn());  // already there: done at once
    // A distance of 0 gives a length of 0, and the completion callback still has to run, here on
    // the first step.
    Step(1);
    EXPECT_EQ(done.count, 2);
}

TEST_F(TweenTest, LoopTypesShapeEachLoop) {
    const struct {
        LoopType type;
        float midSecond;  // value half way through the second loop
        float end;
    } cases[] = {
        {LoopType::Restart, 5.0f, 10.0f},
        {LoopType::Yoyo, 5.0f, 0.0f},
        {LoopType::Incremental, 15.0f, 20.0f},
    };
    for (const auto& c : cases) {
        float value = 0.0f;
        Counter steps;
        Counter done;
        Float(value, 10.0f, 1.0f).Loops(2, c.type).OnStepComplete(steps.Fn()).OnComplete(done.Fn());
        Step(50);
        // Each loop type shows the end of the loop on the boundary frame. Even Restart is not yet
        // back at 0.
        EXPECT_NEAR(value, 10.0f, 1e-4f) << "end of the first loop";
        EXPECT_EQ(steps.count, 1);
        Step(15);
        // This is 0.3 s into the second loop. The value moves 10 units per second, so 0.2 s before
        // the middle it is 2 lower when rising, 3 or 13, and 2 higher when Yoyo is falling, 7.
        EXPECT_NEAR(value, c.type == LoopType::Yoyo ? 7.0f : c.midSecond - 2.0f, 1e-3f);
        Step(10);
        EXPECT_NEAR(value, c.midSecond, 1e-3f);
        Step(25);
        EXPECT_NEAR(value, c.end, 1e-4f);
        EXPECT_EQ(steps.count, 2);
        EXPECT_EQ(done.count, 1);
        // The tween and its callbacks refer to locals of this pass, so nothing may live on into
        // the next case.
        tweens.KillAll();
    }
}

TEST_F(TweenTest, KillStopsSilentlyWhileCompleteJumpsToTheEndWithCallbacks) {
    float killed = 0.0f;
    float completed = 0.0f;
    Counter killedDone;
    Counter completedDone;
    TweenHandle k = Float(killed, 10.0f, 1.0f).OnComplete(killedDone.Fn());
    TweenHandle c = Float(completed, 10.0f, 1.0f).Delay(2.0f).OnComplete(completedDone.Fn());
    Step(10);
    k.Kill();
    c.Complete();  // still in its delay: it begins and ends at once
    EXPECT_EQ(completed, 10.0f);
    EXPECT_EQ(completedDone.count, 1);
    // Two more seconds pass the killed tween's normal end and the completed tween's delay, so
    // either would show if it were still running.
    Step(100);
    EXPECT_NEAR(killed, 2.0f, 1e-4f);
    EXPECT_EQ(killedDone.count, 0);
    EXPECT_EQ(completedDone.count, 1);
    EXPECT_FALSE(k.Valid());
    EXPECT_FALSE(c.Valid());
}

TEST_F(TweenTest, PauseHoldsTheTweenWherePlayResumesIt) {
    float value = 0.0f;
    TweenHandle h = Float(value, 1.0f, 1.0f).Id("bar");
    Step(10);
    EXPECT_EQ(tweens.PauseById("bar"), 1);
    Step(20);
    // The 20 paused frames add nothing, so the value is still that of frame 10, and after Play it
    // goes on from there.
    EXPECT_NEAR(value, 0.2f, 1e-4f);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    Step(10);
    EXPECT_NEAR(value, 0.4f, 1e-4f);
    // The position is given in seconds and is written at once, without a step. Passing false
    // leaves the tween paused there.
    h.Goto(0.9, false);
    EXPECT_NEAR(value, 0.9f, 1e-4f);
    EXPECT_FALSE(h.IsPlaying());
}

TEST_F(TweenTest, AnEndlessTweenCompletesAtTheEndOfItsCurrentLoop) {
    float value = 0.0f;
    Counter done;
    TweenHandle h = Float(value, 1.0f, 1.0f).Loops(kEndless, LoopType::Incremental).OnComplete(done.Fn());
    Step(130);  // 2.6 s: third loop
    // Incremental adds 1 for each finished loop: two loops give 2, and 0.6 of the third makes 2.6.
    EXPECT_NEAR(value, 2.6f, 1e-3f);
    // An endless tween has no last loop to jump to, so completing it ends the current one, at 3.
    h.Complete();
    EXPECT_NEAR(value, 3.0f, 1e-4f);
    EXPECT_EQ(done.count, 1);
    Step(5);
    EXPECT_NEAR(value, 3.0f, 1e-4f);
}

TEST_F(TweenTest, ATweenOnADestroyedTargetNeverTouchesIt) {
    auto owner = std::make_unique<Lifetime>();
    float value = 0.0f;
    int writesAfterDeath = 0;
    // Set just after the owner dies, so only later writes are counted. The float itself outlives
    // the owner, which keeps such a write countable.
    bool dead = false;
    Counter done;
    tweens
        .To<float>([&] { return value; },
                   [&](const float& v) {
                       if (dead) ++writesAfterDeath;
                       value = v;
                   },
                   10.0f, 1.0f)
        .Bind(&value, owner->Watch())
        .OnComplete(done.Fn());
    Step(10);
    owner.reset();
    dead = true;
    Step(100);
    EXPECT_EQ(writesAfterDeath, 0);
    // A tween ended by its target's death does not complete, although 2.2 s have passed its normal
    // end at 1 s.
    EXPECT_EQ(done.count, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, TargetLookupsReachOnlyThatTarget) {
    // Only the addresses of a and b matter: they serve as keys, and their values are never read.
    int a = 0;
    int b = 0;
    float va = 0.0f;
    float vb = 0.0f;
    Counter aDone;
    Float(va, 1.0f, 1.0f).Target(&a).OnComplete(aDone.Fn());
    Float(va, 1.0f, 1.0f).Target(&a).Delay(0.5f);
    Float(vb, 1.0f, 1.0f).Target(&b);
    Step();
    EXPECT_TRUE(tweens.IsTweening(&a));
    EXPECT_EQ(tweens.PauseByTarget(&b), 1);
    EXPECT_FALSE(tweens.IsTweening(&b));
    // Both tweens count, including the one still waiting in its 0.5 s delay.
    EXPECT_EQ(tweens.CompleteByTarget(&a), 2);
    EXPECT_EQ(aDone.count, 1);
    EXPECT_EQ(tweens.KillByTarget(&a), 0);  // both completed and gone
    // A paused tween no longer counts as tweening but still exists, so it can be found and killed.
    EXPECT_EQ(tweens.KillByTarget(&b), 1);
    Step();
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, RealTimeTweensAdvanceUnderTimeScaleZero) {
    float game = 0.0f;
    float real = 0.0f;
    Counter realCall;
    Float(game, 1.0f, 1.0f);
    Float(real, 1.0f, 1.0f).Unscaled();
    tweens.DelayedCall(0.5f, realCall.Fn()).Unscaled();
    Step(25, 0.0f);
    EXPECT_EQ(game, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    EXPECT_EQ(realCall.count, 1);
}

TEST_F(TweenTest, DelayedCallRunsOnTheFrameItsDelayEnds) {
    Counter call;
    tweens.DelayedCall(0.1f, call.Fn());
    Step(4);
    EXPECT_EQ(call.count, 0);
    Step(1);
    EXPECT_EQ(call.count, 1);
    Step(10);
    EXPECT_EQ(call.count, 1);
}

TEST_F(TweenTest, TweensPreparedAheadAreFoundByIdRewoundAndRestarted) {
    float value = 0.0f;
    Counter done;
    Float(value, 1.0f, 0.2f).Id("entrance").AutoKill(false).OnComplete(done.Fn()).Pause();
    Step(10);
    EXPECT_EQ(value, 0.0f) << "paused from the start";
    EXPECT_EQ(tweens.RestartById("entrance"), 1);
    Step(10);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(done.count, 1);
    TweenHandle kept = tweens.FindById("entrance");
    ASSERT_TRUE(kept.Valid()) << "a tween that is not auto-killed survives its end";
    EXPECT_FALSE(kept.IsPlaying());
    EXPECT_EQ(tweens.RewindById("entrance"), 1);
    EXPECT_EQ(value, 0.0f);
    // Restart also sets the tween playing again, although it was standing still after the rewind.
    kept.Restart();
    Step(5);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    Step(5);
    EXPECT_EQ(done.count, 2);
    // A tween with AutoKill(false) stays in the manager after its end, so it has to be killed
    // explicitly.
    EXPECT_EQ(tweens.KillById("entrance"), 1);
    EXPECT_EQ(tweens.KillById("nothing"), 0);
    EXPECT_FALSE(tweens.FindById("entrance").Valid());
}

TEST_F(TweenTest, StaleHandlesStayStaleWhenTheirSlotIsReused) {
    float value = 0.0f;
    TweenHandle old = Float(value, 1.0f, 1.0f);
    old.Kill();
    // Gives the manager a frame between the kill and the new tween, so that the new one can take
    // the freed place.
    Step();
    TweenHandle fresh = Float(value, 5.0f, 1.0f);
    EXPECT_FALSE(old.Valid());
    old.Complete();  // does nothing to the new tween
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FALSE(old == fresh);

    TweenHandle orphan;
    {
        TweenManager other;
        // The handle outlives this inner manager, which is destroyed at the closing brace, so it
        // must notice that without reaching into it.
        orphan = other.DelayedCall(1.0f, [] {});
        EXPECT_TRUE(orphan.Valid());
    }
    EXPECT_FALSE(orphan.Valid()) << "the manager is gone";
    // Nothing is checked afterwards: returning normally from a call on a handle without a manager
    // is the test.
    orphan.Kill();
}

TEST_F(TweenTest, TweensMadeInACallbackFirstMoveOnTheNextFrame) {
    float second = 0.0f;
    // The delay is one frame, so the new tween is added while the manager is in the middle of its
    // update.
    tweens.DelayedCall(0.02f, [&] { Float(second, 1.0f, 0.1f); });
    Step();
    EXPECT_EQ(second, 0.0f);
    Step();
    // One frame of a 0.1 s tween is 0.2. Had it also moved on the frame it was made, it would show
    // 0.4.
    EXPECT_NEAR(second, 0.2f, 1e-4f);
}

TEST_F(TweenTest, VectorColourRotationAndMoneyValuesBlend) {
    glm::vec3 position(0.0f);
    double money = 1e12;  // money counts in doubles: the steps must not lose its low digits
    // Floats near 1e12 lie 65536 apart, so a blend in floats would lose the whole 1000. Doubles
    // there are about 0.0001 apart, finer than the tolerance used below.
    tweens.To<double>([&] { return money; }, [&](const double& v) { money = v; }, 1e12 + 1000.0, 1.0f)
        .Ease(EasingType::Linear);
    glm::vec4 colour(1.0f, 1.0f, 1.0f, 0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    tweens
        .To<glm::vec3>([&] { return position; }, [&](const glm::vec3& v) { position = v; }, {2, 4, -6}, 1.0f)
        .Ease(EasingType::Linear);
    // FromTo is given its start value, so it needs no getter and the colour held before plays no
    // part.
    tweens.FromTo<glm::vec4>({0, 0, 0, 1}, {1, 0.5f, 0, 0}, 1.0f, [&](const glm::vec4& v) { colour = v; })
        .Ease(EasingType::Linear);
    tweens.To<glm::quat>([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; }, quarter, 1.0f)
        .Ease(EasingType::Linear);
    Step(25);
    EXPECT_NEAR(glm::distance(position, glm::vec3(1, 2, -3)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(colour, glm::vec4(0.5f, 0.25f, 0, 0.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 45.0f, 1e-2f);
    EXPECT_NEAR(money, 1e12 + 500.0, 1e-3);
    Step(25);
    EXPECT_EQ(money, 1e12 + 1000.0);
}

}  // namespace
}  // namespace sinkhole::tween
