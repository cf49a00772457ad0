// SkinLooks.h: what each of the 27 hole skins looks like: the rim, the opening, the band round the rim and
// its pattern; the hole's visuals and the shop's pictures are both drawn from these descriptions.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace sinkhole {

// The pattern on the band round the rim.
enum class SkinPattern : std::uint8_t {
    Plain,  // no pattern: a plain band of `band` (none when it is 0, as on the classic skin)
    Stripes,  // `count` stripes across the band
    Dots,  // `count` dots round the band
    Rings,  // two thin rings along the band
    Checker,  // two rows of alternating squares, `count` round
    Rays,  // `count` points reaching out from the band
};

// Colours are display colours (0xRRGGBB), as a designer picks them; the 3D side converts them to light.
struct SkinLook {
    const char* name;
    std::uint32_t rim;  // the thin ring at the opening's edge
    std::uint32_t pit;  // the opening's walls at the top (they fade to black below)
    std::uint32_t band;  // the band round the rim (0 on a Plain skin: no band)
    std::uint32_t accent;  // the pattern's colour
    SkinPattern pattern;
    int count;  // stripes, dots, squares or rays round the band
    bool glow;  // a soft halo round the band
    bool trail;  // sparks trail behind the moving hole (the rarest skins)
};

// The measures of a skin's band, in the hole scaler's units (the rim's drawn edge is at 1.08).
struct SkinBandShape {
    static constexpr float kInner = 1.07f;
    static constexpr float kOuter = 1.34f;
    static constexpr float kGlowOuter = 1.62f;
    static constexpr float kRayReach = 1.58f;
    static constexpr float kLift = 0.012f;  // above the ground, so the ground never fights it
};

inline constexpr int kSkinLookCount = 27;

// Whether the skin has a band round its rim: every patterned skin, and a Plain one with a band colour.
inline bool HasBand(const SkinLook& look) {
    return look.pattern != SkinPattern::Plain || look.band != 0;
}

// The look of skin `index`; null outside 0..26 (a negative index too).
const SkinLook* SkinLookOf(int index);

// A display colour as 0..1 components (alpha 1), and the same in linear light for the renderer.
glm::vec4 DisplayColour(std::uint32_t rgb);
glm::vec3 LinearColour(std::uint32_t rgb);

}  // namespace sinkhole
