// Image.cpp: plain, gradient, framed and picture images, cut to their fill amount.
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/app/DrawContext.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/WidgetSystem.h"

namespace sinkhole::ui {
namespace {

// Draws a rectangle or icon, cut to a fill amount by a clip. Draw settles the amount, sets the
// clip from FilledPart, paints one look at full size and removes the clip. FilledPart moves a
// single edge: with x from 100 to 300 and amount 0.25, origin 0 keeps 100 to 150 and another
// origin 250 to 300.
Rect FilledPart(const Rect& screen, FillMethod method, int origin, float amount) {
    Rect part = screen;
    const glm::vec2 size = screen.Size();
    if (method == FillMethod::Horizontal) {
        if (origin == 0) {
            part.max.x = screen.min.x + size.x * amount;
        } else {
            part.min.x = screen.max.x - size.x * amount;
        }
    } else if (method == FillMethod::Vertical) {
        // Screen y grows downwards: origin 0 fills from the bottom edge up.
        if (origin == 0) {
            part.min.y = screen.max.y - size.y * amount;
        } else {
            part.max.y = screen.min.y + size.y * amount;
        }
    }
    return part;
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(const DrawArgs& args, const RectTransform&, const Rect& screen, float alpha) const {
    // fillAmount is a public field and may be set without SetFillAmount, so it is clamped again.
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    const bool cut = fillMethod != FillMethod::None && amount < 1.0f;
    // Returns before PushClip, so pushes and pops stay paired.
    if (cut && amount <= 0.0f) return;
    Canvas2D& canvas = args.canvas;
    if (cut) {
        const Rect part = FilledPart(screen, fillMethod, fillOrigin, amount);
        canvas.PushClip(part.min, part.max);
    }
    const glm::vec4 tint = WithAlpha(colour, alpha);
    if (!picture.empty()) {
        args.system.Icons().Draw(picture, canvas, screen, tint);
    } else {
        const float round = rounding * args.map.scale;
        const float border = borderWidth * args.map.scale;
        if (border > 0.0f && tint.a <= 0.0f) {
            // A frame with nothing inside: what lies beneath shows through it.
            const glm::vec2 half(border * 0.5f);
            // The path moves in by half the width so a stroke centred on it stays inside the
            // rectangle; border 8 and rounding 20 give a corner radius of 16.
            canvas.StrokeRect(screen.min + half, screen.max - half, WithAlpha(borderColour, alpha),
                              std::max(0.0f, round - border * 0.5f), border);
        } else if (border > 0.0f) {
            // The fill goes on top of a full border-coloured rectangle, so a translucent fill lets
            // that colour through.
            canvas.FillRect(screen.min, screen.max, WithAlpha(borderColour, alpha), round);
            const glm::vec2 inset(border);
            canvas.FillRect(screen.min + inset, screen.max - inset, tint, std::max(0.0f, round - border));
        } else if (gradient) {
            canvas.FillRectGradient(screen.min, screen.max, tint, WithAlpha(colourBottom, alpha));
        } else {
            canvas.FillRect(screen.min, screen.max, tint, round);
        }
    }
    if (cut) canvas.PopClip();
}

}  // namespace sinkhole::ui
