// StartFigures.cpp: from a cold process to the first frame drawn off-screen and to the first playable frame.
#include <chrono>

#include "base/config/ConfigManager.h"
#include "platform/app/RunReport.h"
#include "suite/BenchGame.h"
#include "suite/OffscreenGl.h"
#include "suite/Parts.h"

namespace sinkhole::bench {

std::vector<Figure> MeasureStart(std::int64_t spawnNs) {
    const auto since = [spawnNs] {
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
        return static_cast<double>(now - spawnNs) * 1e-6;
    };
    std::vector<Figure> figures;
    OffscreenGl gl(/*devicePreset=*/true);  // drawn as a window on this machine would draw it
    if (!gl.Ok()) return {Failed("cold start to first frame", gl.Error(), "<= 300 ms")};
    const long glKb = CurrentResidentKb();
    ConfigManager::Load(ShippedData());  // the executable checks the data before it starts the game
    Pilot pilot;
    std::unique_ptr<GameApp> game = MakeBenchGame({1, true, {}, {}}, pilot);
    FrameLoop loop(*game);
    InputFrame input;
    const auto start = Clock::now();
    loop.RunFrame(SecondsToTicks(1.0 / 60.0), input);
    gl.DrawFrame(*game, 0.0);
    figures.push_back(
        AtMost("cold start to first frame (off-screen, GL + game + first draw)", since(), 300, "ms", 0));

    // Then frames as a window would run them, each fed the real time the last one took, until a press plays.
    auto last = Clock::now();
    const double limit = 60.0;
    while (!Playing(*game) && SecondsSince(start) < limit) {
        const auto now = Clock::now();
        const double frame = std::chrono::duration<double>(now - last).count();
        last = now;
        loop.RunFrame(SecondsToTicks(frame), input);
        gl.DrawFrame(*game, SecondsSince(start));
    }
    if (!Playing(*game)) {
        figures.push_back(Failed("cold start to first interactive frame (no ads)", "the hole never played"));
    } else {
        figures.push_back(JustShown("cold start to first interactive frame (no ads, loading screen included)",
                                    Format(since(), 0) + " ms"));
        // The same level drawn a few seconds more, for the memory a window's game holds.
        for (int i = 0; i < 120; ++i) {
            loop.RunFrame(SecondsToTicks(1.0 / 60.0), input);
            gl.DrawFrame(*game, SecondsSince(start));
        }
    }
    const char* preset = gl.Quality() == render::RenderQuality::High() ? "high" : "low";
    Figure memory = AtMost(
        std::string("peak resident memory, level 1 drawn off-screen at the window's preset (") + preset + ")",
        PeakResidentKb() / 1024.0, 150.0, "MB", 1);
    memory.value += " (" + Format(glKb / 1024.0, 1) + " MB of it the GL context and driver before the game)";
    figures.push_back(memory);
    return figures;
}

}  // namespace sinkhole::bench
