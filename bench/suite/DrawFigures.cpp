// DrawFigures.cpp: draw calls and triangles of a gameplay frame on every map, drawn off-screen.
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/render/GlRenderer.h"
#include "suite/BenchGame.h"
#include "suite/OffscreenGl.h"
#include "suite/Parts.h"

namespace sinkhole::bench {

std::vector<Figure> MeasureDraws() {
    constexpr int kMaps = 10;
    constexpr int kDrawnFrames = 30;
    constexpr int kCallsBelow = 25;
    OffscreenGl gl;
    if (!gl.Ok()) return {Failed("draw calls and triangles per frame", gl.Error())};
    std::vector<Figure> figures;
    for (int map = 1; map <= kMaps; ++map) {
        const std::string name = "map " + std::to_string(map) + ": draw calls / triangles per frame";
        gl.ResetRenderer();
        Pilot pilot;
        std::unique_ptr<GameApp> game = MakeBenchGame({map, true, {}, {}}, pilot);
        FrameTimer timer(*game);
        if (!timer.RunUntil([&] { return Playing(*game); }, 60.0)) {
            figures.push_back(Failed(name, "the level never started"));
            continue;
        }
        timer.RunUntil([] { return false; }, 2.0);  // the camera settles behind the hole
        long calls = 0;
        long triangles = 0;
        int maxCalls = 0;
        for (int i = 0; i < kDrawnFrames; ++i) {
            timer.RunFrame();
            triangles += gl.DrawFrame(*game, timer.GameSeconds());
            const int frameCalls = gl.Renderer()->LastFrame().drawCalls;
            calls += frameCalls;
            maxCalls = std::max(maxCalls, frameCalls);
        }
        // A shipped map's frame should take fewer than 25 calls, its busiest frame included.
        Figure row{name,
                   Format(static_cast<double>(calls) / kDrawnFrames, 1) + " (max " + std::to_string(maxCalls) +
                       ") / " + Format(static_cast<double>(triangles) / kDrawnFrames / 1000.0, 1) + " k",
                   "< " + std::to_string(kCallsBelow), maxCalls < kCallsBelow ? Verdict::Pass : Verdict::Miss};
        figures.push_back(std::move(row));
        std::fprintf(stderr, "bench_suite:   map %d of %d: %s\n", map, kMaps, figures.back().value.c_str());
    }
    return figures;
}

}  // namespace sinkhole::bench
