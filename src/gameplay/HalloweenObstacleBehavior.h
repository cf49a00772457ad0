// HalloweenObstacleBehavior.h: a prop of the seasonal maps, priced by the seasonal economy.
#pragma once

#include "gameplay/ObstacleBehavior.h"

namespace sinkhole {

// Its `itemIndex` is an index of the seasonal prop list, so a seasonal level saves and restores its
// props through that list. Swallowed, it may drop an event token (the holder draws it).
class HalloweenObstacleBehavior final : public ObstacleBehavior {
public:
    void SetObstacleValue() override;
};

}  // namespace sinkhole
