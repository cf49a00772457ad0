// ScaleDrawFigures.cpp: draw calls and triangles of a gameplay frame on the big maps, drawn off-screen.
#include <string>

#include "suite/DrawnFrames.h"
#include "suite/Parts.h"
#include "suite/ScaleMaps.h"

namespace sinkhole::bench {

// Opens one off-screen GL context and shares it between the maps, drawing each from its own data
// folder. Without a context there is a single failed row, while a map whose data or level fails
// gets a failed row and the loop moves on.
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
        BenchGameOptions options;
        options.assetsDir = data;
        const DrawnFrames drawn = DrawGameplayFrames(gl, options, kDrawnFrames);
        if (!drawn.started) {
            figures.push_back(Failed(name, "the level never started"));
            continue;
        }
        // Only the 1000-prop map has a target, 30 calls judged on maxCalls; the text set next
        // replaces the value in both cases.
        Figure row = map.props == 1000 ? AtMost(name, drawn.maxCalls, 30, "", 0) : JustShown(name, "");
        row.value = drawn.Text();
        figures.push_back(row);
    }
    return figures;
}

}  // namespace sinkhole::bench
