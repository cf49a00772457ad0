// SkinGiftPicture.cpp: a hole seen from above, in one rim colour per skin, as the chest's skin gift.
#include "screens/SkinGiftPicture.h"

#include <cmath>

#include "base/data/GameData.h"
#include "platform/app/DrawContext.h"
#include "platform/log/Log.h"
#include "platform/ui/IconLibrary.h"

namespace sinkhole {
namespace {

// Adds a drawn picture for each skin index to the icon library, under the name SkinGiftPicture
// builds. The library receives a callback that captures the index; when called, it has DrawSkin
// layer ellipses and a star inside the given square, with the rim hue taken from RimColour.
constexpr float kPi = 3.14159265f;

// An even spread of hues round the colour wheel, so neighbouring skins differ.
glm::vec4 RimColour(int skin) {
    // Each skin moves 0.381966 of a turn on, and the wheel is cut into six parts: skin 1 gives
    // about 2.29, so case 2, green with a little blue.
    const float hue = std::fmod(static_cast<float>(skin) * 0.381966f, 1.0f) * 6.0f;
    const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
    glm::vec3 rgb{0.0f};
    switch (static_cast<int>(hue)) {
        case 0: rgb = {1, x, 0}; break;
        case 1: rgb = {x, 1, 0}; break;
        case 2: rgb = {0, 1, x}; break;
        case 3: rgb = {0, x, 1}; break;
        case 4: rgb = {x, 0, 1}; break;
        default: rgb = {1, 0, x}; break;
    }
    // Lifts the channels from 0..1 to 0.25..0.95, so the rim stands out from the dark ink.
    return glm::vec4(0.25f + 0.7f * rgb, 1.0f);
}

void DrawSkin(Canvas2D& c, const ui::Rect& sq, glm::vec4 tint, int skin) {
    const float size = sq.Size().x;
    const auto at = [&](float x, float y) { return sq.min + glm::vec2(x, y) * size; };
    const glm::vec2 centre = at(0.5f, 0.55f);
    const glm::vec4 ink = glm::vec4(0.10f, 0.08f, 0.16f, 1.0f) * tint;
    const glm::vec4 rim = RimColour(skin) * tint;
    // Painted from the outside in, each ellipse covering the middle of the one before; another
    // order would hide the rim.
    c.FillEllipse(centre, glm::vec2(0.47f, 0.34f) * size, ink);
    c.FillEllipse(centre, glm::vec2(0.42f, 0.29f) * size, rim);
    c.FillEllipse(centre, glm::vec2(0.31f, 0.20f) * size, ink);
    c.FillEllipse(centre + glm::vec2(0.0f, 0.03f) * size, glm::vec2(0.24f, 0.13f) * size,
                  glm::vec4(0.02f, 0.02f, 0.05f, 1.0f) * tint);
    // A sparkle over the rim: something new to wear.
    const glm::vec2 star = at(0.78f, 0.20f);
    glm::vec2 points[8];
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.0f;
        // Even points are long and odd ones short, which makes a four-pointed star.
        const float r = (i % 2 == 0 ? 0.16f : 0.05f) * size;
        points[i] = star + glm::vec2(std::cos(a), std::sin(a)) * r;
    }
    // The star's outline is not convex, so it is filled as triangles from its centre, two per long
    // point. Adding 7 instead of subtracting 1 keeps the index from going negative: point 0 pairs
    // with 7 and 1.
    for (int i = 0; i < 8; i += 2) {
        const glm::vec2 tri[3] = {star, points[(i + 7) % 8], points[i]};
        const glm::vec2 tri2[3] = {star, points[i], points[(i + 1) % 8]};
        c.FillConvex(tri, 3, glm::vec4(1.0f, 0.92f, 0.45f, 1.0f) * tint);
        c.FillConvex(tri2, 3, glm::vec4(1.0f, 0.92f, 0.45f, 1.0f) * tint);
    }
}

}  // namespace

std::string SkinGiftPicture(int skin) {
    return "skin-gift-" + std::to_string(skin);
}

void AddSkinGiftPictures(ui::IconLibrary& icons) {
    // The pictures are added together, so finding the first name stands for the whole set.
    if (icons.Has(SkinGiftPicture(0))) return;
    for (int skin = 0; skin < kSkinCount; ++skin) {
        icons.Add(SkinGiftPicture(skin),
                  [skin](Canvas2D& c, const ui::Rect& sq, glm::vec4 tint) { DrawSkin(c, sq, tint, skin); });
    }
    log::Info("skins", "the chest's skin gifts use stand-in pictures until the skin shop's icons are joined");
}

}  // namespace sinkhole
