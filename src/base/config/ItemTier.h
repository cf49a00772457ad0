// ItemTier.h: the prop tiers the configuration prices, which are the saved records' tiers.
#pragma once

// A tier-one prop takes 1 unit of the holder and 1 share of progress, tier two 2, tier three 3.
#include "base/data/ItemTier.h"
