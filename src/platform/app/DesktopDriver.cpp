// DesktopDriver.cpp: the windowed run: open the session, make the game, step frames and pace them, quit.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/app/DesktopRunner.h"
#include "platform/app/DesktopSession.h"
#include "platform/app/Drivers.h"
#include "platform/app/FrameTape.h"
#include "platform/app/Paths.h"
#include "platform/app/QuitReason.h"
#include "platform/app/RunReport.h"
#include "platform/app/VideoWriter.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"

namespace sinkhole {
namespace {

// Frame pacing when vsync does not hold us to the target rate (30 fps, or no vsync at all).
void WaitForNextFrame(const DesktopSession& session, const DesktopDisplay& display, double spentSeconds) {
    const int fps = display.TargetFps();
    // A zero budget means no sleep, because vsync already blocks. At 30 fps the budget is 33.3 ms,
    // so a frame that took 10 ms sleeps 23 ms, the fraction being cut off.
    const double budget = session.vsync && fps >= 60 ? 0 : 1.0 / fps;
    if (spentSeconds < budget) SDL_Delay(static_cast<Uint32>((budget - spentSeconds) * 1000.0));
}

// Said before SDL starts, so no system library's own complaint about the missing display comes first.
void SayThereIsNoDisplay() {
    const std::string me = CommandToRunThisGame();
    std::fprintf(stderr,
                 "sinkhole: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so there is no "
                 "window to play in.\n"
                 "  Run `%s --headless --bot --levels 1` to watch the autopilot play the first level without a "
                 "window, or\n"
                 "  `%s --screenshot shot.png --at 8` to draw a frame off-screen.\n",
                 me.c_str(), me.c_str());
}

}  // namespace

// Returns 1 early, without a run report, when the window or the video file cannot be opened. After
// that the exit code starts with the runner and passes through the tape, the video and the report
// in turn. Objects declared later are destroyed first, so on an early return too the game goes
// before the audio backend, and both go before the session.
int RunDesktop(const RunContext& context) {
    // Taken before the session opens, so the reported wall time includes start-up and the quit
    // path.
    const auto start = std::chrono::steady_clock::now();
    const Options& options = context.options;
    const bool screenshot = !options.screenshot.empty();
    const bool offscreen = screenshot || !options.video.empty();
    RunSummary summary;
    // With both options set the summary says screenshot, although the video writer is still opened
    // below.
    summary.mode = screenshot ? "screenshot" : !options.video.empty() ? "video" : "desktop";
    summary.seed = options.seed;
    summary.frameTime = options.frameTime;

    const char* requestedDriver = std::getenv("SDL_VIDEODRIVER");
    // A driver named in SDL_VIDEODRIVER skips this early exit, since it may need neither display
    // variable; SDL then decides in session.Open.
    if (!offscreen && !HasDisplay() && !(requestedDriver && *requestedDriver)) {
        SayThereIsNoDisplay();
        log::Error("app", "cannot open the game window: no display");
        return 1;
    }
    DesktopSession session;
    if (std::string error = session.Open(offscreen); !error.empty()) {
        // rfind from position 0 tests only whether the error begins with these words.
        if (!offscreen && (!HasDisplay() || error.rfind("no display", 0) == 0)) {
            SayThereIsNoDisplay();
        } else {
            std::fprintf(stderr, "sinkhole: cannot open the game window: %s\n", error.c_str());
        }
        log::Error("app", "cannot open the game window: ", error);
        return 1;
    }
    // The result is not checked here because IsOpen decides the backend below. Off-screen runs go
    // straight to the dummy driver, so they make no sound.
    session.audio.Open(/*forceDummy=*/offscreen);
    // Sound goes through the mixer when it opened; otherwise the game still runs, silently recorded.
    std::unique_ptr<AudioBackend> audio;
    if (session.audio.IsOpen()) {
        audio = std::make_unique<MixerAudioBackend>();
    } else {
        audio = std::make_unique<RecordingAudioBackend>();
    }
    ControllerHaptics haptics;
    DesktopDisplay display(options.targetFps, session.renderer.get());
    FrameTape tape(context);
    // Services hands out plain pointers to the options, audio, haptics and display, so all of
    // these must outlive the game. The values are positional and must follow the struct's field
    // order.
    PlatformServices services{&options, context.dataDir, context.assetsDir, audio.get(), &haptics, &display, false, {}, {}};
    services.wallClock = tape.Clock();
    // A replay takes its viewer from the recorded start, and this has to be set before makeGame
    // receives the services.
    if (context.replay) services.viewer = context.replay->Start().viewer;
    std::unique_ptr<IGame> game = context.makeGame(services);
    std::unique_ptr<VideoWriter> video;
    if (!options.video.empty()) {
        int width = 0, height = 0;
        session.DrawableSize(width, height);
        const ContentRect content = FitPortrait(width, height);
        std::string error;
        // Clearing the lowest bit rounds each side down to an even number, so a width of 607
        // becomes 606.
        video = VideoWriter::Open(options.video, content.width & ~1, content.height & ~1,
                                  30, error);
        if (!video) {
            std::fprintf(stderr, "sinkhole: %s\n", error.c_str());
            log::Error("app", error);
            return 1;
        }
        log::Info("app", "video to ", options.video, " at ", options.videoSpeed, "x the game's speed");
    }
    int exitCode = 0;
    {
        DesktopRunner runner(context, session, *game, &tape, video.get());
        while (runner.StepOnce()) {
            // Off-screen runs skip the pacing and step as fast as frames can be made.
            if (!offscreen) WaitForNextFrame(session, display, runner.LastStepSeconds());
        }
        // The tape gets the game before the quit path runs on it, and again afterwards in Finish.
        tape.BeforeQuit(*game);
        RunQuitPath(*game, runner.QuitReason());
        summary.quitReason = runner.QuitReason();
        summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        exitCode = tape.Finish(*game, runner.ExitCode());
        if (video) {
            if (const std::string error = video->Finish(); !error.empty()) {
                std::fprintf(stderr, "sinkhole: %s\n", error.c_str());
                log::Error("app", error);
                // A failed video turns a successful run into a failure but keeps an earlier
                // non-zero code.
                if (exitCode == 0) exitCode = 1;
            } else {
                log::Info("app", "video written to ", options.video, ": ", video->Frames(), " frames");
            }
        }
        // Comes after the video is finished so that its failure is in the code passed on, and
        // inside the block because it needs the runner's loop.
        exitCode = FinishRun(options.report, runner.Loop(), summary, exitCode);
    }
    game.reset();  // the game lets go of its sounds before the mixer closes
    // Released by hand while the session, which holds the audio device, is still alive.
    audio.reset();
    return exitCode;
}

}  // namespace sinkhole
