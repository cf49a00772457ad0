// HalloweenEndgameObstacleGroup.h: the end-of-level props of a seasonal map: the last one opens the
// seasonal victory screen.
#pragma once

#include "gameplay/EndgameObstacleGroup.h"

namespace sinkhole {

class HalloweenEndgameObstacleGroup final : public EndgameObstacleGroup {
protected:
    void ShowLevelEnd(GameplayContext& context) override;
};

}  // namespace sinkhole
