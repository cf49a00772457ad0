// Label.h: a line of text: font, size, colour, alignment, and an outline or shadow for readability.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace sinkhole::ui {

class Label final : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    bool bold = false;
    // In reference units; on screen never smaller than the widget system's minimum text height.
    float fontSize = 48.0f;
    HorizontalAlign alignX = HorizontalAlign::Centre;
    VerticalAlign alignY = VerticalAlign::Middle;
    // An outline of this width (reference units) in `outlineColour`; 0 for none.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 1.0f};
    // A drop shadow offset (reference units, y down on screen); zero for none.
    glm::vec2 shadowOffset{0.0f};
    glm::vec4 shadowColour{0.0f, 0.0f, 0.0f, 0.5f};

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // The pixel height the text is drawn at for this rectangle scale.
    float ScreenFontSize(const ScreenMap& map, float rectScaleY, float minimum) const;

    void Draw(const DrawArgs& args, const RectTransform& rect, const Rect& screen,
              float alpha) const override;
};

}  // namespace sinkhole::ui
