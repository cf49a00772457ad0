// DevOverlay.cpp: a small ImGui window with the frame-time graph and the game's counters.
#include "platform/app/DevOverlay.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>

namespace sinkhole {

// Keeps the last 120 frame times in a ring and shows them with the game's counters. Record stores
// data even while the overlay is hidden, so the graph is filled when it opens. A frame time is the
// gap between two Record calls, so the first call only sets the starting point.
void DevOverlay::Record(double updateMs, int fixedSteps, const GameDebugStats& stats) {
    const double now = static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
    if (lastFrameStart_ >= 0) {
        frameMs_[next_] = static_cast<float>((now - lastFrameStart_) * 1000.0);
        next_ = (next_ + 1) % kHistory;
    }
    lastFrameStart_ = now;
    fixedSteps_ = fixedSteps;
    stats_ = stats;
    updateMs_ = updateMs;
}

void DevOverlay::Draw(ImFont* font) {
    if (!visible_) return;
    if (font) ImGui::PushFont(font);
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.75f);
    ImGui::Begin("Developer", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoNav);
    // The newest value lies just behind next_; adding kHistory keeps the index from going
    // negative, so next_ 0 reads slot 119.
    const float last = frameMs_[(next_ + kHistory - 1) % kHistory];
    const float worst = *std::max_element(frameMs_.begin(), frameMs_.end());
    ImGui::Text("frame %.2f ms (worst %.2f)", last, worst);
    ImGui::Text("update + fixed steps %.3f ms", updateMs_);
    ImGui::Text("fixed steps this frame %d", fixedSteps_);
    ImGui::Text("objects %d  components %d", stats_.objects, stats_.components);
    // Passing next_ as the offset starts the graph at the oldest slot.
    ImGui::PlotLines("##frames", frameMs_.data(), kHistory, next_, nullptr, 0.0f, 40.0f, ImVec2(220, 40));
    ImGui::End();
    if (font) ImGui::PopFont();
}

}  // namespace sinkhole
