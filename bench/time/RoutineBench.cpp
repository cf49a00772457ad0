// RoutineBench.cpp: starting and finishing many short routines, with heap blocks counted per routine.
#include <benchmark/benchmark.h>

#include "heap/HeapCounter.h"

#include "platform/time/DelayedCalls.h"
#include "platform/time/GameTime.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineScheduler.h"

namespace {

using namespace sinkhole;

constexpr int kRoutines = 10000;

Routine ShortRoutine(int* finished) {
    co_await WaitFrames{1};
    co_await WaitSeconds{0.01};
    ++*finished;
}

void RunRound(GameTime& time, RoutineScheduler& scheduler, int* finished) {
    static int owner = 0;
    for (int i = 0; i < kRoutines; ++i)
        scheduler.Start(&owner, "SellingSiteBehavior", ShortRoutine(finished));
    while (scheduler.RunningCount() > 0) {
        time.Step(1.0 / 60.0);
        scheduler.UpdateFrame();
    }
}

// One iteration: start 10,000 routines, then run frames until every one finished (a warmed-up world).
void BM_StartAndFinishShortRoutines(benchmark::State& state) {
    GameTime time;
    RoutineScheduler scheduler(time);
    int finished = 0;
    RunRound(time, scheduler, &finished);
    std::size_t blocks = 0;
    std::size_t routines = 0;
    for (auto _ : state) {
        const std::size_t before = heap::BlocksTaken();
        RunRound(time, scheduler, &finished);
        blocks += heap::BlocksTaken() - before;
        routines += kRoutines;
    }
    benchmark::DoNotOptimize(finished);
    state.SetItemsProcessed(static_cast<std::int64_t>(routines));
    state.counters["blocks_per_routine"] = static_cast<double>(blocks) / static_cast<double>(routines);
}
BENCHMARK(BM_StartAndFinishShortRoutines)->Unit(benchmark::kMillisecond);

// The same in a new world with an empty frame pool each time: every frame is a fresh block.
void BM_StartAndFinishShortRoutinesCold(benchmark::State& state) {
    int finished = 0;
    std::size_t blocks = 0;
    std::size_t routines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        detail::RoutineFramePool::Trim();
        {
            GameTime time;
            RoutineScheduler scheduler(time);
            state.ResumeTiming();
            const std::size_t before = heap::BlocksTaken();
            RunRound(time, scheduler, &finished);
            blocks += heap::BlocksTaken() - before;
            state.PauseTiming();
        }
        routines += kRoutines;
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(finished);
    state.SetItemsProcessed(static_cast<std::int64_t>(routines));
    state.counters["blocks_per_routine"] = static_cast<double>(blocks) / static_cast<double>(routines);
}
BENCHMARK(BM_StartAndFinishShortRoutinesCold)->Unit(benchmark::kMillisecond);

// A frame of a busy world: 1,000 routines waiting on game time, resumed every frame.
void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    GameTime time;
    RoutineScheduler scheduler(time);
    int owner = 0;
    int ticks = 0;
    auto loop = [](int* count) -> Routine {
        for (;;) {
            co_await WaitSeconds{0};
            ++*count;
        }
    };
    for (int i = 0; i < 1000; ++i) scheduler.Start(&owner, "BenchOwner", loop(&ticks));
    const std::size_t before = heap::BlocksTaken();
    for (auto _ : state) {
        time.Step(1.0 / 60.0);
        scheduler.UpdateFrame();
    }
    state.counters["blocks_per_frame"] =
        static_cast<double>(heap::BlocksTaken() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_FrameWithWaitingRoutines);

// A frame with 100 one-second timers running: the common case has nothing due.
void BM_FrameWithRepeatingTimers(benchmark::State& state) {
    GameTime time;
    DelayedCalls calls(time);
    int ticks = 0;
    for (int i = 0; i < 100; ++i) calls.Every(1.0, [&ticks] { ++ticks; });
    for (int i = 0; i < 120; ++i) {  // warm up past the first ticks
        time.Step(1.0 / 60.0);
        calls.Update();
    }
    const std::size_t before = heap::BlocksTaken();
    for (auto _ : state) {
        time.Step(1.0 / 60.0);
        calls.Update();
    }
    state.counters["blocks_per_frame"] =
        static_cast<double>(heap::BlocksTaken() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_FrameWithRepeatingTimers);

}  // namespace
