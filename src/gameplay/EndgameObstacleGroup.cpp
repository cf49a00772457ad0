// EndgameObstacleGroup.cpp: counting the end-of-level props down and ending the level on the last one.
#include "gameplay/EndgameObstacleGroup.h"

#include "gameplay/EndgameObstacleBehavior.h"
#include "gameplay/GameplayContext.h"
#include "gameplay/IPlayerHole.h"
#include "platform/log/Log.h"
#include "platform/runtime/GameObject.h"

namespace sinkhole {

void EndgameObstacleGroup::OnCreate() {
    // Its props, not whatever else hangs under it (the beacon).
    obstacleCount = 0;
    for (const Transform* child : GetTransform().Children()) {
        if (child->Object().GetComponent<EndgameObstacleBehavior>() != nullptr) ++obstacleCount;
    }
}

void EndgameObstacleGroup::ObstacleCollected() {
    --obstacleCount;
    if (obstacleCount > 0 || ended_) return;
    ended_ = true;
    log::Info("level", "the last end-of-level prop fell in");
    GameplayContext* context = GameplayContext::Of(GetWorld());
    if (context == nullptr) return;
    if (context->hole != nullptr) context->hole->CleanupForNewMapTransition();
    ShowLevelEnd(*context);
}

void EndgameObstacleGroup::ShowLevelEnd(GameplayContext& context) {
    if (context.showLevelEnd) context.showLevelEnd(isBonusLevel);
}

}  // namespace sinkhole
