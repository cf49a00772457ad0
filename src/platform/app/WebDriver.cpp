// WebDriver.cpp: the page's run: the canvas as the window, one StepOnce per browser frame, saves on IndexedDB.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "platform/app/DesktopRunner.h"
#include "platform/app/DesktopSession.h"
#include "platform/app/Drivers.h"
#include "platform/app/QuitReason.h"
#include "platform/app/RunReport.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/prefs/StorageSync.h"

// In web/library_sinkhole.js: copying the save folder to IndexedDB, and news for the page.
extern "C" void sinkhole_sync_storage();
extern "C" void sinkhole_page_event(const char* name, const char* detail);

namespace sinkhole {
namespace {

// Phones report device pixel ratios of 3 and more; the drawing surface stays at most this tall.
constexpr double kMaxDrawableHeight = 1280.0;
constexpr const char* kCanvas = "#canvas";

// Everything a page's run holds; it lives until the page goes, as the browser calls back into it.
struct WebRun {
    explicit WebRun(const RunContext& runContext) : context(runContext) {}

    RunContext context;
    DesktopSession session;
    std::unique_ptr<AudioBackend> audio;
    ControllerHaptics haptics;
    std::unique_ptr<DesktopDisplay> display;
    PlatformServices services;
    std::unique_ptr<IGame> game;
    std::unique_ptr<DesktopRunner> runner;
    RunSummary summary;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    FrameTimes updateTimes;  // per frame: input, fixed steps and update
    FrameTimes stepTimes;    // per frame: all of StepOnce, drawing included
    bool ended = false;
};

WebRun* g_run = nullptr;  // never freed: the page's callbacks may still come after the run ends

// The canvas fills the page (CSS); its pixels follow the device pixel ratio up to the height cap.
void FitCanvas() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    if (cssW < 1 || cssH < 1) return;
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), std::max(1.0, kMaxDrawableHeight / cssH));
    const int width = static_cast<int>(std::lround(cssW * ratio));
    const int height = static_cast<int>(std::lround(cssH * ratio));
    int currentW = 0, currentH = 0;
    emscripten_get_canvas_element_size(kCanvas, &currentW, &currentH);
    if (currentW != width || currentH != height) emscripten_set_canvas_element_size(kCanvas, width, height);
}

void EndRun(WebRun& run) {
    run.ended = true;
    emscripten_cancel_main_loop();
    RunQuitPath(*run.game, run.runner->QuitReason());
    run.summary.quitReason = run.runner->QuitReason();
    run.summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - run.start).count();
    FinishRun(run.context.options.report, run.runner->Loop(), run.summary, run.runner->ExitCode());
    log::Info("app", "web run ended (", run.summary.quitReason, ") after ", run.runner->Loop().Stats().frames,
              " frames; update median ", run.updateTimes.PercentileMs(0.5), " ms, frame median ",
              run.stepTimes.PercentileMs(0.5), " ms");
    sinkhole_page_event("end", run.summary.quitReason.c_str());
}

void Frame(void* data) {
    WebRun& run = *static_cast<WebRun*>(data);
    if (run.ended) return;
    FitCanvas();
    const bool goOn = run.runner->StepOnce();
    run.updateTimes.Record(run.runner->LastUpdateSeconds());
    run.stepTimes.Record(run.runner->LastStepSeconds());
    if (run.stepTimes.Count() == 1) sinkhole_page_event("first-frame", "");
    if (!goOn) EndRun(run);
}

// A hidden page is a phone app sent to the background: the game saves, as it does on pause.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    WebRun& run = *static_cast<WebRun*>(data);
    if (run.ended) return EM_FALSE;
    run.game->OnAppEvent(event->hidden ? AppEvent::Pause : AppEvent::Resume);
    return EM_FALSE;
}

}  // namespace

int RunDesktop(const RunContext& context) {
    auto* run = new WebRun(context);
    g_run = run;
    const Options& options = run->context.options;
    run->summary.mode = "web";
    run->summary.seed = options.seed;
    run->summary.frameTime = options.frameTime;
    run->summary.updateTimes = &run->updateTimes;

    SetStorageSyncHook([] { sinkhole_sync_storage(); });
    FitCanvas();
    if (std::string error = run->session.Open(/*screenshot=*/false); !error.empty()) {
        log::Error("app", "cannot open the game's canvas: ", error);
        sinkhole_page_event("error", error.c_str());
        return 1;
    }
    // The browser keeps the sound muted until the first touch; the page resumes it then.
    run->session.audio.Open(/*forceDummy=*/false);
    if (run->session.audio.IsOpen()) {
        run->audio = std::make_unique<MixerAudioBackend>();
    } else {
        run->audio = std::make_unique<RecordingAudioBackend>();
    }
    run->display = std::make_unique<DesktopDisplay>(options.targetFps, run->session.renderer.get());
    run->services = PlatformServices{};
    run->services.options = &run->context.options;
    run->services.dataDir = run->context.dataDir;
    run->services.assetsDir = run->context.assetsDir;
    run->services.audio = run->audio.get();
    run->services.haptics = &run->haptics;
    run->services.display = run->display.get();
    run->game = run->context.makeGame(run->services);
    run->runner = std::make_unique<DesktopRunner>(run->context, run->session, *run->game);
    emscripten_set_visibilitychange_callback(run, EM_FALSE, OnVisibility);
    // The autopilot's runs are measured: fixed frame time, frames as fast as the browser gives them.
    if (options.bot) run->runner->UseFixedFrameTime();
    emscripten_set_main_loop_arg(Frame, run, 0, EM_FALSE);
    if (options.bot) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    log::Info("app", "web run started");
    // The page's frame callback runs the game from here on; main returns and the runtime stays.
    emscripten_exit_with_live_runtime();
    return 0;
}

}  // namespace sinkhole

// The test and benchmark hook: the run report so far (the loop's counters and the game's figures) with the
// page's frame times, as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sinkhole_report() {
    static std::string text;
    using namespace sinkhole;
    if (!g_run || !g_run->runner) return "{}";
    nlohmann::json report = BuildRunReport(g_run->runner->Loop(), g_run->summary);
    report["frame_ms"] = {{"mean", g_run->stepTimes.MeanMs()},
                          {"median", g_run->stepTimes.PercentileMs(0.5)},
                          {"p99", g_run->stepTimes.PercentileMs(0.99)}};
    report["ended"] = g_run->ended;
    text = report.dump();
    return text.c_str();
}
