// DesktopDriver.cpp: the windowed run: open the session, make the game, step frames and pace them, quit.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/app/DesktopRunner.h"
#include "platform/app/DesktopSession.h"
#include "platform/app/Drivers.h"
#include "platform/app/QuitReason.h"
#include "platform/app/RunReport.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"

namespace sinkhole {
namespace {

// Frame pacing when vsync does not hold us to the target rate (30 fps, or no vsync at all).
void WaitForNextFrame(const DesktopSession& session, const DesktopDisplay& display, double spentSeconds) {
    const int fps = display.TargetFps();
    const double budget = session.vsync && fps >= 60 ? 0 : 1.0 / fps;
    if (spentSeconds < budget) SDL_Delay(static_cast<Uint32>((budget - spentSeconds) * 1000.0));
}

}  // namespace

int RunDesktop(const RunContext& context) {
    const auto start = std::chrono::steady_clock::now();
    const Options& options = context.options;
    const bool screenshot = !options.screenshot.empty();
    RunSummary summary;
    summary.mode = screenshot ? "screenshot" : "desktop";
    summary.seed = options.seed;
    summary.frameTime = options.frameTime;

    DesktopSession session;
    if (std::string error = session.Open(screenshot); !error.empty()) {
        if (!screenshot && (!HasDisplay() || error.rfind("no display", 0) == 0)) {
            std::fprintf(stderr,
                         "sinkhole: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so there is no "
                         "window to play in.\n"
                         "  Run `sinkhole --headless` to run the game without a window, or\n"
                         "  `sinkhole --screenshot shot.png --at 1` to render a frame off-screen.\n");
        } else {
            std::fprintf(stderr, "sinkhole: cannot open the game window: %s\n", error.c_str());
        }
        log::Error("app", "cannot open the game window: ", error);
        return 1;
    }
    session.audio.Open(/*forceDummy=*/screenshot);
    // Sound goes through the mixer when it opened; otherwise the game still runs, silently recorded.
    std::unique_ptr<AudioBackend> audio;
    if (session.audio.IsOpen()) {
        audio = std::make_unique<MixerAudioBackend>();
    } else {
        audio = std::make_unique<RecordingAudioBackend>();
    }
    ControllerHaptics haptics;
    DesktopDisplay display(options.targetFps, session.renderer.get());
    PlatformServices services{&options, context.dataDir, context.assetsDir, audio.get(), &haptics, &display, false};
    std::unique_ptr<IGame> game = context.makeGame(services);
    int exitCode = 0;
    {
        DesktopRunner runner(context, session, *game);
        while (runner.StepOnce()) {
            if (!screenshot) WaitForNextFrame(session, display, runner.LastStepSeconds());
        }
        RunQuitPath(*game, runner.QuitReason());
        summary.quitReason = runner.QuitReason();
        summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        exitCode = FinishRun(options.report, runner.Loop(), summary, runner.ExitCode());
    }
    game.reset();  // the game lets go of its sounds before the mixer closes
    audio.reset();
    return exitCode;
}

}  // namespace sinkhole
