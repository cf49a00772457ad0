// CloudServicesManager.cpp: the cloud services start through the world's service.
#include "game/CloudServicesManager.h"

#include "game/GameContext.h"
#include "platform/runtime/World.h"
#include "services/ServiceInterfaces.h"

namespace sinkhole {

void CloudServicesManager::Initialize() {
    const GameContext* context = GetWorld().GetService<GameContext>();
    if (context != nullptr && context->cloud != nullptr) context->cloud->Initialize(environment);
}

}  // namespace sinkhole
