// GameplayContext.cpp: finding the gameplay context of a world.
#include "gameplay/GameplayContext.h"

#include "platform/runtime/World.h"

namespace sinkhole {

GameplayContext* GameplayContext::Of(World& world) {
    return world.GetService<GameplayContext>();
}

}  // namespace sinkhole
