// HalloweenEndgameObstacleGroup.cpp: the seasonal level's end.
#include "gameplay/HalloweenEndgameObstacleGroup.h"

#include "gameplay/GameplayContext.h"

namespace sinkhole {

// Opens the seasonal victory screen at the level's end; a bonus level, or a context without that
// callback, goes to the base group's screen instead.
void HalloweenEndgameObstacleGroup::ShowLevelEnd(GameplayContext& context) {
    if (!isBonusLevel && context.showHalloweenLevelEnd) {
        context.showHalloweenLevelEnd();
        return;
    }
    EndgameObstacleGroup::ShowLevelEnd(context);
}

}  // namespace sinkhole
