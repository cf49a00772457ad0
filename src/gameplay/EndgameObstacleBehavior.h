// EndgameObstacleBehavior.h: one prop of the end-of-level group at a map's exit.
#pragma once

#include "gameplay/CollectibleBehavior.h"

namespace sinkhole {

// Reporting to its group when swallowed comes with the collectibles work.
class EndgameObstacleBehavior : public CollectibleBehavior {};

}  // namespace sinkhole
