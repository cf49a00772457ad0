// HalloweenMapController.cpp: the seasonal map's props, preview, end-of-level props and snapshot.
#include "level/HalloweenMapController.h"

#include "base/config/ConfigManager.h"
#include "base/data/TemporalData.h"
#include "gameplay/HalloweenObstacleBehavior.h"
#include "gameplay/MapController.h"
#include "level/map/MapBuilder.h"
#include "level/map/PropFactory.h"
#include "platform/core/Require.h"

namespace sinkhole {

// Supplies the seasonal layouts, prop list, economy and snapshot to the shared steps of MapFlow,
// which do the placing. SaveObstacleData writes the standing props into the snapshot, and a later
// first load reads them back here while the level is unfinished. Both need the seasonal snapshot
// and insist on it through Require.
void HalloweenMapController::SpawnAsMainMap(int level, bool firstTimeLoad) {
    ResetPose();
    const LevelContext& context = Context();
    const TemporalHalloweenData& snapshot =
        Require(context.halloweenTemporal, "HalloweenMapController", "the seasonal snapshot");
    // Both conditions must hold: a finished level starts from its layout, and so does any load
    // after the first.
    const bool restore = !snapshot.loadCompleteNewLevel && firstTimeLoad;
    // A snapshot that holds no props is passed on as a null pointer.
    SpawnMainProps(level, restore, snapshot.obstaclesData ? &*snapshot.obstaclesData : nullptr,
                   context.config->Map.GetHalloweenMapObstacleTemplateForLevel(level),
                   context.config->Obstacle.halloweenObstacleTemplates, PropFactory::kHalloweenPrefix,
                   "TemporalHalloweenData");
}

// The props are laid out first, then the map is placed relative to the previous one.
void HalloweenMapController::SpawnAsPreviewMap(const MapFlow& previous, int layoutLevel) {
    const LevelContext& context = Context();
    context.builder->SpawnLayout(Map(), context.config->Map.GetHalloweenMapObstacleTemplateForLevel(layoutLevel));
    PlaceBeyond(previous, context.config->HalloweenGame);
}

GameObject* HalloweenMapController::InstantiateObstacleForProgressNextLevel() {
    return InstantiateEndgame(Context().config->HalloweenGame.endgameObstacles);
}

void HalloweenMapController::SaveObstacleData(const std::vector<const GameObject*>& leaveOut) {
    TemporalHalloweenData& snapshot =
        Require(Context().halloweenTemporal, "HalloweenMapController", "the seasonal snapshot");
    // The new list replaces the old one whole. The cast gives null for a prop of another kind,
    // which keeps it out of the snapshot.
    snapshot.obstaclesData = StandingPropData(leaveOut, [](const ObstacleBehavior& prop) {
        return dynamic_cast<const HalloweenObstacleBehavior*>(&prop) != nullptr;
    });
}

}  // namespace sinkhole
