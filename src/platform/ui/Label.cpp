// Label.cpp: aligned text with an optional outline (eight offset copies) or drop shadow underneath.
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/app/DrawContext.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetSystem.h"

namespace sinkhole::ui {

float Label::ScreenFontSize(const ScreenMap& map, float rectScaleY, float minimum) const {
    return std::max(fontSize * map.scale * std::abs(rectScaleY), minimum);
}

void Label::Draw(const DrawArgs& args, const RectTransform& rect, const Rect& screen, float alpha) const {
    if (text.empty()) return;
    Canvas2D& canvas = args.canvas;
    const float size = ScreenFontSize(args.map, rect.CanvasScale().y, args.system.MinTextHeight());
    const glm::vec2 extent = canvas.MeasureText(size, text, bold);
    // x is the alignment point, not the left edge; alignFraction tells the canvas what share of
    // the width lies before it.
    float x = screen.min.x;
    float alignFraction = 0.0f;
    if (alignX == HorizontalAlign::Centre) {
        x = screen.Centre().x;
        alignFraction = 0.5f;
    } else if (alignX == HorizontalAlign::Right) {
        x = screen.max.x;
        alignFraction = 1.0f;
    }
    float y = screen.min.y;
    if (alignY == VerticalAlign::Middle) y = screen.Centre().y - extent.y * 0.5f;
    if (alignY == VerticalAlign::Bottom) y = screen.max.y - extent.y;
    const glm::vec2 at(x, y);
    const float pixel = args.map.scale;
    // Shadow, outline and text are drawn in this order so the text ends up on top.
    if (shadowOffset != glm::vec2(0.0f)) {
        canvas.Text(at + shadowOffset * pixel, size, WithAlpha(shadowColour, alpha), text, alignFraction,
                    bold);
    }
    if (outlineWidth > 0.0f) {
        // At least one pixel, so a thin outline survives a small scale: 2 units at 0.3 give 0.6,
        // raised to 1.
        const float w = std::max(1.0f, outlineWidth * pixel);
        const glm::vec4 edge = WithAlpha(outlineColour, alpha);
        static constexpr float kDirections[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                                    {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
        for (const auto& d : kDirections)
            canvas.Text(at + glm::vec2(d[0], d[1]) * w, size, edge, text, alignFraction, bold);
    }
    canvas.Text(at, size, WithAlpha(colour, alpha), text, alignFraction, bold);
}

}  // namespace sinkhole::ui
