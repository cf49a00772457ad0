// RecordingCanvas.h: a Canvas2D that keeps every drawing call, for tests and headless checks of what was
// drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/app/DrawContext.h"

namespace sinkhole::ui {

class RecordingCanvas final : public Canvas2D {
public:
    enum class Kind { Rect, Gradient, Ellipse, Text, Convex, Stroke, Line, PushClip, PopClip };
    struct Call {
        Kind kind;
        glm::vec2 min;  // rectangles and clips; the centre of ellipses; the position of text; a line's start
        glm::vec2 max;  // the far corner; the radii of ellipses; a line's end
        glm::vec4 colour;
        float size;  // text size, rounding or thickness
        std::string text;
    };

    // Text is measured as 0.5 x size per character, one size high.
    void FillRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float rounding) override;
    void FillRectGradient(glm::vec2 min, glm::vec2 max, glm::vec4 top, glm::vec4 bottom) override;
    void FillEllipse(glm::vec2 centre, glm::vec2 radii, glm::vec4 colour) override;
    void Text(glm::vec2 pos, float size, glm::vec4 colour, std::string_view text, float alignX,
              bool bold) override;
    void FillConvex(const glm::vec2* points, int count, glm::vec4 colour) override;
    void StrokeRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float rounding, float thickness) override;
    void Line(glm::vec2 a, glm::vec2 b, glm::vec4 colour, float thickness) override;
    void PushClip(glm::vec2 min, glm::vec2 max) override;
    void PopClip() override;
    glm::vec2 MeasureText(float size, std::string_view text, bool bold) override;

    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    // The text calls whose string equals `text`, in drawing order.
    std::vector<const Call*> TextCalls(std::string_view text) const;
    // The index of the first call drawing `text`, or -1.
    int IndexOfText(std::string_view text) const;

private:
    std::vector<Call> calls_;
};

}  // namespace sinkhole::ui
