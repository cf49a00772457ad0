// EndgameObstacleBehavior.h: one prop of the end-of-level group at a map's exit.
#pragma once

#include "gameplay/CollectibleBehavior.h"

namespace sinkhole {

// Swallowed: tells the nearest group among its parents, then loses its physics.
class EndgameObstacleBehavior : public CollectibleBehavior {
protected:
    void OnCollected() override;
};

}  // namespace sinkhole
