// SkinIcons.cpp: a skin seen from above: the opening, its rim, the band with its pattern, the halo and the
// trail of sparks, in the same colours the hole wears.
#include "screens/SkinIcons.h"

#include <cmath>

#include "gameplay/hole/SkinLooks.h"
#include "platform/app/DrawContext.h"
#include "platform/ui/IconLibrary.h"

namespace sinkhole {
namespace {

// Paints a skin's icon from its SkinLook, with lengths measured in opening radii so that one
// description fits any icon size. AddSkinIcons gives the library a callback per skin, which calls
// DrawSkinIcon; that sets up an IconFrame and paints from back to front, using Circle, Sector and
// Pattern for the parts. Later shapes cover earlier ones, so the order of the calls is part of the
// picture.
constexpr float kPi = 3.14159265358979f;
constexpr glm::vec4 kGround{0.55f, 0.80f, 0.42f, 1.0f};

// Maps a radius in opening radii and an angle in radians to a pixel position.
struct IconFrame {
    glm::vec2 centre;
    float unit;  // the opening's radius in pixels
    glm::vec2 At(float radius, float angle) const {
        return centre + glm::vec2(std::cos(angle), std::sin(angle)) * radius * unit;
    }
};

// Approximates a piece of a ring with three straight-edged quads, because a curved sector is not
// convex and cannot go to FillConvex whole.
void Sector(Canvas2D& c, const IconFrame& f, float inner, float outer, float from, float to, glm::vec4 colour) {
    constexpr int kSteps = 3;
    for (int s = 0; s < kSteps; ++s) {
        const float a0 = from + (to - from) * static_cast<float>(s) / kSteps;
        const float a1 = from + (to - from) * static_cast<float>(s + 1) / kSteps;
        const glm::vec2 quad[4] = {f.At(inner, a0), f.At(outer, a0), f.At(outer, a1), f.At(inner, a1)};
        c.FillConvex(quad, 4, colour);
    }
}

void Circle(Canvas2D& c, const IconFrame& f, float radius, glm::vec4 colour) {
    c.FillEllipse(f.centre, glm::vec2(radius * f.unit), colour);
}

// Paints the accent over a band that is already there. Rays are left out here because DrawSkinIcon
// draws them earlier, beneath the band.
void Pattern(Canvas2D& c, const IconFrame& f, const SkinLook& look, glm::vec4 accent, glm::vec4 band) {
    const float inner = SkinBandShape::kInner;
    const float outer = SkinBandShape::kOuter;
    const float width = outer - inner;
    // A count of zero or less becomes 1, so the pitch never divides by zero.
    const int count = look.count > 0 ? look.count : 1;
    const float pitch = 2.0f * kPi / static_cast<float>(count);
    switch (look.pattern) {
        case SkinPattern::Plain:
        case SkinPattern::Rays:
            break;
        case SkinPattern::Stripes:
            // Each stripe fills the first half of its pitch: with a count of 8 the pitch is 45
            // degrees and a stripe covers 22.5.
            for (int i = 0; i < count; ++i) {
                const float from = pitch * static_cast<float>(i);
                Sector(c, f, inner, outer, from, from + pitch * 0.5f, accent);
            }
            break;
        case SkinPattern::Dots:
            for (int i = 0; i < count; ++i)
                c.FillEllipse(f.At(inner + width * 0.5f, pitch * static_cast<float>(i)),
                              glm::vec2(width * 0.3f * f.unit), accent);
            break;
        case SkinPattern::Rings:
            // Full discs from large to small: each band-coloured disc covers the middle of the
            // accent before it, leaving accent rings at 0.62 to 0.78 and 0.22 to 0.38 of the
            // band's width.
            Circle(c, f, inner + width * 0.78f, accent);
            Circle(c, f, inner + width * 0.62f, band);
            Circle(c, f, inner + width * 0.38f, accent);
            Circle(c, f, inner + width * 0.22f, band);
            break;
        case SkinPattern::Checker:
            // The inner half of the band is filled in the first half of the pitch and the outer
            // half in the second, so the fields meet at their corners.
            for (int i = 0; i < count; ++i) {
                const float from = pitch * static_cast<float>(i);
                Sector(c, f, inner, inner + width * 0.5f, from, from + pitch * 0.5f, accent);
                Sector(c, f, inner + width * 0.5f, outer, from + pitch * 0.5f, from + pitch, accent);
            }
            break;
    }
}

}  // namespace

std::string SkinIconName(int skin) {
    // Pads a single digit to two places, so 7 gives "skin07" and 12 gives "skin12".
    return "skin" + std::string(skin >= 0 && skin < 10 ? "0" : "") + std::to_string(skin);
}

void DrawSkinIcon(Canvas2D& c, const ui::Rect& area, int skin, glm::vec4 tint) {
    const SkinLook* look = SkinLookOf(skin);
    if (look == nullptr) return;
    const glm::vec2 size = area.Size();
    // The shorter side sets the scale, which keeps the picture round in an oblong area.
    const float side = std::min(size.x, size.y);
    // The halo reaches 1.62 opening radii: the whole picture fits the square with a small margin.
    const IconFrame f{area.Centre(), side * 0.5f / 1.72f};
    const glm::vec4 band = DisplayColour(look->band) * tint;
    const glm::vec4 accent = DisplayColour(look->accent) * tint;
    const glm::vec4 rim = DisplayColour(look->rim) * tint;
    const glm::vec4 pit = DisplayColour(look->pit) * tint;
    // With a side of 172 pixels the unit is 50, so this ground disc reaches 85 of the 86 pixels
    // available.
    Circle(c, f, 1.70f, kGround * tint);
    if (look->trail) {
        for (int i = 0; i < 4; ++i) {
            // The four sparks shrink from 0.16 to 0.07 radii as they move outward and round,
            // alternating accent and rim colour.
            const float t = static_cast<float>(i);
            c.FillEllipse(f.At(1.18f + 0.05f * t, 2.2f + 0.42f * t), glm::vec2((0.16f - 0.03f * t) * f.unit),
                          i % 2 == 0 ? accent : rim);
        }
    }
    if (look->glow) {
        // Two translucent discs overlap, so the halo is denser near the band and thinner at its
        // edge. The alpha comes from the tint, so a fading icon fades its halo too.
        Circle(c, f, SkinBandShape::kGlowOuter, glm::vec4(band.r, band.g, band.b, 0.35f * tint.a));
        Circle(c, f, (SkinBandShape::kGlowOuter + SkinBandShape::kOuter) * 0.5f,
               glm::vec4(band.r, band.g, band.b, 0.35f * tint.a));
    }
    if (look->pattern == SkinPattern::Rays) {
        const int count = look->count > 0 ? look->count : 1;
        const float pitch = 2.0f * kPi / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const float at = pitch * static_cast<float>(i);
            // The base starts 0.02 inside the band's outer edge, so a band painted afterwards
            // leaves no gap between the two.
            const glm::vec2 ray[3] = {f.At(SkinBandShape::kOuter - 0.02f, at - pitch * 0.28f),
                                      f.At(SkinBandShape::kRayReach, at),
                                      f.At(SkinBandShape::kOuter - 0.02f, at + pitch * 0.28f)};
            c.FillConvex(ray, 3, accent);
        }
    }
    if (HasBand(*look)) Circle(c, f, SkinBandShape::kOuter, band);
    if (look->pattern != SkinPattern::Plain) Pattern(c, f, *look, accent, band);
    // The pit covers all but the outer 0.08 of this disc, which remains as the rim; the two
    // smaller, darker discs then give the opening depth.
    Circle(c, f, 1.08f, rim);
    Circle(c, f, 1.0f, pit);
    Circle(c, f, 0.72f, glm::vec4(glm::vec3(pit) * 0.55f, pit.a));
    Circle(c, f, 0.42f, glm::vec4(glm::vec3(pit) * 0.2f, pit.a));
}

void AddSkinIcons(ui::IconLibrary& icons) {
    for (int skin = 0; skin < kSkinLookCount; ++skin) {
        const std::string name = SkinIconName(skin);
        // Checked name by name, so a second call adds just the icons that are absent.
        if (icons.Has(name)) continue;
        icons.Add(name, [skin](Canvas2D& canvas, const ui::Rect& square, glm::vec4 tint) {
            DrawSkinIcon(canvas, square, skin, tint);
        });
    }
}

}  // namespace sinkhole
