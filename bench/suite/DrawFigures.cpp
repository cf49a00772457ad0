// DrawFigures.cpp: draw calls and triangles of a gameplay frame on every map, drawn off-screen.
#include <cstdio>
#include <string>

#include "suite/DrawnFrames.h"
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
        BenchGameOptions options;
        options.level = map;
        const DrawnFrames drawn = DrawGameplayFrames(gl, options, kDrawnFrames);
        if (!drawn.started) {
            figures.push_back(Failed(name, "the level never started"));
            continue;
        }
        // A shipped map's frame should take fewer than 25 calls, its busiest frame included.
        figures.push_back({name, drawn.Text(), "< " + std::to_string(kCallsBelow),
                           drawn.maxCalls < kCallsBelow ? Verdict::Pass : Verdict::Miss});
        std::fprintf(stderr, "bench_suite:   map %d of %d: %s\n", map, kMaps, figures.back().value.c_str());
    }
    return figures;
}

}  // namespace sinkhole::bench
