// ScaleDrawFigures.cpp: draw calls and triangles of a gameplay frame on the big maps, drawn off-screen.
#include <algorithm>
#include <string>

#include "platform/render/GlRenderer.h"
#include "suite/BenchGame.h"
#include "suite/OffscreenGl.h"
#include "suite/Parts.h"
#include "suite/ScaleMaps.h"

namespace sinkhole::bench {

std::vector<Figure> MeasureScaleDraws() {
    constexpr int kDrawnFrames = 30;
    OffscreenGl gl;
    if (!gl.Ok()) return {Failed("big maps: draw calls and triangles per frame", gl.Error())};
    std::vector<Figure> figures;
    for (const ScaleMap& map : ScaleMaps()) {
        const std::string name =
            std::to_string(map.props) + " props of 12 kinds: draw calls / triangles per frame";
        std::string error;
        const auto data = ScaleData(map, error);
        if (data.empty()) {
            figures.push_back(Failed(name, error));
            continue;
        }
        gl.ResetRenderer();
        Pilot pilot;
        BenchGameOptions options;
        options.render = true;
        options.assetsDir = data;
        std::unique_ptr<GameApp> game = MakeBenchGame(options, pilot);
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
        const double meanCalls = static_cast<double>(calls) / kDrawnFrames;
        Figure row = map.props == 1000 ? AtMost(name, maxCalls, 30, "", 0) : JustShown(name, "");
        row.value = Format(meanCalls, 1) + " (max " + std::to_string(maxCalls) + ") / " +
                    Format(static_cast<double>(triangles) / kDrawnFrames / 1000.0, 1) + " k";
        figures.push_back(row);
    }
    return figures;
}

}  // namespace sinkhole::bench
