// HeadlessDriver.cpp: the same frame loop with no window, fed a fixed frame time.
#include <chrono>

#include "platform/app/Drivers.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/QuitReason.h"
#include "platform/log/Log.h"

namespace sinkhole {

int RunHeadless(FrameLoop& loop, const Options& options, RunSummary& summary) {
    const auto start = std::chrono::steady_clock::now();
    const Ticks frameTicks = SecondsToTicks(options.frameTime);
    const Ticks simulatedLimit = options.seconds ? SecondsToTicks(*options.seconds) : -1;
    summary.mode = "headless";
    log::Info("app", "headless run: frame time ", options.frameTime, " s, seed ", options.seed,
              options.frames ? ", frames " + std::to_string(*options.frames) : std::string(),
              options.seconds ? ", seconds " + std::to_string(*options.seconds) : std::string());

    InputFrame input;
    std::string reason;
    while (reason.empty()) {
        if (options.frames && loop.Stats().frames >= *options.frames) {
            reason = "frame limit reached";
            break;
        }
        if (simulatedLimit >= 0 && loop.Stats().simulatedTicks >= simulatedLimit) {
            reason = "time limit reached";
            break;
        }
        loop.RunFrame(frameTicks, input);
        reason = QuitReasonAfterFrame(loop.Game());
    }
    RunQuitPath(loop.Game(), reason);
    summary.quitReason = reason;
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return 0;
}

}  // namespace sinkhole
