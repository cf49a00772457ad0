// Yielders.cpp: rounding a wait's duration to hundredths, halves to even.
#include "platform/time/Yielders.h"

#include <cmath>

namespace sinkhole {

WaitSeconds Yielders::Get(double seconds) {
    // The duration arrives as a single-precision value; round it as one, in hundredths.
    const double hundredths = static_cast<double>(static_cast<float>(seconds)) * 100.0;
    double whole = std::floor(hundredths);
    const double fraction = hundredths - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return WaitSeconds{whole / 100.0};
}

}  // namespace sinkhole
