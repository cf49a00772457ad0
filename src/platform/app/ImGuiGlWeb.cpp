// ImGuiGlWeb.cpp: ImGui's lists drawn with WebGL 2: the state is set each frame, never read back (glGet stalls).
#include <GLES3/gl3.h>
#include <imgui.h>

#include <cstddef>
#include <cstdint>

#include "platform/app/ImGuiGl.h"
#include "platform/log/Log.h"

namespace sinkhole::imgui_gl {
namespace {

// Draws ImGui's lists with one shader program, one vertex array and two buffers, all held in g.
// Init links the program, stores the vertex layout and uploads the font atlas; Render sets its GL
// state, refills both buffers for each list and issues a draw for each command with a visible clip
// rectangle. Init must have succeeded before Render is called. Shutdown deletes the objects and
// clears g.
constexpr const char* kVertex = R"(#version 300 es
precision highp float;
uniform mat4 uProjection;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The vertex colour tints the texture, so white glyphs take the text's colour. Plain shapes sample
// a white spot in ImGui's atlas and can use the same program.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColour;
out vec4 outColour;
void main() { outColour = vColour * texture(uTexture, vUv); }
)";

// 0 is GL's name for no object, so Shutdown can skip what was never made, and -1 is a uniform
// location that GL ignores.
struct State {
    GLuint program = 0;
    GLint projection = -1;
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLuint font = 0;
};
State g;

GLuint Compile(GLenum stage, const char* text) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);  // once at start-up, never per frame
    // A shader that failed is logged and still returned; linking then fails, and that is how Init
    // comes to return false.
    if (ok != GL_TRUE) {
        char info[512] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        log::Error("app", "ImGui shader: ", info);
    }
    return shader;
}

bool MakeFontTexture() {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // The atlas owns these pixels and glTexImage2D copies them, so nothing is freed here.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glGenTextures(1, &g.font);
    glBindTexture(GL_TEXTURE_2D, g.font);
    // Only level 0 is uploaded. GL's default minifying filter expects mipmaps, and without this
    // line the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
    // ImGui puts this ID into its draw commands, and Render casts it back to the GL name.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(g.font)));
    return g.font != 0;
}

}  // namespace

bool Init() {
    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = "sinkhole_webgl2";
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    g.program = glCreateProgram();
    glAttachShader(g.program, vs);
    glAttachShader(g.program, fs);
    glLinkProgram(g.program);
    // An attached shader is only marked for deletion and goes away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = GL_FALSE;
    glGetProgramiv(g.program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) return false;
    g.projection = glGetUniformLocation(g.program, "uProjection");
    glUseProgram(g.program);
    // Set once, as the program keeps it: unit 0 matches the glActiveTexture call in Render.
    // glUniform1i acts on the program in use, hence the glUseProgram before it.
    glUniform1i(glGetUniformLocation(g.program, "uTexture"), 0);
    glUseProgram(0);

    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vertices);
    glGenBuffers(1, &g.indices);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);  // kept by the vertex array
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    // Each pointer call stores the buffer bound to GL_ARRAY_BUFFER at that moment, so g.vertices
    // has to be bound first.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), at(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), at(offsetof(ImDrawVert, uv)));
    // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert), at(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return MakeFontTexture();
}

void Shutdown() {
    if (g.font) glDeleteTextures(1, &g.font);
    if (g.vertices) glDeleteBuffers(1, &g.vertices);
    if (g.indices) glDeleteBuffers(1, &g.indices);
    if (g.vao) glDeleteVertexArrays(1, &g.vao);
    if (g.program) glDeleteProgram(g.program);
    // With the names back at 0, a second Shutdown deletes nothing and Init can start afresh.
    g = State{};
    // Takes the deleted texture's name out of the atlas, so the ImGui context must still exist
    // here.
    ImGui::GetIO().Fonts->SetTexID(nullptr);
}

void NewFrame() {}

void Render(ImDrawData* data) {
    const float fbWidth = data->DisplaySize.x * data->FramebufferScale.x;
    const float fbHeight = data->DisplaySize.y * data->FramebufferScale.y;
    // A display area of zero would also divide by zero in the projection below.
    if (fbWidth <= 0 || fbHeight <= 0 || data->CmdListsCount == 0) return;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(fbWidth), static_cast<GLsizei>(fbHeight));
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that an opaque target stays opaque: drawing alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75 and the page could show
    // through the canvas.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    const float l = data->DisplayPos.x;
    const float r = data->DisplayPos.x + data->DisplaySize.x;
    const float t = data->DisplayPos.y;
    const float b = data->DisplayPos.y + data->DisplaySize.y;
    // Written column by column; it maps the display's top left to (-1, 1) and its bottom right to
    // (1, -1). For a display 400 wide starting at 0, x = 100 becomes 100 * 2 / 400 - 1 = -0.5.
    const float ortho[16] = {2.0f / (r - l), 0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1.0f, 0,
                             (r + l) / (l - r), (t + b) / (b - t), 0, 1.0f};
    glUseProgram(g.program);
    glUniformMatrix4fv(g.projection, 1, GL_FALSE, ortho);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);

    const ImVec2 clipOffset = data->DisplayPos;
    const ImVec2 clipScale = data->FramebufferScale;
    const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        // Replacing the whole store lets the driver hand out fresh memory instead of waiting for
        // draws that still use the old one.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * sizeof(ImDrawVert),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        // This fills g.indices, which is bound through the vertex array.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size) * sizeof(ImDrawIdx),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback != nullptr) {
                // ImDrawCallback_ResetRenderState is a marker value and not a function, so calling
                // it would crash.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            // From ImGui's display coordinates to framebuffer pixels: at a scale of 2, a left edge
            // 10 from the display's own becomes 20.
            const float x0 = (cmd.ClipRect.x - clipOffset.x) * clipScale.x;
            const float y0 = (cmd.ClipRect.y - clipOffset.y) * clipScale.y;
            const float x1 = (cmd.ClipRect.z - clipOffset.x) * clipScale.x;
            const float y1 = (cmd.ClipRect.w - clipOffset.y) * clipScale.y;
            // Nothing would show, and glScissor raises an error for a negative size.
            if (x1 <= x0 || y1 <= y0) continue;
            // GL counts rows from the bottom and ImGui from the top, so the lower edge is flipped:
            // with fbHeight 800 and y1 300 the box starts at 500.
            glScissor(static_cast<GLint>(x0), static_cast<GLint>(fbHeight - y1), static_cast<GLsizei>(x1 - x0),
                      static_cast<GLsizei>(y1 - y0));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.GetTexID())));
            // IdxOffset counts indices while GL wants bytes, so 300 two-byte indices become 600.
            // The command's VtxOffset is not read, which works because Init does not set the flag
            // that tells ImGui the backend supports it.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(cmd.IdxOffset) * sizeof(ImDrawIdx)));
        }
    }
    glBindVertexArray(0);
    // glClear obeys the depth mask, so leaving it off would stop a later clear of the depth
    // buffer.
    glDepthMask(GL_TRUE);
}

}  // namespace sinkhole::imgui_gl
