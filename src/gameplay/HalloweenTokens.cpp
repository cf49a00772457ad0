// HalloweenTokens.cpp: drawing a token drop and reaching the four counts.
#include "gameplay/HalloweenTokens.h"

#include "game/RuntimeData.h"
#include "platform/time/Random.h"

namespace sinkhole {

// Draws whether a swallowed seasonal prop drops a token and of which kind, and links each kind to
// its count in RuntimeData. After a successful drop draw, a second draw above kRandomTokenChance
// picks the first kind still below kTokensFilled: counts of 40, 12, 0 and 0 give the kind with
// value 1.
std::optional<HalloweenTokenType> DrawTokenDrop(Random& random, const std::array<int, 4>& counts) {
    if (!(random.Value() < kTokenDropChance)) return std::nullopt;
    const bool anyKind = random.Value() <= kRandomTokenChance;
    if (!anyKind) {
        for (int kind = 0; kind < 4; ++kind) {
            if (counts[static_cast<std::size_t>(kind)] < kTokensFilled) return static_cast<HalloweenTokenType>(kind);
        }
    }
    // Reached by the any-kind draw, and also when each of the four kinds is already filled.
    return static_cast<HalloweenTokenType>(random.Range(0, 4));
}

ObservableValue<int>& TokenCount(RuntimeData& runtime, HalloweenTokenType type) {
    switch (type) {
        case HalloweenTokenType::Type2:
            return runtime.SecondTokenCount;
        case HalloweenTokenType::Type3:
            return runtime.ThirdTokenCount;
        case HalloweenTokenType::Type4:
            return runtime.ForthTokenCount;
        // Type1 and any value outside the four share the first count, so there is always a
        // reference to return.
        default:
            return runtime.FirstTokenCount;
    }
}

std::array<int, 4> TokenCounts(RuntimeData& runtime) {
    // The order matters: DrawTokenDrop casts a position in this array to a token kind.
    return {runtime.FirstTokenCount.Value(), runtime.SecondTokenCount.Value(), runtime.ThirdTokenCount.Value(),
            runtime.ForthTokenCount.Value()};
}

}  // namespace sinkhole
