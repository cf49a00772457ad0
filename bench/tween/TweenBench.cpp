// TweenBench.cpp: cost of one manager frame step with thousands of live tweens, and allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/tween/TweenManager.h"

namespace {

// Every allocation of this program passes here, so a frame step can be checked for allocating nothing.
std::atomic<long> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// GCC flags free() on memory from an operator new it inlined, not seeing that this operator new is malloc.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace sinkhole::tween {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Runs the manager's frame step in the timed loop and reports allocations per frame.
void TimeFrames(benchmark::State& state, TweenManager& tweens) {
    for (int i = 0; i < 3; ++i) tweens.Update(kFrame, kFrame);  // every tween has begun
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        tweens.Update(kFrame, kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames > 0 ? frames : 1);
    state.counters["tweens"] = tweens.ActiveCount();
}

void BM_FloatTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    TweenManager tweens;
    tweens.Reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        tweens
            .To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f + static_cast<float>(i % 7),
                       2.0f)
            .Loops(kEndless, LoopType::Yoyo)
            .Ease(i % 2 == 0 ? EasingType::OutQuad : EasingType::InOutSine);
    }
    TimeFrames(state, tweens);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FloatTweens)
    ->Arg(10000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_Vec3Tweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<glm::vec3> values(count, glm::vec3(0.0f));
    TweenManager tweens;
    for (std::size_t i = 0; i < count; ++i) {
        glm::vec3* v = &values[i];
        tweens
            .To<glm::vec3>([v] { return *v; }, [v](const glm::vec3& x) { *v = x; },
                           glm::vec3(1.0f, 2.0f, 3.0f), 2.0f)
            .Loops(kEndless, LoopType::Yoyo);
    }
    TimeFrames(state, tweens);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Vec3Tweens)
    ->Arg(10000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Sequences of three moves and a callback each, looping: the shape of the game's pulses and flights.
void BM_Sequences(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    long calls = 0;
    TweenManager tweens;
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        auto get = [v] { return *v; };
        auto set = [v](const float& x) { *v = x; };
        SequenceHandle seq = tweens.NewSequence();
        seq.Append(tweens.To<float>(get, set, 1.0f, 0.5f));
        seq.Append(tweens.To<float>(get, set, 2.0f, 0.5f));
        seq.Append(tweens.To<float>(get, set, 0.0f, 0.5f));
        seq.InsertCallback(0.75f, [&calls] { ++calls; });
        seq.Loops(kEndless);
    }
    TimeFrames(state, tweens);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_Sequences)->Arg(1000)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sinkhole::tween
