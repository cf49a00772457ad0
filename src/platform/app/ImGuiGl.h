// ImGuiGl.h: drawing Dear ImGui's lists with GL: ImGui's own OpenGL3 backend on the desktop, our own on the web.
#pragma once

struct ImDrawData;

namespace sinkhole::imgui_gl {

// Needs a current GL context and an ImGui context; returns false when the shaders or the font texture fail.
bool Init();
void Shutdown();
void NewFrame();
// Sets every piece of GL state it draws with; leaves blending and the scissor test on.
void Render(ImDrawData* data);

}  // namespace sinkhole::imgui_gl
