// EffectIcons.cpp: candy, pumpkin, ghost, moon and bat pictures from ellipses, rectangles and polygons.
#include "screens/effects/EffectIcons.h"

#include "platform/app/DrawContext.h"
#include "platform/ui/IconLibrary.h"

namespace sinkhole {
namespace {

using ui::Rect;

// Points of the unit square (0..1, y down) in the icon square.
struct Unit {
    glm::vec2 min;
    float size;
    // In a square at (10, 20) with side 100, At(0.5, 0.5) gives (60, 70).
    glm::vec2 At(float x, float y) const { return min + glm::vec2(x, y) * size; }
    // Lengths are scaled but not shifted by min, so radii go through here and points through At.
    float Len(float f) const { return f * size; }
};

glm::vec4 Tinted(float r, float g, float b, glm::vec4 tint) {
    return glm::vec4(r, g, b, 1.0f) * tint;
}

// Each use multiplies this by the tint, so outlines fade together with the fills.
const glm::vec4 kOutline{0.12f, 0.08f, 0.16f, 1.0f};

void Candy(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    // Only the width sets the scale, so the painters count on a square rectangle.
    const Unit u{sq.min, sq.Size().x};
    const glm::vec4 wrap = Tinted(0.95f, 0.45f, 0.10f, tint);
    const glm::vec2 left[3] = {u.At(0.30f, 0.5f), u.At(0.04f, 0.26f), u.At(0.04f, 0.74f)};
    // The right wrapper is the left one turned by half a circle, which keeps the corners in the
    // same winding order.
    const glm::vec2 right[3] = {u.At(0.70f, 0.5f), u.At(0.96f, 0.74f), u.At(0.96f, 0.26f)};
    c.FillConvex(left, 3, wrap);
    c.FillConvex(right, 3, wrap);
    // The order matters: the dark disc of radius 0.27 goes first, and the 0.23 disc over it leaves
    // a rim of 0.04. The other pictures get their outlines in the same way.
    c.FillEllipse(u.At(0.5f, 0.5f), glm::vec2(u.Len(0.27f)), kOutline * tint);
    c.FillEllipse(u.At(0.5f, 0.5f), glm::vec2(u.Len(0.23f)), wrap);
    c.FillRect(u.At(0.44f, 0.29f), u.At(0.52f, 0.71f), Tinted(1.0f, 0.85f, 0.55f, tint), u.Len(0.03f));
}

void Pumpkin(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Unit u{sq.min, sq.Size().x};
    // The stem is drawn first because it reaches down to 0.28 while the body starts at 0.58 - 0.36
    // = 0.22, so the body covers its lower end.
    c.FillRect(u.At(0.46f, 0.08f), u.At(0.56f, 0.28f), Tinted(0.25f, 0.55f, 0.15f, tint), u.Len(0.03f));
    c.FillEllipse(u.At(0.5f, 0.58f), glm::vec2(u.Len(0.44f), u.Len(0.36f)), kOutline * tint);
    c.FillEllipse(u.At(0.5f, 0.58f), glm::vec2(u.Len(0.40f), u.Len(0.32f)),
                  Tinted(0.98f, 0.55f, 0.08f, tint));
    // The lighter middle stripe is 0.31 high against the body's 0.32, so it stays inside the
    // outline.
    c.FillEllipse(u.At(0.5f, 0.58f), glm::vec2(u.Len(0.14f), u.Len(0.31f)), Tinted(1.0f, 0.68f, 0.20f, tint));
    const glm::vec2 eyeL[3] = {u.At(0.28f, 0.55f), u.At(0.34f, 0.43f), u.At(0.40f, 0.55f)};
    const glm::vec2 eyeR[3] = {u.At(0.60f, 0.55f), u.At(0.66f, 0.43f), u.At(0.72f, 0.55f)};
    c.FillConvex(eyeL, 3, kOutline * tint);
    c.FillConvex(eyeR, 3, kOutline * tint);
    c.FillRect(u.At(0.34f, 0.68f), u.At(0.66f, 0.74f), kOutline * tint, u.Len(0.03f));
}

void Ghost(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Unit u{sq.min, sq.Size().x};
    const glm::vec4 sheet = Tinted(0.96f, 0.96f, 1.0f, tint);
    c.FillEllipse(u.At(0.5f, 0.40f), glm::vec2(u.Len(0.34f)), kOutline * tint);
    // The rectangle runs from 0.16 to 0.84, exactly the width of the head (0.5 +/- 0.34), so head
    // and sheet join without a step. The light pair below matches in the same way at 0.20 to 0.80.
    c.FillRect(u.At(0.16f, 0.40f), u.At(0.84f, 0.90f), kOutline * tint, u.Len(0.06f));
    c.FillEllipse(u.At(0.5f, 0.40f), glm::vec2(u.Len(0.30f)), sheet);
    c.FillRect(u.At(0.20f, 0.40f), u.At(0.80f, 0.86f), sheet, u.Len(0.04f));
    c.FillEllipse(u.At(0.40f, 0.40f), glm::vec2(u.Len(0.06f), u.Len(0.09f)), kOutline * tint);
    c.FillEllipse(u.At(0.60f, 0.40f), glm::vec2(u.Len(0.06f), u.Len(0.09f)), kOutline * tint);
}

void Moon(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Unit u{sq.min, sq.Size().x};
    c.FillEllipse(u.At(0.5f, 0.5f), glm::vec2(u.Len(0.46f)), kOutline * tint);
    c.FillEllipse(u.At(0.5f, 0.5f), glm::vec2(u.Len(0.42f)), Tinted(1.0f, 0.90f, 0.40f, tint));
    // A second dark disc covers the yellow one from x = 0.34 rightwards, and what stays visible on
    // the left is the crescent.
    c.FillEllipse(u.At(0.68f, 0.40f), glm::vec2(u.Len(0.34f)), kOutline * tint);
    c.FillEllipse(u.At(0.36f, 0.62f), glm::vec2(u.Len(0.06f)), Tinted(0.85f, 0.72f, 0.25f, tint));
}

void Bat(Canvas2D& c, const Rect& sq, glm::vec4 tint) {
    const Unit u{sq.min, sq.Size().x};
    // The purple disc is the backdrop that the dark body and wings stand out against.
    c.FillEllipse(u.At(0.5f, 0.5f), glm::vec2(u.Len(0.46f)), Tinted(0.55f, 0.30f, 0.80f, tint));
    const glm::vec4 body = kOutline * tint;
    const glm::vec2 wingL[4] = {u.At(0.44f, 0.42f), u.At(0.10f, 0.34f), u.At(0.20f, 0.62f),
                                u.At(0.44f, 0.58f)};
    // Mirroring the left wing would reverse its winding, so the corners are listed the other way
    // round.
    const glm::vec2 wingR[4] = {u.At(0.56f, 0.42f), u.At(0.56f, 0.58f), u.At(0.80f, 0.62f),
                                u.At(0.90f, 0.34f)};
    c.FillConvex(wingL, 4, body);
    c.FillConvex(wingR, 4, body);
    c.FillEllipse(u.At(0.5f, 0.50f), glm::vec2(u.Len(0.10f), u.Len(0.14f)), body);
    const glm::vec2 earL[3] = {u.At(0.42f, 0.40f), u.At(0.45f, 0.28f), u.At(0.49f, 0.40f)};
    const glm::vec2 earR[3] = {u.At(0.51f, 0.40f), u.At(0.55f, 0.28f), u.At(0.58f, 0.40f)};
    c.FillConvex(earL, 3, body);
    c.FillConvex(earR, 3, body);
}

// A picture already registered under the name wins, so repeated calls change nothing.
void AddOnce(ui::IconLibrary& icons, const char* name, ui::IconLibrary::Painter painter) {
    if (!icons.Has(name)) icons.Add(name, std::move(painter));
}

}  // namespace

// Pictures are found by these names; "candy" is also the overlay's default Halloween money
// picture, so a rename must be made in both places.
void AddEffectIcons(ui::IconLibrary& icons) {
    AddOnce(icons, "candy", Candy);
    AddOnce(icons, "token1", Pumpkin);
    AddOnce(icons, "token2", Ghost);
    AddOnce(icons, "token3", Moon);
    AddOnce(icons, "token4", Bat);
}

}  // namespace sinkhole
