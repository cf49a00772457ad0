// DrawnFrames.h: the draw calls and triangles of a game's gameplay frames, drawn off-screen once its level
// plays.
#pragma once

#include <string>

#include "suite/BenchGame.h"
#include "suite/OffscreenGl.h"

namespace sinkhole::bench {

struct DrawnFrames {
    bool started = false;  // the level began to play
    double meanCalls = 0;
    int maxCalls = 0;
    double meanTriangles = 0;
    double meanMs = 0;  // wall time of a drawn frame, the GL's work finished (scene and interface)
    // "28.3 (max 29) / 64.4 k / 6.1 ms": mean calls, the busiest frame's, thousands of triangles, the
    // mean drawn frame's time.
    std::string Text() const;
};

// A game made from `options` (drawn: `render` is set here) with a fresh renderer plays until its level
// starts, lets the camera settle behind the hole for two seconds, then draws `frames` frames.
DrawnFrames DrawGameplayFrames(OffscreenGl& gl, BenchGameOptions options, int frames);

}  // namespace sinkhole::bench
