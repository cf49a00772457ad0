// HexColour.h: reads colours written "#rrggbb" or "#rrggbbaa" in data files (display values, 0..1).
#pragma once

#include <glm/vec4.hpp>
#include <string_view>

namespace sinkhole {

// False, leaving `out` alone, for anything but '#' and six or eight hexadecimal digits.
inline bool ParseHexColour(std::string_view text, glm::vec4& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = glm::vec4(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace sinkhole
