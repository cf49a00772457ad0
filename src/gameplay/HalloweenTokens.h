// HalloweenTokens.h: the event tokens a swallowed seasonal prop may drop, and their counts.
#pragma once

#include <array>
#include <optional>

#include "base/data/HalloweenTokenType.h"
#include "platform/reactive/ObservableValue.h"

namespace sinkhole {

class Random;
class RuntimeData;

inline constexpr float kTokenDropChance = 0.08f;  // a draw below this drops a token
inline constexpr float kRandomTokenChance = 0.4f;  // a second draw at most this picks any kind
inline constexpr int kTokensFilled = 40;  // kinds below this count are filled first, in order

// The token a swallowed seasonal prop drops, if any: two draws from `random` when it drops, one when not.
std::optional<HalloweenTokenType> DrawTokenDrop(Random& random, const std::array<int, 4>& counts);
ObservableValue<int>& TokenCount(RuntimeData& runtime, HalloweenTokenType type);
std::array<int, 4> TokenCounts(RuntimeData& runtime);

}  // namespace sinkhole
