// HeadlessDriver.cpp: the same frame loop with no window, fed a fixed frame time or a recording's frames.
#include <chrono>
#include <cstdio>

#include "platform/app/Drivers.h"
#include "platform/app/FrameTape.h"
#include "platform/app/QuitReason.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/RunReport.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"

namespace sinkhole {
namespace {

// A run nothing ends but Ctrl+C: a line a second on stderr says it is alive and how far it got.
class Progress {
public:
    // next_ starts at the present, so the first Tick prints at once instead of a second later.
    explicit Progress(bool endless) : endless_(endless), next_(std::chrono::steady_clock::now()) {}
    void Tick(const FrameLoopStats& stats) {
        if (!endless_) return;
        const auto now = std::chrono::steady_clock::now();
        if (now < next_) return;
        // Counted from now and not from the missed slot, so a slow frame is not followed by a
        // burst of lines.
        next_ = now + std::chrono::seconds(1);
        std::fprintf(stderr, "sinkhole: headless, %lld frames, %.0f s of game time (Ctrl+C ends the run)\n",
                     static_cast<long long>(stats.frames), TicksToSeconds(stats.simulatedTicks));
    }

private:
    bool endless_;
    std::chrono::steady_clock::time_point next_;
};

}  // namespace

int RunHeadless(const RunContext& context) {
    const auto start = std::chrono::steady_clock::now();
    const Options& options = context.options;
    RecordingAudioBackend audio;
    RecordingHaptics haptics;
    FrameTape tape(context);
    PlatformServices services{&options, context.dataDir, context.assetsDir, &audio, &haptics, nullptr, true, {}, {}};
    // The clock refers to tape, which is declared before the game and so is destroyed after it. It
    // has to be set before makeGame receives the services.
    services.wallClock = tape.Clock();
    if (context.replay) services.viewer = context.replay->Start().viewer;
    std::unique_ptr<IGame> game = context.makeGame(services);
    FrameLoop loop(*game);
    RunSummary summary;
    summary.seed = options.seed;
    summary.frameTime = options.frameTime;
    const Ticks frameTicks = SecondsToTicks(options.frameTime);
    // -1 stands for no limit, so --seconds 0 is still a limit and ends the run before its first
    // frame.
    const Ticks simulatedLimit = options.seconds ? SecondsToTicks(*options.seconds) : -1;
    summary.mode = tape.Replaying() ? "replay" : "headless";
    log::Info("app", "headless run: frame time ", options.frameTime, " s, seed ", options.seed,
              options.frames ? ", frames " + std::to_string(*options.frames) : std::string(),
              options.seconds ? ", seconds " + std::to_string(*options.seconds) : std::string());
    const bool endless = !options.frames && !options.seconds && options.levels == 0 && !tape.Replaying();
    if (endless) {
        std::fprintf(stderr,
                     "sinkhole: running headless with no end (no --frames, --seconds or --levels); "
                     "try --bot --levels 1 for a run that ends by itself\n");
    }
    Progress progress(endless);

    InputFrame input;
    std::string reason;
    FrameTimes updateTimes;
    summary.updateTimes = &updateTimes;
    while (reason.empty()) {
        // The limits are checked before a frame runs and hold for replays too: --frames 100 stops
        // a recording of 500 frames after 100, and --frames 0 runs none.
        if (options.frames && loop.Stats().frames >= *options.frames) {
            reason = "frame limit reached";
            break;
        }
        // Simulated time is scaled, so a game paused with a time scale of 0 gets no nearer to this
        // limit.
        if (simulatedLimit >= 0 && loop.Stats().simulatedTicks >= simulatedLimit) {
            reason = "time limit reached";
            break;
        }
        Ticks ticks = frameTicks;
        // Without a replay every frame gets this same default input; a replay points frameInput at
        // its own.
        const InputFrame* frameInput = &input;
        // NextReplayed also delivers the frame's app events, so it comes after the limit checks: a
        // frame that will not run must not hand out its events.
        if (tape.Replaying() && !tape.NextReplayed(loop.Game(), ticks, frameInput)) {
            reason = "replay ended";
            break;
        }
        // Fed before the frame runs, so the game's clock already includes this frame's time while
        // it updates.
        tape.Feed(ticks, *frameInput);
        // Only RunFrame is timed; reading the tape and printing progress stay out of the figures.
        const auto frameStart = std::chrono::steady_clock::now();
        loop.RunFrame(ticks, *frameInput);
        updateTimes.Record(std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count());
        // An empty string keeps the loop going; any other text ends it and becomes the reported
        // reason.
        reason = QuitReasonAfterFrame(loop.Game());
        progress.Tick(loop.Stats());
    }
    tape.BeforeQuit(loop.Game());
    RunQuitPath(loop.Game(), reason);
    summary.quitReason = reason;
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int exitCode = 0;
    // Read after the quit path, so the final state is judged. Each broken rule is logged, but the
    // code is 3 however many there are.
    for (const std::string& broken : loop.Game().BrokenInvariants()) {
        log::Error("app", "invariant broken: ", broken);
        exitCode = kInvariantExitCode;
    }
    // Finish keeps a code that is already set, so a replay mismatch does not hide a broken
    // invariant.
    exitCode = tape.Finish(loop.Game(), exitCode);
    return FinishRun(options.report, loop, summary, exitCode);
}

}  // namespace sinkhole
