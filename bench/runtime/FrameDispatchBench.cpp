// FrameDispatchBench.cpp: what one frame costs per component with 10,000 objects of one frame component each.
#include <benchmark/benchmark.h>

#include "platform/runtime/World.h"

namespace sinkhole {
namespace {

struct Spin : Component {
    float angle = 0.0F;
    void OnFrame(double dt) override { angle += static_cast<float>(dt) * 90.0F; }
};

// Seconds of frame per component, shown with an SI prefix ("4.6n" is 4.6 ns).
void PerComponent(benchmark::State& state, int count) {
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Components without a frame step ride along and must cost nothing in the dispatch.
struct Marker : Component {};

void FrameDispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    for (int i = 0; i < count; ++i) {
        GameObject& object = world.CreateObject("Prop");
        object.AddComponent<Spin>();
        object.AddComponent<Marker>();
    }
    world.Update(1.0 / 60.0, 1.0 / 60.0);  // starts them all
    for (auto _ : state) {
        world.Update(1.0 / 60.0, 1.0 / 60.0);
        benchmark::ClobberMemory();
    }
    PerComponent(state, count);
}
BENCHMARK(FrameDispatch)->Arg(10000)->Repetitions(5)->ReportAggregatesOnly(true);

// The same components spread under parents, half of them on deactivated objects.
void FrameDispatchHalfInactive(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    for (int i = 0; i < count; ++i) {
        GameObject& object = world.CreateObject("Prop");
        object.AddComponent<Spin>();
        if (i % 2 == 1) object.SetActive(false);
    }
    world.Update(1.0 / 60.0, 1.0 / 60.0);
    for (auto _ : state) {
        world.Update(1.0 / 60.0, 1.0 / 60.0);
        benchmark::ClobberMemory();
    }
    PerComponent(state, count);
}
BENCHMARK(FrameDispatchHalfInactive)->Arg(10000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace sinkhole
