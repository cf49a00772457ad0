// ItemTier.h: the three size tiers of a prop and their saved names.
#pragma once

#include <optional>
#include <string_view>

namespace sinkhole {

enum class ItemTier : int { TIER1 = 0, TIER2 = 1, TIER3 = 2 };

// "TIER1", "TIER2", "TIER3".
std::string_view ItemTierName(ItemTier tier);
// Reads a name (any letter case) or its number as text ("1"). Nothing for anything else.
std::optional<ItemTier> ItemTierFromName(std::string_view text);
std::optional<ItemTier> ItemTierFromValue(long long value);

}  // namespace sinkhole
