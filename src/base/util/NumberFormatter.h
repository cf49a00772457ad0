// NumberFormatter.h: compact money text (1.2K, 3.4M, 5aa) for prices and rewards.
#pragma once

#include <string>

#include "base/util/NumberLocale.h"

namespace sinkhole {

struct NumberFormatter {
    // The code of the first letter of the two-letter units ("aa" follows "T").
    static constexpr char charA = 'a';

    // Values below 1 (and NaN or infinities) give "0". Below 1000: the value rounded to a whole number.
    // Otherwise the value divided by 1000^n (n = the whole part of log base 1000), cut to two decimals,
    // shown with at most one decimal, followed by the unit: K, M, B, T, then aa, ab, ..., az, ba, ...
    static std::string FormatNumber(double value, const NumberLocale& locale = NumberLocale::Current());

    // The unit for 1000^n: "" for 0, K, M, B, T for 1 to 4, two letters from 5 on.
    static std::string Unit(int n);
    // The whole part of log base 1000 of a value of at least 1, exact at every power of 1000.
    static int ThousandsExponent(double value);
};

}  // namespace sinkhole
