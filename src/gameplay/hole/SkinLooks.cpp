// SkinLooks.cpp: the table of the 27 hole skins, cheapest looks plain, the ones that take more
// advertisements patterned, glowing and, for the rarest, trailing sparks.
#include "gameplay/hole/SkinLooks.h"

#include <array>

#include "platform/scene/MeshShape.h"

namespace sinkhole {
namespace {

using P = SkinPattern;

// Index order follows the saved table of advertisements each skin needs (1, 1, 1, 0, 1, 4, 1, 3, ...).
constexpr std::array<SkinLook, kSkinLookCount> kLooks = {{
    {"Tomato", 0xffc9c9, 0x7a1a20, 0xf03e3e, 0, P::Plain, 0, false, false},
    {"Mint", 0xc3fae8, 0x0e6652, 0x20c997, 0, P::Plain, 0, false, false},
    {"Sky", 0xd0ebff, 0x1a4a8a, 0x339af0, 0, P::Plain, 0, false, false},
    {"Classic", 0xfdfdff, 0x59457c, 0, 0, P::Plain, 0, false, false},
    {"Sunny", 0xffe066, 0x7a4a08, 0xfcc419, 0xf76707, P::Dots, 8, false, false},
    {"Galaxy", 0xe5dbff, 0x3a1a7a, 0x5f3dc4, 0xffffff, P::Dots, 12, true, true},
    {"Grape", 0xeebefa, 0x4a1a5a, 0x9c36b5, 0xb2f2bb, P::Stripes, 12, false, false},
    {"Lava", 0xffd43b, 0x9a2200, 0xe8590c, 0xffd43b, P::Rays, 12, true, false},
    {"Lime", 0xd8f5a2, 0x3a6a10, 0x82c91e, 0x2b8a3e, P::Rings, 0, false, false},
    {"Candy", 0xffffff, 0x7a2048, 0xffffff, 0xf06595, P::Stripes, 16, false, false},
    {"Ocean", 0xd0ebff, 0x0a3a7a, 0x1c7ed6, 0x99e9f2, P::Rings, 0, true, false},
    {"Bee", 0x212529, 0x6a4a00, 0xfcc419, 0x212529, P::Stripes, 12, false, false},
    {"Frost", 0xffffff, 0x2a5a8a, 0xa5d8ff, 0xffffff, P::Rays, 16, true, false},
    {"Forest", 0xc0eb75, 0x20502a, 0x2f9e44, 0x8d5524, P::Dots, 10, false, false},
    {"Royal", 0xffd43b, 0x40207a, 0x6741d9, 0xffd43b, P::Checker, 14, true, false},
    {"Flamingo", 0xffffff, 0x7a2050, 0xf783ac, 0xffffff, P::Dots, 12, false, false},
    {"Neon", 0x66ffe3, 0x0a4a48, 0x101418, 0x22f0e0, P::Rings, 0, true, false},
    {"Cocoa", 0xffe8cc, 0x4a2810, 0x6f4518, 0xffe8cc, P::Rings, 0, false, false},
    {"Zebra", 0xffffff, 0x303030, 0xffffff, 0x1a1a1a, P::Stripes, 16, false, false},
    {"Ruby", 0xffc9c9, 0x7a0a1a, 0x2b0a10, 0xfa5252, P::Rays, 12, true, false},
    {"Denim", 0xe7f5ff, 0x1a3a6a, 0x1864ab, 0xffffff, P::Dots, 16, false, false},
    {"Tiger", 0x212529, 0x6a3000, 0xfd7e14, 0x1a1a1a, P::Stripes, 10, false, false},
    {"Racer", 0xffffff, 0x5a1a1a, 0xffffff, 0xe03131, P::Checker, 12, false, false},
    {"Lagoon", 0xc3fae8, 0x0a5a50, 0x12b886, 0xe6fcf5, P::Stripes, 8, false, false},
    {"Sunset", 0xfff3bf, 0x7a2040, 0xff922b, 0xf06595, P::Rays, 10, false, false},
    {"Emerald", 0xb2f2bb, 0x0a5a3a, 0x087f5b, 0xffd43b, P::Checker, 12, false, false},
    {"Pumpkin", 0xffd8a8, 0x5a2a00, 0xf76707, 0x2b8a3e, P::Dots, 10, true, true},
}};

}  // namespace

// The bounds test has to come before the cast: -1 turned into a std::size_t would become a huge
// index, while here it gives null, as 27 does. The result points into a constant table that lives
// as long as the program, so callers may keep it and must not free it. The position of a row is
// the skin's index, so new rows change which skin an index means unless they go at the end.
const SkinLook* SkinLookOf(int index) {
    if (index < 0 || index >= kSkinLookCount) return nullptr;
    // The array is sized by kSkinLookCount: too many rows fail to compile, but too few leave
    // zeroed looks with a null name, so the count and the table change together.
    return &kLooks[static_cast<std::size_t>(index)];
}

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; each mask drops whatever lies
// above its byte. For 0x7a1a20 that gives 122, 26 and 32, so about 0.478, 0.102 and 0.125.
glm::vec4 DisplayColour(std::uint32_t rgb) {
    return glm::vec4(static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                     static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
                     1.0f);
}

// Each channel is converted by itself after DisplayColour has scaled it to 0..1, the range the
// sRGB curve is defined on. Black and full white stay put, while a middle grey such as 0x808080
// falls from about 0.50 to about 0.22. Alpha is dropped.
glm::vec3 LinearColour(std::uint32_t rgb) {
    const glm::vec4 c = DisplayColour(rgb);
    return glm::vec3(scene::SrgbToLinear(c.r), scene::SrgbToLinear(c.g), scene::SrgbToLinear(c.b));
}

}  // namespace sinkhole
