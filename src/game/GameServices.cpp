// GameServices.cpp: the start of the attribution and cloud services from the game's settings.
#include "game/GameServices.h"

#include "game/CloudServicesManager.h"
#include "game/GameContext.h"
#include "services/ServiceInterfaces.h"

namespace sinkhole {

// Starts attribution first and the cloud services second, once per object: the flag is set before
// either start, so a repeated call returns at once. A service absent from the context is skipped.
void GameServices::Init() {
    if (inited_) return;
    inited_ = true;
    InitAttribution();
    InitCloudServices();
}

void GameServices::InitAttribution() {
    const GameContext* context = GetWorld().GetService<GameContext>();
    if (context == nullptr || context->attribution == nullptr) return;
    AttributionStart start;
    start.devKey = context->keys.AttributionDevKey;
    start.appId = !context->keys.AppId.empty() ? context->keys.AppId : context->gameSetting.appstoreId;
    start.host = context->keys.AttributionHost;
    context->attribution->Start(start);
}

void GameServices::InitCloudServices() {
    // A CloudServicesManager found in the world takes over the start, and the context's cloud
    // service is then not initialized from here; it is used directly only when no such object
    // exists.
    if (CloudServicesManager* cloud = GetWorld().FindObjectOfType<CloudServicesManager>()) {
        cloud->Initialize();
        return;
    }
    const GameContext* context = GetWorld().GetService<GameContext>();
    if (context != nullptr && context->cloud != nullptr) context->cloud->Initialize("production");
}

}  // namespace sinkhole
