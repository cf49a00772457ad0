// EndgameObstacleGroup.cpp: counting the end-of-level props down and ending the level on the last one.
#include "gameplay/EndgameObstacleGroup.h"

#include "gameplay/GameplayContext.h"
#include "gameplay/IPlayerHole.h"
#include "platform/log/Log.h"
#include "platform/runtime/GameObject.h"

namespace sinkhole {

void EndgameObstacleGroup::OnCreate() {
    obstacleCount = static_cast<int>(GetTransform().ChildCount());
}

void EndgameObstacleGroup::ObstacleCollected() {
    --obstacleCount;
    if (obstacleCount > 0 || ended_) return;
    ended_ = true;
    log::Info("level", "the last end-of-level prop fell in");
    GameplayContext* context = GameplayContext::Of(GetWorld());
    if (context == nullptr) return;
    if (context->hole != nullptr) context->hole->CleanupForNewMapTransition();
    if (context->showLevelEnd) context->showLevelEnd(isBonusLevel);
}

}  // namespace sinkhole
