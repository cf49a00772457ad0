// RewardIcons.cpp: the gift box and the clock from rectangles, ellipses and lines.
#include "platform/ui/RewardIcons.h"

#include "platform/app/DrawContext.h"
#include "platform/ui/IconLibrary.h"

namespace sinkhole::ui {
namespace {

// Points of the unit square (0..1, y down) in the icon square.
struct Unit {
    // The corner the fractions are measured from; y grows downwards, so At(0.5, 0) is the middle
    // of the top edge.
    glm::vec2 min;
    float size;
    glm::vec2 At(float x, float y) const { return min + glm::vec2(x, y) * size; }
    float Len(float f) const { return f * size; }
};

// The base colour is opaque, so the result takes its alpha from the tint: a tint of (1, 1, 1, 0.5)
// keeps the hue and halves the opacity.
glm::vec4 Tinted(float r, float g, float b, glm::vec4 tint) {
    return glm::vec4(r, g, b, 1.0f) * tint;
}

const glm::vec4 kOutline{0.12f, 0.08f, 0.16f, 1.0f};

// Works in painter's order: a dark shape, then a smaller coloured one over it, and what still
// shows is the outline. The box is ink from 0.12 to 0.88 and red from 0.16 to 0.84, which leaves a
// rim of 0.04.
void Gift(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    // Only the width is read, so the rectangle has to be square for the picture to fit its height.
    const Unit u{sq.min, sq.Size().x};
    const glm::vec4 ink = kOutline * tint;
    const glm::vec4 gold = Tinted(1.0f, 0.82f, 0.18f, tint);
    // The bow: two loops over the lid.
    c.FillEllipse(u.At(0.36f, 0.22f), glm::vec2(u.Len(0.15f), u.Len(0.11f)), ink);
    c.FillEllipse(u.At(0.64f, 0.22f), glm::vec2(u.Len(0.15f), u.Len(0.11f)), ink);
    c.FillEllipse(u.At(0.36f, 0.22f), glm::vec2(u.Len(0.11f), u.Len(0.075f)), gold);
    c.FillEllipse(u.At(0.64f, 0.22f), glm::vec2(u.Len(0.11f), u.Len(0.075f)), gold);
    // The box and its lid.
    c.FillRect(u.At(0.12f, 0.42f), u.At(0.88f, 0.95f), ink, u.Len(0.06f));
    c.FillRect(u.At(0.16f, 0.46f), u.At(0.84f, 0.91f), Tinted(0.92f, 0.20f, 0.30f, tint), u.Len(0.04f));
    // Drawn after the box because the two overlap between 0.42 and 0.48.
    c.FillRect(u.At(0.05f, 0.28f), u.At(0.95f, 0.48f), ink, u.Len(0.05f));
    c.FillRect(u.At(0.09f, 0.32f), u.At(0.91f, 0.44f), Tinted(1.0f, 0.36f, 0.42f, tint), u.Len(0.03f));
    // The ribbon down the middle, and the knot.
    c.FillRect(u.At(0.43f, 0.32f), u.At(0.57f, 0.91f), gold);
    c.FillEllipse(u.At(0.5f, 0.29f), glm::vec2(u.Len(0.075f)), ink);
    c.FillEllipse(u.At(0.5f, 0.29f), glm::vec2(u.Len(0.05f)), gold);
    // A shine on the box.
    c.FillRect(u.At(0.22f, 0.52f), u.At(0.30f, 0.70f), Tinted(1.0f, 0.62f, 0.66f, tint), u.Len(0.03f));
}

void Clock(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Unit u{sq.min, sq.Size().x};
    const glm::vec4 ink = kOutline * tint;
    c.FillEllipse(u.At(0.5f, 0.5f), glm::vec2(u.Len(0.47f)), ink);
    c.FillEllipse(u.At(0.5f, 0.5f), glm::vec2(u.Len(0.40f)), Tinted(1.0f, 0.97f, 0.90f, tint));
    for (int i = 0; i < 4; ++i) {
        // With y down, (0, -1) is twelve o'clock, and the marks follow clockwise.
        const glm::vec2 dir = i == 0   ? glm::vec2(0, -1)
                              : i == 1 ? glm::vec2(1, 0)
                              : i == 2 ? glm::vec2(0, 1)
                                       : glm::vec2(-1, 0);
        c.Line(u.At(0.5f, 0.5f) + dir * u.Len(0.30f), u.At(0.5f, 0.5f) + dir * u.Len(0.37f), ink,
               u.Len(0.05f));
    }
    c.Line(u.At(0.5f, 0.5f), u.At(0.5f, 0.22f), ink, u.Len(0.07f));
    c.Line(u.At(0.5f, 0.5f), u.At(0.70f, 0.60f), Tinted(0.92f, 0.20f, 0.30f, tint), u.Len(0.06f));
    // Last, to cover the point where both hands start.
    c.FillEllipse(u.At(0.5f, 0.5f), glm::vec2(u.Len(0.06f)), ink);
}

}  // namespace

// A picture already stored under either name is kept.
void AddRewardIcons(IconLibrary& icons) {
    if (!icons.Has("gift")) icons.Add("gift", Gift);
    if (!icons.Has("clock")) icons.Add("clock", Clock);
}

}  // namespace sinkhole::ui
