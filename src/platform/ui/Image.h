// Image.h: a drawn rectangle or picture: colour, gradient, rounded or framed (sliced) look, and a fill
// amount.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace sinkhole::ui {

enum class FillMethod { None, Horizontal, Vertical };

class Image final : public Graphic {
public:
    // A picture from the icon library ("coin", "star", ...); empty draws a plain rectangle.
    std::string picture;
    // Portion shown, 0..1, along the fill method from the fill origin (0: left or bottom, 1: right or top).
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    // Rounded corners, in reference units.
    float rounding = 0.0f;
    // A sliced frame: a border of this width (reference units) drawn in `borderColour` around the fill.
    float borderWidth = 0.0f;
    glm::vec4 borderColour{0.0f, 0.0f, 0.0f, 1.0f};
    // A vertical gradient from `colour` at the top to `colourBottom` (plain rectangles only).
    bool gradient = false;
    glm::vec4 colourBottom{1.0f};

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

    void Draw(const DrawArgs& args, const RectTransform& rect, const Rect& screen,
              float alpha) const override;
};

}  // namespace sinkhole::ui
