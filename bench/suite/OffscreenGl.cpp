// OffscreenGl.cpp: the off-screen context, the renderer and one drawn frame of the game.
#include "suite/OffscreenGl.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <filesystem>
#include <initializer_list>

#include "platform/app/DrawContext.h"
#include "platform/app/ImGuiCanvas.h"
#include "play/GameApp.h"

namespace sinkhole::bench {
namespace {

ImFont* LoadFont(std::initializer_list<const char*> paths, float size) {
    for (const char* path : paths) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec))
            return ImGui::GetIO().Fonts->AddFontFromFileTTF(path, size);
    }
    return nullptr;
}

}  // namespace

OffscreenGl::OffscreenGl(bool devicePreset) : devicePreset_(devicePreset) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The GL library stays loaded for the rest of the process: unloading it with the window would leave the
    // driver's last allocations looking like leaks from an unknown module.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
        error_ = SDL_GetError();
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window_ = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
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
    SDL_GL_SetSwapInterval(0);

    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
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
    glGenQueries(1, &query_);
    if (devicePreset_) {
        quality_ = render::RenderQuality::ForDevice(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    }
    ResetRenderer();
    if (!renderer_->Ready()) {
        error_ = renderer_->Error();
        return;
    }
    ok_ = true;
}

OffscreenGl::~OffscreenGl() {
    renderer_.reset();
    if (query_ != 0) glDeleteQueries(1, &query_);
    if (ImGui::GetCurrentContext() != nullptr) {
        if (imgui_) ImGui_ImplOpenGL3_Shutdown();
        ImGui::DestroyContext();
    }
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    // SDL's video stays up with the GL library until the process ends (one context per measuring process).
}

void OffscreenGl::ResetRenderer() {
    renderer_.reset();
    renderer_ = std::make_unique<render::GlRenderer>(quality_);
}

long OffscreenGl::DrawFrame(GameApp& game, double realSeconds) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(kWidth, kHeight);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImGuiCanvas canvas;
    canvas.Begin(ImGui::GetBackgroundDrawList(), glm::vec2(0.0f), regular_, bold_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawContext draw(canvas, glm::vec2(kWidth, kHeight), realSeconds, renderer_.get(),
                     render::Viewport{0, 0, kWidth, kHeight});
    glBeginQuery(GL_PRIMITIVES_GENERATED, query_);
    game.Draw(draw);
    glEndQuery(GL_PRIMITIVES_GENERATED);
    ImGui::Render();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    SDL_GL_SwapWindow(window_);
    glFinish();
    GLuint triangles = 0;
    glGetQueryObjectuiv(query_, GL_QUERY_RESULT, &triangles);
    return static_cast<long>(triangles);
}

}  // namespace sinkhole::bench
