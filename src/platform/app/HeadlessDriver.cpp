// HeadlessDriver.cpp: the same frame loop with no window, fed a fixed frame time.
#include <chrono>

#include "platform/app/Drivers.h"
#include "platform/app/RunReport.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/QuitReason.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"

namespace sinkhole {

int RunHeadless(const RunContext& context) {
    const auto start = std::chrono::steady_clock::now();
    const Options& options = context.options;
    RecordingAudioBackend audio;
    RecordingHaptics haptics;
    PlatformServices services{&options, context.dataDir, context.assetsDir, &audio, &haptics, nullptr, true};
    std::unique_ptr<IGame> game = context.makeGame(services);
    FrameLoop loop(*game);
    RunSummary summary;
    summary.seed = options.seed;
    summary.frameTime = options.frameTime;
    const Ticks frameTicks = SecondsToTicks(options.frameTime);
    const Ticks simulatedLimit = options.seconds ? SecondsToTicks(*options.seconds) : -1;
    summary.mode = "headless";
    log::Info("app", "headless run: frame time ", options.frameTime, " s, seed ", options.seed,
              options.frames ? ", frames " + std::to_string(*options.frames) : std::string(),
              options.seconds ? ", seconds " + std::to_string(*options.seconds) : std::string());

    InputFrame input;
    std::string reason;
    FrameTimes updateTimes;
    summary.updateTimes = &updateTimes;
    while (reason.empty()) {
        if (options.frames && loop.Stats().frames >= *options.frames) {
            reason = "frame limit reached";
            break;
        }
        if (simulatedLimit >= 0 && loop.Stats().simulatedTicks >= simulatedLimit) {
            reason = "time limit reached";
            break;
        }
        const auto frameStart = std::chrono::steady_clock::now();
        loop.RunFrame(frameTicks, input);
        updateTimes.Record(std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count());
        reason = QuitReasonAfterFrame(loop.Game());
    }
    RunQuitPath(loop.Game(), reason);
    summary.quitReason = reason;
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int exitCode = 0;
    for (const std::string& broken : loop.Game().BrokenInvariants()) {
        log::Error("app", "invariant broken: ", broken);
        exitCode = kInvariantExitCode;
    }
    return FinishRun(options.report, loop, summary, exitCode);
}

}  // namespace sinkhole
