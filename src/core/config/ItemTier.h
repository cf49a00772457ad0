// ItemTier.h: the three size tiers of props.
#pragma once

namespace sinkhole {

// A tier-one prop takes 1 unit of the holder and 1 share of progress, tier two 2, tier three 3.
enum class ItemTier { TIER1 = 0, TIER2 = 1, TIER3 = 2 };

}  // namespace sinkhole
