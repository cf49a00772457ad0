// Utils.cpp: grouped whole-number formatting.
#include "base/util/Utils.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace sinkhole {

namespace {

// Groups a run of decimal digits (no sign) in threes from the right.
std::string GroupDigits(const std::string& digits, const std::string& separator) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * separator.size());
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out += separator;
        out.append(digits, i, 3);
    }
    return out;
}

}  // namespace

std::string Utils::ToFormatString(std::int64_t value, const NumberLocale& locale) {
    // Negate through unsigned so the lowest 64-bit value does not overflow.
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string grouped = GroupDigits(std::to_string(magnitude), locale.groupSeparator);
    return negative ? "-" + grouped : grouped;
}

std::string Utils::ToFormatString(std::int32_t value, const NumberLocale& locale) {
    return ToFormatString(static_cast<std::int64_t>(value), locale);
}

std::string Utils::ToFormatString(double value, const NumberLocale& locale) {
    if (!std::isfinite(value)) return "0";
    const double rounded = std::round(value);
    if (rounded == 0.0) return "0";  // also -0.4, which must not show as "-0"
    // Doubles reach about 1.8e308: print every digit of the whole number, then group.
    std::vector<char> buffer(400);
    std::snprintf(buffer.data(), buffer.size(), "%.0f", std::fabs(rounded));
    std::string grouped = GroupDigits(buffer.data(), locale.groupSeparator);
    return rounded < 0 ? "-" + grouped : grouped;
}

}  // namespace sinkhole
