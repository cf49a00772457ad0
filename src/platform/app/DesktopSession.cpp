// DesktopSession.cpp: opening and closing the window, the GL 3.3 core context, ImGui with the game's fonts.
#include "platform/app/DesktopSession.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/app/ImGuiGl.h"
#include "platform/log/Log.h"

namespace sinkhole {
namespace {

// Opens SDL, the window, the GL context, ImGui's fonts, the 3D renderer and ImGui's drawing in
// that order, and closes them so that GL objects go before their context. Open returns at the
// first fatal failure and leaves what it has made in the members; the destructor tests them, so a
// half-opened session is closed too. DesktopDisplay turns the game's wishes into a stored frame
// rate and a render scale on the renderer it is given, which it does not own.
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

#ifdef __EMSCRIPTEN__
// WebGL 2 is OpenGL ES 3.0; the page's canvas is sized by the web driver, not by SDL's pixel ratio.
constexpr int kGlMajor = 3, kGlMinor = 0, kGlProfile = SDL_GL_CONTEXT_PROFILE_ES;
constexpr Uint32 kHighDpi = 0;
// Has to match the context version requested above: GLSL ES 3.00 goes with ES 3.0, GLSL 3.30 with
// GL 3.3 core.
constexpr render::ShaderDialect kDialect = render::ShaderDialect::Es300;
#else
constexpr int kGlMajor = 3, kGlMinor = 3, kGlProfile = SDL_GL_CONTEXT_PROFILE_CORE;
constexpr Uint32 kHighDpi = SDL_WINDOW_ALLOW_HIGHDPI;
constexpr render::ShaderDialect kDialect = render::ShaderDialect::Desktop330;
#endif

// The preset a window starts with. Browsers hide the GPU's name; phones get Medium, a software
// rasteriser (SwiftShader, llvmpipe) Low.
render::RenderQuality WindowQuality(const std::string& glRenderer) {
#ifdef __EMSCRIPTEN__
    (void)glRenderer;
    // Zeroed so that a hidden device name reads as empty, which leads to Medium below.
    char name[256] = {};
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_get_current_context();
    // The unmasked name may be queried only once this extension is enabled on the current context.
    if (context && emscripten_webgl_enable_extension(context, "WEBGL_debug_renderer_info")) {
        constexpr GLenum kUnmaskedRenderer = 0x9246;  // UNMASKED_RENDERER_WEBGL
        if (const GLubyte* text = glGetString(kUnmaskedRenderer)) {
            std::snprintf(name, sizeof name, "%s", reinterpret_cast<const char*>(text));
        }
    }
    const std::string unmasked = name;
    log::Info("app", "WebGL device: ", unmasked.empty() ? "(hidden)" : unmasked);
    const bool software = unmasked.find("SwiftShader") != std::string::npos ||
                          unmasked.find("llvmpipe") != std::string::npos;
    return software ? render::RenderQuality::Low() : render::RenderQuality::Medium();
#else
    return render::RenderQuality::ForDevice(glRenderer);
#endif
}

ImFont* LoadFont(const char* const* candidates, float size) {
    ImGuiIO& io = ImGui::GetIO();
    for (const char* const* path = candidates; *path; ++path) {
        // With an error code, is_regular_file reports an unreadable path as false instead of
        // throwing, and the next candidate is tried.
        std::error_code ec;
        if (std::filesystem::is_regular_file(*path, ec)) return io.Fonts->AddFontFromFileTTF(*path, size);
    }
    return nullptr;
}

}  // namespace

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The renderer and ImGui's GL drawing release their GL objects first, while the context still
// exists; the context goes before its window, and SDL itself last.
DesktopSession::~DesktopSession() {
    renderer.reset();
    if (imguiGl_) imgui_gl::Shutdown();
    if (imguiSdl_) ImGui_ImplSDL2_Shutdown();
    // Asks ImGui instead of a flag, because Open can fail before the ImGui context is made, or
    // after it with a backend not started.
    if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
    audio.Close();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (sdl_) SDL_Quit();
}

std::string DesktopSession::Open(bool screenshot) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // our own handlers turn signals into one orderly quit
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // one press is one input
    // The hints are set before SDL_Init because SDL picks its video driver and installs its signal
    // handlers there.
    if (screenshot && !HasDisplay()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        return SDL_GetError();
    }
    // Set only after SDL_Init succeeds; from here on each early return relies on the destructor to
    // call SDL_Quit.
    sdl_ = true;
    // SDL falls back to its invisible drivers when there is no display; a player would see nothing.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // An invisible driver is accepted for a screenshot or when the environment names it. With
    // SDL_VIDEODRIVER=dummy a windowed run goes on; if SDL fell back to dummy by itself, it ends
    // here.
    if (!screenshot && (driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        return "no display (SDL found only its " + driver + " video driver)";
    }
    // GL attributes must be set before the window is created, since its pixel format is chosen
    // then.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kGlProfile);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | kHighDpi |
                         (screenshot ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    // No multisampled window: the 3D renderer multisamples its own targets and ImGui smooths its shapes.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    window = SDL_CreateWindow("Sinkhole", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                              kDefaultHeight, flags);
    if (!window) return std::string("cannot create the window: ") + SDL_GetError();
    context = SDL_GL_CreateContext(window);
    if (!context) return std::string("cannot create the OpenGL context: ") + SDL_GetError();
    SDL_GL_MakeCurrent(window, context);
    // SDL returns 0 when it accepts the interval, so vsync is true only for a visible window whose
    // driver agreed to wait for the display.
    vsync = !screenshot && SDL_GL_SetSwapInterval(1) == 0;
    if (screenshot) SDL_GL_SetSwapInterval(0);
    log::Info("app", "window ", kDefaultWidth, "x", kDefaultHeight, ", video driver ", SDL_GetCurrentVideoDriver(),
              ", GL ", reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ",
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), vsync ? ", vsync" : "");

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null file names keep ImGui from writing its settings and log files to the working directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    static const char* const kRegular[] = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
                                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", nullptr};
    static const char* const kBold[] = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                                        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", nullptr};
    // Skipping the first entry leaves DejaVu Sans and the closing null that ends LoadFont's loop.
    overlayFont = LoadFont(kRegular + 1, 15.0f);  // DejaVu reads best at small sizes
    regularFont = LoadFont(kRegular, 40.0f);
    boldFont = LoadFont(kBold, 56.0f);
    if (!regularFont) log::Warn("app", "no Comfortaa or DejaVu font found; using ImGui's built-in font");
    ImGui::StyleColorsDark();
    // Pictures are always made at full quality; a window takes the device's preset.
    const std::string glRenderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    renderer = std::make_unique<render::GlRenderer>(
        screenshot ? render::RenderQuality::High() : WindowQuality(glRenderer), kDialect);
    // Not fatal: the renderer becomes null, and the frame's DrawContext hands that null to the
    // game.
    if (!renderer->Ready()) {
        log::Error("app", "the 3D renderer cannot start (", renderer->Error(), "); drawing 2D only");
        renderer.reset();
    }
    imguiSdl_ = ImGui_ImplSDL2_InitForOpenGL(window, context);
    imguiGl_ = imgui_gl::Init();
    // Both results are stored before this test, so the destructor shuts down whichever of the two
    // did start.
    if (!imguiSdl_ || !imguiGl_) return "cannot initialise Dear ImGui's SDL2 and GL drawing";
    return {};
}

void DesktopSession::DrawableSize(int& width, int& height) const {
#ifdef __EMSCRIPTEN__
    // SDL's figure is the window times its own pixel ratio; the canvas holds the size actually drawn.
    emscripten_get_canvas_element_size("#canvas", &width, &height);
#else
    SDL_GL_GetDrawableSize(window, &width, &height);
#endif
}

// The native size stays at the default window size, 540x960, if the desktop mode cannot be read.
// The renderer's quality is copied here as the base for later scaling, so the renderer should have
// its preset before this runs.
DesktopDisplay::DesktopDisplay(int fpsCap, render::GlRenderer* renderer)
    : fpsCap_(fpsCap), fps_(fpsCap), renderer_(renderer), native_(kDefaultWidth, kDefaultHeight) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) native_ = {mode.w, mode.h};
    if (renderer_) baseQuality_ = renderer_->Quality();
}

void DesktopDisplay::SetTargetFrameRate(int framesPerSecond) {
    // With a cap of 60, a request for 144 becomes 60 and one for 5 becomes 15. The value is only
    // stored; TargetFps() hands it out.
    fps_ = std::clamp(framesPerSecond, 15, fpsCap_);
    log::Info("app", "target frame rate ", fps_);
}

void DesktopDisplay::SetRenderResolution(glm::ivec2 size) {
    // Only the height counts. On a 1080 high display, 720 gives about 0.67, 200 is raised to 0.25,
    // and anything above 1080 stays at 1.
    const float scale = std::clamp(static_cast<float>(size.y) / static_cast<float>(native_.y), 0.25f, 1.0f);
    if (!renderer_) return;
    render::RenderQuality quality = baseQuality_;
    // Scales from the base, not from the current quality, so repeated calls do not shrink the
    // scene further and a full-size request restores it.
    quality.renderScale = baseQuality_.renderScale * scale;
    renderer_->SetQuality(quality);
    log::Info("app", "3D render scale ", quality.renderScale);
}

}  // namespace sinkhole
