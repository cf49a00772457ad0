// DesktopDriver.cpp: the SDL2 window, GL context, ImGui, audio and app events around the frame loop.
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/app/AudioDevice.h"
#include "platform/app/DevOverlay.h"
#include "platform/app/DisplayControl.h"
#include "platform/app/Drivers.h"
#include "platform/app/RunReport.h"
#include "platform/app/ImGuiCanvas.h"
#include "platform/app/QuitReason.h"
#include "platform/app/Screenshot.h"
#include "platform/app/SdlInput.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/render/GlRenderer.h"

namespace sinkhole {
namespace {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

ImFont* LoadFont(const char* const* candidates, float size) {
    ImGuiIO& io = ImGui::GetIO();
    for (const char* const* path = candidates; *path; ++path) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(*path, ec)) return io.Fonts->AddFontFromFileTTF(*path, size);
    }
    return nullptr;
}

// Everything SDL, GL and ImGui need, torn down in reverse order whatever happens.
class DesktopSession {
public:
    ~DesktopSession() {
        renderer.reset();
        if (imguiGl_) ImGui_ImplOpenGL3_Shutdown();
        if (imguiSdl_) ImGui_ImplSDL2_Shutdown();
        if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
        audio.Close();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (sdl_) SDL_Quit();
    }

    // Returns an error text, or empty when the window and context are up.
    std::string Open(bool screenshot) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // our own handlers turn signals into one orderly quit
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // one press is one input
        if (screenshot && !HasDisplay()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
            return SDL_GetError();
        }
        sdl_ = true;
        // SDL falls back to its invisible drivers when there is no display; a player would see nothing.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* requested = std::getenv("SDL_VIDEODRIVER");
        if (!screenshot && (driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
            return "no display (SDL found only its " + driver + " video driver)";
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (screenshot ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
        // No multisampled window: the 3D renderer multisamples its own targets and ImGui smooths its shapes.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        window = SDL_CreateWindow("Sinkhole", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                                  kDefaultHeight, flags);
        if (!window) return std::string("cannot create the window: ") + SDL_GetError();
        context = SDL_GL_CreateContext(window);
        if (!context) return std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_GL_MakeCurrent(window, context);
        vsync = !screenshot && SDL_GL_SetSwapInterval(1) == 0;
        if (screenshot) SDL_GL_SetSwapInterval(0);
        log::Info("app", "window ", kDefaultWidth, "x", kDefaultHeight, ", video driver ", SDL_GetCurrentVideoDriver(),
                  ", GL ", reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ",
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER)), vsync ? ", vsync" : "");

        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        static const char* const kRegular[] = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
                                               "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", nullptr};
        static const char* const kBold[] = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                                            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", nullptr};
        overlayFont = LoadFont(kRegular + 1, 15.0f);  // DejaVu reads best at small sizes
        regularFont = LoadFont(kRegular, 40.0f);
        boldFont = LoadFont(kBold, 56.0f);
        if (!regularFont) log::Warn("app", "no Comfortaa or DejaVu font found; using ImGui's built-in font");
        ImGui::StyleColorsDark();
        // Pictures are always made at full quality; a window takes the device's preset.
        const std::string glRenderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        renderer = std::make_unique<render::GlRenderer>(screenshot ? render::RenderQuality::High()
                                                                   : render::RenderQuality::ForDevice(glRenderer));
        if (!renderer->Ready()) {
            log::Error("app", "the 3D renderer cannot start (", renderer->Error(), "); drawing 2D only");
            renderer.reset();
        }
        imguiSdl_ = ImGui_ImplSDL2_InitForOpenGL(window, context);
        imguiGl_ = ImGui_ImplOpenGL3_Init("#version 330 core");
        if (!imguiSdl_ || !imguiGl_) return "cannot initialise Dear ImGui's SDL2/OpenGL3 backends";
        return {};
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    AudioDevice audio;
    std::unique_ptr<render::GlRenderer> renderer;
    bool vsync = false;
    ImFont* regularFont = nullptr;
    ImFont* boldFont = nullptr;
    ImFont* overlayFont = nullptr;

private:
    bool sdl_ = false;
    bool imguiSdl_ = false;
    bool imguiGl_ = false;
};

// Frame rate and render resolution as the game asks for them; the window itself never changes mode.
class DesktopDisplay final : public DisplayControl {
public:
    DesktopDisplay(int fpsCap, render::GlRenderer* renderer) : fpsCap_(fpsCap), fps_(fpsCap), renderer_(renderer) {
        SDL_DisplayMode mode{};
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) native_ = {mode.w, mode.h};
        if (renderer_) baseQuality_ = renderer_->Quality();
    }
    glm::ivec2 NativeSize() const override { return native_; }
    void SetTargetFrameRate(int framesPerSecond) override {
        fps_ = std::clamp(framesPerSecond, 15, fpsCap_);
        log::Info("app", "target frame rate ", fps_);
    }
    void SetRenderResolution(glm::ivec2 size) override {
        const float scale = std::clamp(static_cast<float>(size.y) / static_cast<float>(native_.y), 0.25f, 1.0f);
        if (!renderer_) return;
        render::RenderQuality quality = baseQuality_;
        quality.renderScale = baseQuality_.renderScale * scale;
        renderer_->SetQuality(quality);
        log::Info("app", "3D render scale ", quality.renderScale);
    }
    int TargetFps() const { return fps_; }

private:
    int fpsCap_;
    int fps_;
    render::GlRenderer* renderer_;
    render::RenderQuality baseQuality_;
    glm::ivec2 native_{kDefaultWidth, kDefaultHeight};
};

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
    std::unique_ptr<IGame> gameOwner = context.makeGame(services);
    IGame& game = *gameOwner;
    FrameLoop loop(game);
    SdlInput input;
    ImGuiCanvas canvas;
    DevOverlay overlay;
    std::string reason;
    const Ticks fixedFrameTicks = SecondsToTicks(options.frameTime);
    const Ticks screenshotTicks = SecondsToTicks(options.screenshotAt);
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double tickRemainder = 0;
    int exitCode = 0;
    bool saveFrame = false;  // F12: the next drawn frame goes to a numbered PNG in the data folder
    int savedFrames = 0;

    while (reason.empty()) {
        int windowW = 0, windowH = 0, drawableW = 0, drawableH = 0;
        SDL_GetWindowSize(session.window, &windowW, &windowH);
        SDL_GL_GetDrawableSize(session.window, &drawableW, &drawableH);
        const ContentRect content = FitPortrait(windowW, windowH);
        const ContentRect drawContent = FitPortrait(drawableW, drawableH);
        input.Frame().contentWidth = static_cast<float>(content.width);
        input.Frame().contentHeight = static_cast<float>(content.height);

        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            ImGui_ImplSDL2_ProcessEvent(&event);
            if (event.type == SDL_QUIT) {
                reason = "window closed";
            } else if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) game.OnAppEvent(AppEvent::FocusLost);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) game.OnAppEvent(AppEvent::FocusGained);
            } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
                game.OnAppEvent(AppEvent::Pause);
            } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
                game.OnAppEvent(AppEvent::Resume);
            } else if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F1) {
                overlay.Toggle();
            } else if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F12) {
                saveFrame = true;
            } else {
                input.Handle(event, content, windowW, windowH);
            }
        }
        if (!reason.empty()) break;
        input.SampleHeldState();

        // Frame time: measured on the desktop, fixed when rendering a screenshot.
        Ticks frameTicks = fixedFrameTicks;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (!screenshot) {
            const double exact = static_cast<double>(now - last) * kTicksPerSecond / frequency + tickRemainder;
            frameTicks = static_cast<Ticks>(exact);
            tickRemainder = exact - static_cast<double>(frameTicks);
        }
        last = now;
        const auto updateStart = std::chrono::steady_clock::now();
        loop.RunFrame(frameTicks, input.Frame());
        input.Frame().ClearEvents();
        const double updateMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - updateStart).count();
        overlay.Record(updateMs, loop.Stats().lastFrameFixedSteps, game.DebugStats());

        const bool captureNow = screenshot && loop.Stats().simulatedTicks >= screenshotTicks;
        if (!screenshot || captureNow) {
            // Letterbox bars, then the content area, then the game, then ImGui on top.
            glDisable(GL_SCISSOR_TEST);
            glViewport(0, 0, drawableW, drawableH);
            glClearColor(0.02f, 0.02f, 0.03f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            glViewport(drawContent.x, drawableH - drawContent.y - drawContent.height, drawContent.width,
                       drawContent.height);

            ImGui_ImplOpenGL3_NewFrame();
            ImGui_ImplSDL2_NewFrame();
            ImGui::NewFrame();
            canvas.Begin(ImGui::GetBackgroundDrawList(), glm::vec2(content.x, content.y), session.regularFont,
                         session.boldFont);
            const render::Viewport scene{drawContent.x, drawableH - drawContent.y - drawContent.height,
                                         drawContent.width, drawContent.height};
            DrawContext draw(canvas, glm::vec2(content.width, content.height), TicksToSeconds(loop.Stats().realTicks),
                             session.renderer.get(), scene);
            game.Draw(draw);
            overlay.Draw(session.overlayFont);
            ImGui::Render();
            glViewport(0, 0, drawableW, drawableH);
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

            if (saveFrame) {
                saveFrame = false;
                char name[32];
                std::snprintf(name, sizeof name, "screenshot-%03d.png", ++savedFrames);
                const std::string path = (context.dataDir / name).string();
                const std::string error = WriteFramebufferPng(path, drawContent, drawableH);
                if (error.empty()) {
                    log::Info("app", "frame saved to ", path);
                } else {
                    log::Error("app", error);
                }
            }
            if (captureNow) {
                const std::string error = WriteFramebufferPng(options.screenshot, drawContent, drawableH);
                if (error.empty()) {
                    log::Info("app", "screenshot written to ", options.screenshot, " at ",
                              TicksToSeconds(loop.Stats().simulatedTicks), " s");
                    reason = "screenshot taken";
                } else {
                    std::fprintf(stderr, "sinkhole: %s\n", error.c_str());
                    log::Error("app", error);
                    reason = "screenshot failed";
                    exitCode = 1;
                }
            }
            SDL_GL_SwapWindow(session.window);
        }
        if (reason.empty()) reason = QuitReasonAfterFrame(game);
        if (options.frames && loop.Stats().frames >= *options.frames && reason.empty()) reason = "frame limit reached";
        if (options.seconds && loop.Stats().simulatedTicks >= SecondsToTicks(*options.seconds) && reason.empty()) {
            reason = "time limit reached";
        }

        // Frame pacing when vsync does not hold us to the target rate (30 fps, or no vsync at all).
        if (!screenshot) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            const int fps = display.TargetFps();
            const double budget = session.vsync && fps >= 60 ? 0 : 1.0 / fps;
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
    }
    RunQuitPath(game, reason);
    summary.quitReason = reason;
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    exitCode = FinishRun(options.report, loop, summary, exitCode);
    gameOwner.reset();  // the game lets go of its sounds before the mixer closes
    audio.reset();
    return exitCode;
}

}  // namespace sinkhole
