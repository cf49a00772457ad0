// CoinShares.h: how a coin storm splits its money between the coins that fly into the counter.
#pragma once

#include <cmath>

namespace sinkhole {

inline constexpr int kStormCoins = 12;

// What one coin of a storm credits on arrival: a twelfth of the amount when that is 1000 or more (from
// 12 000 up); below that the whole part of the amount divided by 12 in whole numbers, so 11 999 credits
// 999 a coin, 100 credits 8 and 5 nothing.
inline double StormCoinShare(double money) {
    if (!std::isfinite(money)) return 0.0;
    if (money / kStormCoins >= 1000.0) return money / kStormCoins;
    const long long whole = static_cast<long long>(std::trunc(money));
    return static_cast<double>(whole / kStormCoins);
}

}  // namespace sinkhole
