// ValueTypes.h: small value pairs used by templates: a random range and a pair of ints.
#pragma once

#include "platform/time/Random.h"

namespace sinkhole {

// A range [min, max] from which GetValue draws uniformly.
struct RandomValue {
    float min = 0.0f;
    float max = 0.0f;

    float GetValue(Random& random) const { return random.Range(min, max); }
};

struct Int2 {
    int x = 0;
    int y = 0;

    constexpr Int2() = default;
    constexpr Int2(int xValue, int yValue) : x(xValue), y(yValue) {}
    friend constexpr bool operator==(const Int2&, const Int2&) = default;
};

}  // namespace sinkhole
