// RenderBench.cpp: the CPU cost of building and submitting a frame of 1,000 props, and its draw calls.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchScene.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/NullRenderer.h"

namespace sinkhole::render::bench {
namespace {

const Viewport kViewport{0, 0, 540, 960};

// Build and submit up to glFlush; the rasteriser's work (glFinish) is left out of the timing.
// Argument 0: the gameplay view; 1: the whole map on screen.
void FrameSubmit(benchmark::State& state, RenderQuality quality) {
    BenchContext context(true);
    if (!context.Ok()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    PropMap map;
    if (state.range(0) == 1) map.ViewWholeMap();
    GlRenderer renderer(quality);
    if (!renderer.Ready()) {
        state.SkipWithError(renderer.Error().c_str());
        return;
    }
    renderer.Render(map.world, map.camera, kViewport);  // first frame uploads the meshes
    glFinish();
    std::vector<double> times;
    times.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        renderer.Render(map.world, map.camera, kViewport);
        glFlush();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds);
        glFinish();
    }
    std::sort(times.begin(), times.end());
    const FrameStats& stats = renderer.LastFrame();
    if (stats.drawCalls > 30) state.SkipWithError("a map of 1,000 props took more than 30 draw calls");
    state.counters["props"] = map.props;
    state.counters["instances"] = stats.instancesDrawn;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["median_ms"] = times.empty() ? 0.0 : times[times.size() / 2] * 1e3;
}

void BM_FrameSubmitHigh(benchmark::State& state) {
    FrameSubmit(state, RenderQuality::High());
}
void BM_FrameSubmitLow(benchmark::State& state) {
    FrameSubmit(state, RenderQuality::Low());
}
BENCHMARK(BM_FrameSubmitHigh)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameSubmitLow)->Arg(0)->Arg(1)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

// The whole frame, rasteriser included: what the software renderer can hold.
// Argument 0: the low preset (no shadows); 1: the medium preset (low-cost shadows); 2: the high preset.
void BM_FrameFinished(benchmark::State& state) {
    BenchContext context(false);
    if (!context.Ok()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    PropMap map;
    const RenderQuality quality = state.range(0) == 2   ? RenderQuality::High()
                                  : state.range(0) == 1 ? RenderQuality::Medium()
                                                        : RenderQuality::Low();
    GlRenderer renderer(quality);
    for (auto _ : state) {
        renderer.Render(map.world, map.camera, kViewport);
        glFinish();
    }
    if (const char* dir = std::getenv("SINKHOLE_RENDER_SHOTS"); dir && state.range(0) == 1) {
        WritePng(renderer.Capture(kViewport), std::string(dir) + "/render-map.png");
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameFinished)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Culling and batching alone, as the headless runs do it.
void BM_NullFrame(benchmark::State& state) {
    PropMap map;
    map.ViewWholeMap();
    NullRenderer renderer(RenderQuality::High());
    for (auto _ : state) benchmark::DoNotOptimize(renderer.Render(map.world, map.camera, kViewport));
    state.counters["draw_calls"] = renderer.LastFrame().drawCalls;
}
BENCHMARK(BM_NullFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sinkhole::render::bench
