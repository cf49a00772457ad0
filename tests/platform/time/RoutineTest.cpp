// RoutineTest.cpp: when routines resume, how they stop, fail, nest and reuse their frames.
#include "platform/time/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/time/GameTime.h"
#include "platform/time/Routine.h"

namespace sinkhole {
namespace {

// Runs coroutines under a scheduler whose clock the tests advance by hand. A routine runs inside
// Start up to its first wait, then goes on when a Frame or FixedStep call finds that wait over.
// Routines report through pointers to counters, flags and a shared trace, which the tests compare
// after each update. Handles name single routines, while owner addresses group them for stopping
// and counting.
class RoutineTest : public ::testing::Test {
protected:
    // The clock moves before the scheduler looks at the waits, so a routine resumed here sees the
    // new frame's count and time.
    void Frame(double seconds = 0.1) {
        time.Step(seconds);
        scheduler.UpdateFrame();
    }
    void FixedStep() {
        time.BeginFixedStep();
        scheduler.UpdateFixedStep();
    }
    // Without an owner the routine goes to ownerA, so tests that don't care about ownership can
    // leave it out.
    RoutineHandle Start(Routine routine, const void* owner = nullptr) {
        return scheduler.Start(owner ? owner : &ownerA, "Owner", std::move(routine));
    }

    // What the routines write to lives longer than the scheduler, which still holds some at the end.
    std::vector<std::string> trace;
    bool destroyed[3] = {false, false, false};
    int ticks[3] = {0, 0, 0};
    // Only the addresses of these two matter, as identities for the scheduler; their values are
    // not used.
    int ownerA = 0;
    int ownerB = 0;
    GameTime time;
    RoutineScheduler scheduler{time};
};

// Sets a flag when its frame is destroyed, so a test can see that stopping freed the routine.
struct Probe {
    bool* destroyed;
    // As a local of a coroutine it would also be destroyed when the body ends normally, so the
    // tests put it in routines that are still waiting when they are stopped.
    ~Probe() { *destroyed = true; }
};

// Parameters are copied into the coroutine's frame, but what the pointers refer to is not, so the
// clock and the result must exist for as long as the routine can resume.
Routine WaitGameOrReal(bool real, double seconds, const GameTime* time, std::int64_t* doneAtFrame) {
    if (real) {
        co_await WaitRealSeconds{seconds};
    } else {
        co_await WaitSeconds{seconds};
    }
    *doneAtFrame = time->FrameCount();
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    struct Case {
        double scale;
        bool real;
        std::int64_t frame;  // frame (of 0.1 s real time) in which a 0.5 s wait ends; -1: never
    };
    // At scale 0.5 each 0.1 s frame adds 0.05 s of game time, so a 0.5 s wait takes 10 frames
    // instead of 5. At scale 0 game time stands still and doneAt keeps its -1.
    const Case cases[] = {{1.0, false, 5}, {1.0, true, 5},   {0.5, false, 10},
                          {0.5, true, 5},  {0.0, false, -1}, {0.0, true, 5}};
    for (const Case& c : cases) {
        // A new clock for each case makes the frame count start from 0, so it can be compared with
        // the table directly.
        GameTime clock;
        RoutineScheduler routines(clock);
        clock.SetTimeScale(c.scale);
        std::int64_t doneAt = -1;
        routines.Start(&ownerA, "Owner", WaitGameOrReal(c.real, 0.5, &clock, &doneAt));
        // 40 frames go well past the longest finite wait of 10, so a -1 means the routine did not
        // resume at all.
        for (int i = 0; i < 40; ++i) {
            clock.Step(0.1);
            routines.UpdateFrame();
        }
        EXPECT_EQ(doneAt, c.frame) << "scale " << c.scale << (c.real ? " real" : " game");
    }
}

Routine RecordFrames(const GameTime* time, std::vector<std::int64_t>* frames) {
    co_await WaitFrames{1};
    frames->push_back(time->FrameCount());
    co_await WaitFrames{3};
    frames->push_back(time->FrameCount());
    co_await WaitFrames{0};  // does not wait
    frames->push_back(time->FrameCount());
    co_await WaitSeconds{0};  // waits for the next frame
    frames->push_back(time->FrameCount());
}

// Started in frame 1, the waits end in frame 1 + 1 = 2, then 2 + 3 = 5, then at once in 5, then in
// 6. The zero-second wait still costs a frame, unlike the zero-frame wait.
TEST_F(RoutineTest, FrameWaitsCountFramesFromTheFrameTheyStartIn) {
    std::vector<std::int64_t> frames;
    // Moves the count to 1 before the start, so waits measured from frame 0 would give other
    // numbers.
    Frame();
    const RoutineHandle handle = Start(RecordFrames(&time, &frames));
    EXPECT_TRUE(frames.empty());
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 5, 5, 6}));
    EXPECT_FALSE(scheduler.IsRunning(handle));
}

Routine CountFixedSteps(int* count, int steps) {
    for (int i = 0; i < steps; ++i) {
        co_await WaitFixedStep{};
        ++*count;
    }
}

// Plain frames leave the count at 0. The routine has three waits, so the fourth fixed step finds
// it finished and adds nothing.
TEST_F(RoutineTest, FixedStepWaitsResumeOncePerFixedStepOnly) {
    int count = 0;
    Start(CountFixedSteps(&count, 3));
    Frame();
    Frame();
    EXPECT_EQ(count, 0);
    FixedStep();
    EXPECT_EQ(count, 1);
    FixedStep();
    FixedStep();
    FixedStep();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

// Has no normal end, so its frame is destroyed only when something outside does it. The tick comes
// after the wait, which means that starting it counts nothing.
Routine Forever(bool* destroyed, int* ticks) {
    Probe probe{destroyed};
    for (;;) {
        co_await WaitFrames{1};
        ++*ticks;
    }
}

TEST_F(RoutineTest, StoppingOneOrAllOfAnOwnerDestroysTheirFrames) {
    const RoutineHandle a1 = Start(Forever(&destroyed[0], &ticks[0]), &ownerA);
    Start(Forever(&destroyed[1], &ticks[1]), &ownerA);
    const RoutineHandle b = Start(Forever(&destroyed[2], &ticks[2]), &ownerB);
    Frame();
    EXPECT_EQ(scheduler.RunningCount(&ownerA), 2u);

    // Destroys the frame during the call itself, without waiting for the next update, because the
    // routine is suspended at this point.
    scheduler.Stop(a1);
    EXPECT_TRUE(destroyed[0]);
    EXPECT_FALSE(scheduler.IsRunning(a1));
    scheduler.Stop(a1);  // a second stop names nothing

    scheduler.StopAll(&ownerA);  // what the world does when a component is disabled or its object deactivated
    EXPECT_TRUE(destroyed[1]);
    EXPECT_FALSE(destroyed[2]);
    Frame();
    // Both of ownerA's routines ticked in the first frame only, while ownerB's ticked in both.
    EXPECT_EQ(ticks[0], 1);
    EXPECT_EQ(ticks[1], 1);
    EXPECT_EQ(ticks[2], 2);
    EXPECT_TRUE(scheduler.IsRunning(b));
    EXPECT_EQ(scheduler.RunningCount(&ownerA), 0u);
}

TEST_F(RoutineTest, APausedRoutineKeepsItsPlaceAndResumesWhereItStood) {
    const RoutineHandle handle = Start(Forever(&destroyed[0], &ticks[0]));
    Frame();
    scheduler.Pause(handle);
    Frame();
    Frame();
    EXPECT_EQ(ticks[0], 1);
    EXPECT_TRUE(scheduler.IsRunning(handle));
    EXPECT_TRUE(scheduler.IsPaused(handle));
    // Frames that passed during the pause are not made up for: the next one gives a single tick,
    // taking the count from 1 to 2.
    scheduler.Resume(handle);
    Frame();
    EXPECT_EQ(ticks[0], 2);
    EXPECT_FALSE(destroyed[0]);
}

// Carries handles to routines that must be started before their handles exist. The test fills them
// in after Start returns, and the routines read them only after their first wait.
struct StopPlan {
    RoutineScheduler* scheduler = nullptr;
    RoutineHandle self;
    RoutineHandle other;
    std::vector<std::string>* trace = nullptr;
};

// The name is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first suspension.
Routine StopsOther(StopPlan* plan, std::string name) {
    co_await WaitFrames{1};
    plan->trace->push_back(name + " stops other");
    plan->scheduler->Stop(plan->other);
    co_await WaitFrames{1};
    plan->trace->push_back(name + " again");
}

Routine StopsSelf(StopPlan* plan, std::string name) {
    co_await WaitFrames{1};
    plan->trace->push_back(name + " stops itself");
    // The routine is executing, so its frame can't be freed yet. It carries on to the next
    // co_await and is not resumed from there, which keeps the last trace line from appearing.
    plan->scheduler->Stop(plan->self);
    plan->trace->push_back(name + " runs on to its next wait");
    co_await WaitFrames{1};
    plan->trace->push_back(name + " resumed after stopping");
}

Routine Traces(std::vector<std::string>* trace, std::string name) {
    for (;;) {
        co_await WaitFrames{1};
        trace->push_back(name);
    }
}

// Resume order is A, C, B, D. In the first frame C stops B before B's turn, so B leaves no entry;
// in the second only C and D are left.
TEST_F(RoutineTest, ARoutineMayStopItselfOrAnotherWhileItRuns) {
    StopPlan first{&scheduler, {}, {}, &trace};
    StopPlan second{&scheduler, {}, {}, &trace};
    first.self = Start(StopsSelf(&first, "A"));
    Start(StopsOther(&second, "C"));
    second.other = Start(Traces(&trace, "B"));  // after C in the order: stopped before its turn comes
    Start(Traces(&trace, "D"));
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"A stops itself", "A runs on to its next wait",
                                               "C stops other", "D"}));
    trace.clear();
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"C again", "D"}));
    EXPECT_FALSE(scheduler.IsRunning(first.self));
    EXPECT_FALSE(scheduler.IsRunning(second.other));
}

Routine Throws(int* reached) {
    co_await WaitFrames{1};
    ++*reached;
    throw std::runtime_error("boom");
}

Routine Child(int* steps) {
    co_await WaitFrames{1};
    ++*steps;
    co_await WaitSeconds{0.2};
    ++*steps;
}

Routine ThrowingChild() {
    co_await WaitFrames{1};
    throw std::runtime_error("child broke");
}

// An awaited routine runs as part of its parent: the parent goes on when the child ends, and an
// exception from the child comes out of the co_await, where it can be caught.
Routine Parent(int* steps, bool* caught, bool* childDestroyed) {
    co_await Child(steps);
    ++*steps;
    try {
        co_await ThrowingChild();
    } catch (const std::runtime_error& e) {
        *caught = std::string(e.what()) == "child broke";
    }
    // The flag is passed as a parameter and not captured. Parameters live in the coroutine's
    // frame, whereas captures live in the lambda object, which is gone at the end of this
    // statement.
    Routine last = [](bool* destroyed) -> Routine {
        Probe probe{destroyed};
        co_await WaitFrames{1000};
    }(childDestroyed);
    co_await std::move(last);
}

// Frame 1 ends the child's first wait (1 step). Its 0.2 s wait is over in frame 3, where the
// child's second step and the parent's own make 3. Frame 4 brings the throw, and the parent then
// waits on the last child.
TEST_F(RoutineTest, AwaitedRoutinesRunInsideTheirParentAndPassTheirExceptionsUp) {
    int steps = 0;
    bool caught = false;
    bool childDestroyed = false;
    const RoutineHandle parent = Start(Parent(&steps, &caught, &childDestroyed));
    Frame();
    EXPECT_EQ(steps, 1);
    Frame();
    Frame();
    EXPECT_EQ(steps, 3);  // the child waited 0.2 s, then the parent went on
    Frame();
    EXPECT_TRUE(caught);
    EXPECT_TRUE(scheduler.IsRunning(parent));
    // Stopping the parent must also destroy the frame of the child it is waiting on.
    scheduler.Stop(parent);
    EXPECT_TRUE(childDestroyed);
}

TEST_F(RoutineTest, AnEscapingExceptionIsLoggedWithTheOwnersNameAndEndsThatRoutineOnly) {
    log::Capture capture;
    int reached = 0;
    // Goes to the scheduler directly, since the fixture's Start would put the name "Owner" in the
    // log.
    const RoutineHandle failing = scheduler.Start(&ownerA, "HoleBehavior", Throws(&reached));
    const RoutineHandle healthy = Start(Forever(&destroyed[0], &ticks[0]), &ownerB);
    Frame();
    Frame();
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(scheduler.IsRunning(failing));
    EXPECT_TRUE(scheduler.IsRunning(healthy));
    EXPECT_EQ(ticks[0], 2);
    // One match after two frames shows that the failed routine was not resumed and logged again.
    EXPECT_EQ(capture.Count("HoleBehavior"), 1);
    EXPECT_EQ(capture.Count("boom"), 1);
}

Routine WaitsUntil(const bool* flag, int* done) {
    co_await WaitUntil([flag] { return *flag; });
    ++*done;
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFirstFrameItsConditionHolds) {
    bool flag = false;
    int done = 0;
    Start(WaitsUntil(&flag, &done));
    Frame();
    Frame();
    EXPECT_EQ(done, 0);
    flag = true;
    Frame();
    EXPECT_EQ(done, 1);

    // The routine finishes inside Start, so there is nothing left for a handle to name and it
    // tests false.
    const RoutineHandle already = Start(WaitsUntil(&flag, &done));
    EXPECT_EQ(done, 2);  // the condition already held: no wait at all
    EXPECT_FALSE(already);
}

Routine StartsAnother(RoutineScheduler* scheduler, std::vector<std::string>* trace) {
    co_await WaitFrames{1};
    trace->push_back("outer");
    scheduler->Start(nullptr, "inner", Traces(trace, "inner"));
    trace->push_back("outer after start");
}

// The inner routine reaches its first wait inside Start, but the update in progress leaves it
// alone. Its first entry comes in the second frame, as the third and last one.
TEST_F(RoutineTest, ARoutineStartedDuringAnUpdateWaitsForTheNextOne) {
    Start(StartsAnother(&scheduler, &trace));
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "outer after start"}));
    Frame();
    EXPECT_EQ(trace.back(), "inner");
    EXPECT_EQ(trace.size(), 3u);
}

// Going through the slots by position would run "third" before "second", because it sits in the
// freed first slot. The order has to come from when each was started.
TEST_F(RoutineTest, RoutinesResumeInStartOrderEvenInReusedSlots) {
    const RoutineHandle first = Start(Forever(&destroyed[0], &ticks[0]));
    Start(Traces(&trace, "second"));
    scheduler.Stop(first);
    Start(Traces(&trace, "third"));  // takes the first one's slot
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"second", "third"}));
}

Routine Short() {
    co_await WaitFrames{1};
}

TEST_F(RoutineTest, FinishedRoutinesGiveTheirFramesBackForTheNextOnes) {
    for (int i = 0; i < 10; ++i) Start(Short());
    Frame();
    // Taken after ten frames have been allocated and released. The count does not belong to this
    // scheduler, so it is compared with a baseline and not with a fixed number.
    const std::size_t warmed = detail::RoutineFramePool::HeapBlocks();
    for (int round = 0; round < 5; ++round) {
        // Never more than ten are alive at once, as each round ends with the frame that finishes
        // them, so the released blocks are enough.
        for (int i = 0; i < 10; ++i) Start(Short());
        Frame();
    }
    EXPECT_EQ(detail::RoutineFramePool::HeapBlocks(), warmed);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

// The routine is suspended in an endless loop when the block ends, so only the scheduler's
// destructor can set the flag.
TEST_F(RoutineTest, DestroyingTheSchedulerDestroysWhatStillRuns) {
    {
        RoutineScheduler local(time);
        local.Start(&ownerA, "Owner", Forever(&destroyed[0], &ticks[0]));
    }
    EXPECT_TRUE(destroyed[0]);
}

}  // namespace
}  // namespace sinkhole
