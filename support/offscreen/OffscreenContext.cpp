// OffscreenContext.cpp: making and releasing the off-screen window, its GL context and ImGui.
#include "offscreen/OffscreenContext.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <filesystem>
#include <initializer_list>

namespace sinkhole::offscreen {
namespace {

// Sets up OpenGL 3.3 core drawing with ImGui on a hidden window, using SDL's offscreen video
// driver. The constructor works in steps and stops at the first failure, leaving the reason in
// error_; ok_ becomes true only after the last step. LoadFont uses the first path that is a
// regular file and returns null if there is none, which does not stop the setup. The destructor
// releases whatever had been made by then.
ImFont* LoadFont(std::initializer_list<const char*> paths, float size) {
    for (const char* path : paths) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec))
            return ImGui::GetIO().Fonts->AddFontFromFileTTF(path, size);
    }
    return nullptr;
}

}  // namespace

OffscreenContext::OffscreenContext() {
    // SDL chooses its video driver during initialisation, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
        error_ = SDL_GetError();
        return;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window_ = SDL_CreateWindow("offscreen", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) {
        error_ = SDL_GetError();
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error_ = SDL_GetError();
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Interval 0 keeps Swap from waiting for a vertical sync.
    SDL_GL_SetSwapInterval(0);

    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // With null names ImGui writes neither its settings file nor its log to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    regular_ = LoadFont({"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
                         "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
                        40.0f);
    bold_ = LoadFont({"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
                     56.0f);
    imgui_ = ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!imgui_) {
        error_ = "ImGui's GL3 backend did not start";
        return;
    }
    ok_ = true;
}

void OffscreenContext::Swap() {
    if (window_ != nullptr) SDL_GL_SwapWindow(window_);
}

OffscreenContext::~OffscreenContext() {
    // Teardown runs in reverse order: the backend needs both the ImGui and the GL context to free
    // its objects. The checks cover a constructor that returned early.
    if (ImGui::GetCurrentContext() != nullptr) {
        if (imgui_) ImGui_ImplOpenGL3_Shutdown();
        ImGui::DestroyContext();
    }
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

}  // namespace sinkhole::offscreen
