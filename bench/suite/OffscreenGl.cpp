// OffscreenGl.cpp: the renderer on the shared off-screen context and one drawn frame of the game.
#include "suite/OffscreenGl.h"

#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include "platform/app/DrawContext.h"
#include "platform/app/ImGuiCanvas.h"
#include "play/GameApp.h"

namespace sinkhole::bench {

// Brings up the renderer on the off-screen context and draws single game frames, counting the
// scene's triangles. Each step of the constructor needs the one before: context, then query and
// device name, then renderer. Ok() turns true only after the last one, so check it before drawing;
// otherwise Error() tells which step failed.
OffscreenGl::OffscreenGl(bool devicePreset) : devicePreset_(devicePreset) {
    if (!context_.Ok()) {
        error_ = context_.Error();
        return;
    }
    regular_ = context_.Regular();
    bold_ = context_.Bold();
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
    // GL objects go before the context (a member, released after this body).
    renderer_.reset();
    // The id stays zero when the context failed, and then no GL call is made.
    if (query_ != 0) glDeleteQueries(1, &query_);
}

void OffscreenGl::ResetRenderer() {
    // The old renderer is released first, so two never coexist; pointers taken from Renderer()
    // dangle afterwards.
    renderer_.reset();
    renderer_ = std::make_unique<render::GlRenderer>(quality_);
}

long OffscreenGl::DrawFrame(GameApp& game, double realSeconds) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(kWidth, kHeight);
    // A fixed step keeps ImGui's clock independent of how long drawing takes.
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
    // The query spans only the game's draw call. ImGui's own geometry is sent after it ends, so
    // interface triangles are not counted.
    glBeginQuery(GL_PRIMITIVES_GENERATED, query_);
    game.Draw(draw);
    glEndQuery(GL_PRIMITIVES_GENERATED);
    ImGui::Render();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    context_.Swap();
    // Waiting here makes a caller's wall time include the GL's work, not just the issuing of
    // commands.
    glFinish();
    GLuint triangles = 0;
    glGetQueryObjectuiv(query_, GL_QUERY_RESULT, &triangles);
    return static_cast<long>(triangles);
}

}  // namespace sinkhole::bench
