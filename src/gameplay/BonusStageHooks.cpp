// BonusStageHooks.cpp: finding the hooks in a world.
#include "gameplay/BonusStageHooks.h"

#include "platform/runtime/World.h"

namespace sinkhole {

BonusStageHooks* BonusStageHooks::Of(World& world) {
    return world.GetService<BonusStageHooks>();
}

}  // namespace sinkhole
