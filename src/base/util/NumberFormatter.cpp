// NumberFormatter.cpp: the compact money formatter.
#include "base/util/NumberFormatter.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sinkhole {

namespace {

// A double holds values up to about 1.8e308, so 1000^102 is the largest power a value can reach.
constexpr int kMaxExponent = 102;

// 1000^n as the double nearest to the exact power (parsing the decimal literal rounds correctly, where
// repeated multiplication or pow may be one step off), so a value typed as 1e15 compares equal to it.
const std::array<double, kMaxExponent + 1>& PowersOfThousand() {
    static const auto table = [] {
        std::array<double, kMaxExponent + 1> powers{};
        for (int n = 0; n <= kMaxExponent; ++n) {
            char text[16];
            std::snprintf(text, sizeof text, "1e%d", 3 * n);
            powers[static_cast<std::size_t>(n)] = std::strtod(text, nullptr);
        }
        return powers;
    }();
    return table;
}

}  // namespace

int NumberFormatter::ThousandsExponent(double value) {
    const auto& powers = PowersOfThousand();
    int n = static_cast<int>(std::floor(std::log10(value) / 3.0));
    if (n < 0) n = 0;
    if (n > kMaxExponent) n = kMaxExponent;
    // The logarithm may land one off near a power; settle it against the exact table.
    while (n > 0 && value < powers[static_cast<std::size_t>(n)]) --n;
    while (n < kMaxExponent && value >= powers[static_cast<std::size_t>(n + 1)]) ++n;
    return n;
}

std::string NumberFormatter::Unit(int n) {
    static const std::array<const char*, 5> units{"", "K", "M", "B", "T"};
    if (n < 0) return "";
    if (n < static_cast<int>(units.size())) return units[static_cast<std::size_t>(n)];
    const int index = n - 5;
    std::string unit;
    unit += static_cast<char>(charA + index / 26);
    unit += static_cast<char>(charA + index % 26);
    return unit;
}

std::string NumberFormatter::FormatNumber(double value, const NumberLocale& locale) {
    if (!(value >= 1.0) || std::isinf(value)) return "0";
    const int n = ThousandsExponent(value);
    const double scaled = value / PowersOfThousand()[static_cast<std::size_t>(n)];
    // Hundredths, cut (not rounded). The scaled value is below 1000, so this fits easily.
    const auto hundredths = static_cast<long long>(std::floor(scaled * 100.0));
    if (value < 1000.0) return std::to_string((hundredths + 50) / 100);

    // "0.#": one decimal, rounded half away from zero on the decimal digits, no trailing ".0".
    const long long tenths = (hundredths + 5) / 10;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += locale.decimalSeparator + std::to_string(tenths % 10);
    return text + Unit(n);
}

}  // namespace sinkhole
