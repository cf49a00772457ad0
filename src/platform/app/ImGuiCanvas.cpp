// ImGuiCanvas.cpp: rectangles, gradients, ellipses and text as ImGui draw-list commands.
#include "platform/app/ImGuiCanvas.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace sinkhole {
namespace {

// Turns canvas calls into commands on an ImGui draw list, which is rendered later. Begin sets the
// list, the origin and the fonts that the other methods use, so it must run before anything is
// drawn. Positions are shifted by the origin, while radii, rounding, thickness and text size pass
// through unchanged. Each PushClip needs its own PopClip on the same list.
ImU32 ToImColour(glm::vec4 c) {
    // Clamping keeps a channel from spilling into its neighbours once packed, and adding 0.5
    // rounds to the nearest step: 0.5 becomes 128 and 1 becomes 255.
    auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

}  // namespace

void ImGuiCanvas::Begin(ImDrawList* list, glm::vec2 origin, ImFont* regular, ImFont* bold) {
    list_ = list;
    origin_ = origin;
    regular_ = regular;
    // Bold text falls back to the regular font; if that is null as well, the text methods take
    // ImGui's current font.
    bold_ = bold ? bold : regular;
}

void ImGuiCanvas::FillRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float rounding) {
    list_->AddRectFilled(ImVec2(origin_.x + min.x, origin_.y + min.y), ImVec2(origin_.x + max.x, origin_.y + max.y),
                         ToImColour(colour), rounding);
}

void ImGuiCanvas::FillRectGradient(glm::vec2 min, glm::vec2 max, glm::vec4 top, glm::vec4 bottom) {
    const ImU32 t = ToImColour(top), b = ToImColour(bottom);
    // ImGui takes the corners clockwise from the top left, so t, t, b, b blends from top to
    // bottom.
    list_->AddRectFilledMultiColor(ImVec2(origin_.x + min.x, origin_.y + min.y),
                                   ImVec2(origin_.x + max.x, origin_.y + max.y), t, t, b, b);
}

void ImGuiCanvas::FillEllipse(glm::vec2 centre, glm::vec2 radii, glm::vec4 colour) {
    constexpr int kSegments = 48;
    ImVec2 points[kSegments];
    for (int i = 0; i < kSegments; ++i) {
        // The last point stops one step (7.5 degrees) short of a full turn because the polygon
        // closes itself. With y pointing down the points run clockwise, the winding ImGui's edge
        // smoothing expects.
        const float a = 6.2831853f * static_cast<float>(i) / kSegments;
        points[i] = ImVec2(origin_.x + centre.x + std::cos(a) * radii.x, origin_.y + centre.y + std::sin(a) * radii.y);
    }
    list_->AddConvexPolyFilled(points, kSegments, ToImColour(colour));
}

void ImGuiCanvas::Text(glm::vec2 pos, float size, glm::vec4 colour, std::string_view text, float alignX, bool bold) {
    ImFont* font = bold ? bold_ : regular_;
    if (!font) font = ImGui::GetFont();
    const char* begin = text.data();
    // The end is passed along because a string_view need not end in a null character.
    const char* end = text.data() + text.size();
    // The huge maximum width and the wrap width of 0 measure the text uncut and unwrapped. alignX
    // then moves it left by that share of its width: text 80 wide at x 200 starts at 160 with
    // alignX 0.5.
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0.0f, begin, end);
    list_->AddText(font, size, ImVec2(origin_.x + pos.x - extent.x * alignX, origin_.y + pos.y), ToImColour(colour),
                   begin, end);
}

void ImGuiCanvas::FillConvex(const glm::vec2* points, int count, glm::vec4 colour) {
    constexpr int kMaxPoints = 64;
    if (count < 3) return;
    // Keeps the copy within shifted; a longer polygon is drawn from its first 64 points.
    if (count > kMaxPoints) count = kMaxPoints;
    ImVec2 shifted[kMaxPoints];
    for (int i = 0; i < count; ++i) shifted[i] = ImVec2(origin_.x + points[i].x, origin_.y + points[i].y);
    list_->AddConvexPolyFilled(shifted, count, ToImColour(colour));
}

void ImGuiCanvas::StrokeRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float rounding, float thickness) {
    list_->AddRect(ImVec2(origin_.x + min.x, origin_.y + min.y), ImVec2(origin_.x + max.x, origin_.y + max.y),
                   ToImColour(colour), rounding, 0, thickness);
}

void ImGuiCanvas::Line(glm::vec2 a, glm::vec2 b, glm::vec4 colour, float thickness) {
    list_->AddLine(ImVec2(origin_.x + a.x, origin_.y + a.y), ImVec2(origin_.x + b.x, origin_.y + b.y),
                   ToImColour(colour), thickness);
}

// The last argument intersects the rectangle with the clip already in force, so a nested clip can
// only narrow what shows.
void ImGuiCanvas::PushClip(glm::vec2 min, glm::vec2 max) {
    list_->PushClipRect(ImVec2(origin_.x + min.x, origin_.y + min.y), ImVec2(origin_.x + max.x, origin_.y + max.y),
                        true);
}

void ImGuiCanvas::PopClip() { list_->PopClipRect(); }

glm::vec2 ImGuiCanvas::MeasureText(float size, std::string_view text, bool bold) {
    // The same font choice and unlimited width as in Text, so a measured width matches what Text
    // draws. It does not touch the draw list.
    ImFont* font = bold ? bold_ : regular_;
    if (!font) font = ImGui::GetFont();
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0.0f, text.data(), text.data() + text.size());
    return glm::vec2(extent.x, extent.y);
}

}  // namespace sinkhole
