// HalloweenObstacleBehavior.cpp: the seasonal prop's price.
#include "gameplay/HalloweenObstacleBehavior.h"

#include "base/config/GameConfig.h"
#include "gameplay/GameplayContext.h"

namespace sinkhole {

// Prices the prop by its tier and the saved user level (1 without a callback), from the seasonal
// economy or, when there is none, the normal one. Without a context or any economy the price stays
// as it was.
void HalloweenObstacleBehavior::SetObstacleValue() {
    GameplayContext* context = Context();
    if (context == nullptr) return;
    const GameConfig* economy = context->halloweenGame != nullptr ? context->halloweenGame : context->game;
    if (economy == nullptr) return;
    const int level = context->savedLevel ? context->savedLevel() : 1;
    price_ = economy->GetObstaclePrice(level, itemTier);
}

}  // namespace sinkhole
