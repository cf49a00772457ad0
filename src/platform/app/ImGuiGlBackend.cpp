// ImGuiGlBackend.cpp: the desktop's ImGui drawing through Dear ImGui's OpenGL3 backend on GL 3.3 core.
#include "platform/app/ImGuiGl.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

namespace sinkhole::imgui_gl {

bool Init() { return ImGui_ImplOpenGL3_Init("#version 330 core"); }
void Shutdown() { ImGui_ImplOpenGL3_Shutdown(); }
void NewFrame() { ImGui_ImplOpenGL3_NewFrame(); }
void Render(ImDrawData* data) { ImGui_ImplOpenGL3_RenderDrawData(data); }

}  // namespace sinkhole::imgui_gl
