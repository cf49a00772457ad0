// WidgetTypes.h: small value types shared by the widgets: rectangles, the canvas-to-screen mapping,
// alignments.
#pragma once

#include <glm/glm.hpp>

namespace sinkhole::ui {

// The UI is laid out in reference units (1080 x 1920, y up, origin at the bottom left of the canvas).
inline constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Reference units to content pixels: the reference canvas scaled uniformly to fit and centred, y flipped.
struct ScreenMap {
    float scale = 1.0f;
    glm::vec2 offset{0.0f};
    glm::vec2 reference = kReferenceResolution;

    static ScreenMap Fit(glm::vec2 contentSize, glm::vec2 reference = kReferenceResolution) {
        ScreenMap map;
        map.reference = reference;
        map.scale = glm::min(contentSize.x / reference.x, contentSize.y / reference.y);
        map.offset = (contentSize - reference * map.scale) * 0.5f;
        return map;
    }
    glm::vec2 ToScreen(glm::vec2 canvas) const {
        return offset + glm::vec2(canvas.x, reference.y - canvas.y) * scale;
    }
    glm::vec2 ToCanvas(glm::vec2 screen) const {
        const glm::vec2 p = (screen - offset) / scale;
        return glm::vec2(p.x, reference.y - p.y);
    }
    // Screen rectangle (min top left) of a canvas rectangle.
    Rect ToScreen(const Rect& canvas) const {
        const glm::vec2 a = ToScreen(canvas.min);
        const glm::vec2 b = ToScreen(canvas.max);
        return Rect{glm::min(a, b), glm::max(a, b)};
    }
};

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

}  // namespace sinkhole::ui
