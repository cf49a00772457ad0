// RecordingCanvas.cpp: stores each call as a value.
#include "platform/ui/RecordingCanvas.h"

#include <algorithm>

namespace sinkhole::ui {

// Appends each drawing call to calls_ and paints nothing, so a check can read back what was drawn
// and in which sequence. Clips are stored as entries and do not cut the calls between them. Text
// and MeasureText share one simple metric, so layout and recorded boxes agree. Pointers from
// TextCalls can go stale once calls_ grows or is cleared.
void RecordingCanvas::FillRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float rounding) {
    calls_.push_back({Kind::Rect, min, max, colour, rounding, {}});
}
// Keeps the top colour; the bottom one is not recorded.
void RecordingCanvas::FillRectGradient(glm::vec2 min, glm::vec2 max, glm::vec4 top, glm::vec4 /*bottom*/) {
    calls_.push_back({Kind::Gradient, min, max, top, 0.0f, {}});
}
void RecordingCanvas::FillEllipse(glm::vec2 centre, glm::vec2 radii, glm::vec4 colour) {
    calls_.push_back({Kind::Ellipse, centre, radii, colour, 0.0f, {}});
}
void RecordingCanvas::Text(glm::vec2 pos, float size, glm::vec4 colour, std::string_view text, float alignX,
                           bool) {
    const glm::vec2 extent(0.5f * size * static_cast<float>(text.size()), size);
    // Stores the aligned box, not the raw position: four characters at size 20 are 40 wide, so
    // position 100 with alignX 0.5 gives 80 to 120.
    const glm::vec2 min(pos.x - extent.x * alignX, pos.y);
    calls_.push_back({Kind::Text, min, min + extent, colour, size, std::string(text)});
}
void RecordingCanvas::FillConvex(const glm::vec2* points, int count, glm::vec4 colour) {
    // Reduces the polygon to its bounds. The extreme starting values give way to the first point;
    // with count 0 they stay, as an inverted box.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < count; ++i) {
        lo = glm::min(lo, points[i]);
        hi = glm::max(hi, points[i]);
    }
    calls_.push_back({Kind::Convex, lo, hi, colour, 0.0f, {}});
}
void RecordingCanvas::StrokeRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float, float thickness) {
    calls_.push_back({Kind::Stroke, min, max, colour, thickness, {}});
}
void RecordingCanvas::Line(glm::vec2 a, glm::vec2 b, glm::vec4 colour, float thickness) {
    calls_.push_back({Kind::Line, a, b, colour, thickness, {}});
}
void RecordingCanvas::PushClip(glm::vec2 min, glm::vec2 max) {
    calls_.push_back({Kind::PushClip, min, max, glm::vec4(0.0f), 0.0f, {}});
}
void RecordingCanvas::PopClip() {
    calls_.push_back({Kind::PopClip, {}, {}, glm::vec4(0.0f), 0.0f, {}});
}
glm::vec2 RecordingCanvas::MeasureText(float size, std::string_view text, bool) {
    return glm::vec2(0.5f * size * static_cast<float>(text.size()), size);
}

std::vector<const RecordingCanvas::Call*> RecordingCanvas::TextCalls(std::string_view text) const {
    std::vector<const Call*> out;
    for (const Call& c : calls_) {
        if (c.kind == Kind::Text && c.text == text) out.push_back(&c);
    }
    return out;
}

// Counts within the whole list, so the result can be compared with the places of other calls.
int RecordingCanvas::IndexOfText(std::string_view text) const {
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].kind == Kind::Text && calls_[i].text == text) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace sinkhole::ui
