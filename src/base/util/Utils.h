// Utils.h: grouped whole numbers for money counters and a uniform pick from a collection.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>

#include "base/util/NumberLocale.h"
#include "platform/time/Random.h"

namespace sinkhole {

struct Utils {
    // Digits grouped by thousands with the locale's group separator, no decimals: 1234567 gives
    // "1,234,567". A double is rounded half away from zero first; NaN and infinities give "0".
    static std::string ToFormatString(std::int64_t value,
                                      const NumberLocale& locale = NumberLocale::Current());
    static std::string ToFormatString(std::int32_t value,
                                      const NumberLocale& locale = NumberLocale::Current());
    static std::string ToFormatString(double value, const NumberLocale& locale = NumberLocale::Current());

    // An element at an index drawn uniformly in [0, count) from the world's random source, in the
    // collection's order. An empty collection is a caller's mistake and throws std::invalid_argument.
    template <typename Collection>
    static auto& GetRandom(Random& random, Collection& items) {
        auto* picked = random.Pick(items);
        if (picked == nullptr) throw std::invalid_argument("Utils::GetRandom: the collection is empty");
        return *picked;
    }
    // A missing (null) collection gives null; an empty one throws as above.
    template <typename Collection>
    static auto GetRandom(Random& random, Collection* items) -> decltype(&GetRandom(random, *items)) {
        if (items == nullptr) return nullptr;
        return &GetRandom(random, *items);
    }
};

}  // namespace sinkhole
