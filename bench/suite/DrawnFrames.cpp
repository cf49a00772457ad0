// DrawnFrames.cpp: the shared run behind the draw-call rows of the shipped maps and the big maps.
#include "suite/DrawnFrames.h"

#include <algorithm>

#include "platform/render/GlRenderer.h"
#include "suite/Figure.h"

namespace sinkhole::bench {

std::string DrawnFrames::Text() const {
    return Format(meanCalls, 1) + " (max " + std::to_string(maxCalls) + ") / " +
           Format(meanTriangles / 1000.0, 1) + " k / " + Format(meanMs, 2) + " ms";
}

DrawnFrames DrawGameplayFrames(OffscreenGl& gl, BenchGameOptions options, int frames) {
    DrawnFrames drawn;
    gl.ResetRenderer();
    Pilot pilot;
    options.render = true;
    std::unique_ptr<GameApp> game = MakeBenchGame(options, pilot);
    FrameTimer timer(*game);
    if (!timer.RunUntil([&] { return Playing(*game); }, 60.0)) return drawn;
    drawn.started = true;
    timer.RunUntil([] { return false; }, 2.0);  // the camera settles behind the hole
    long calls = 0;
    long triangles = 0;
    double drawSeconds = 0;
    for (int i = 0; i < frames; ++i) {
        timer.RunFrame();
        const auto start = Clock::now();
        const long sent = gl.DrawFrame(*game, timer.GameSeconds());
        drawSeconds += SecondsSince(start);
        // The GL counts the collapsed triangles of pulled calls too; only those drawn are counted here.
        triangles += sent - gl.Renderer()->LastFrame().paddingTriangles;
        const int frameCalls = gl.Renderer()->LastFrame().drawCalls;
        calls += frameCalls;
        drawn.maxCalls = std::max(drawn.maxCalls, frameCalls);
    }
    drawn.meanCalls = static_cast<double>(calls) / frames;
    drawn.meanTriangles = static_cast<double>(triangles) / frames;
    drawn.meanMs = drawSeconds * 1e3 / frames;
    return drawn;
}

}  // namespace sinkhole::bench
