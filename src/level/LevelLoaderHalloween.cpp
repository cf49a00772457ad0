// LevelLoaderHalloween.cpp: building the seasonal main map and its preview.
#include "level/LevelLoaderHalloween.h"

#include "base/config/ConfigManager.h"
#include "game/RuntimeData.h"
#include "gameplay/MapController.h"
#include "level/HalloweenMapController.h"
#include "platform/log/Log.h"
#include "platform/runtime/GameObject.h"

namespace sinkhole {

// Reuses the base loader's map pair, teardown and hole reset, but picks seasonal templates and a
// seasonal flow component. BuildMap reaches this override by virtual call, so the main map and the
// preview both get a HalloweenMapController.
MapFlow& LevelLoaderHalloween::AddFlow(MapController& map) {
    return map.Object().AddComponent<HalloweenMapController>(context_, map);
}

void LevelLoaderHalloween::LoadNextLevelPlatform(int levelToLoad, bool firstTimeLoad) {
    DestroyMaps();
    const MapConfig& maps = context_.config->Map;
    const int level = levelToLoad == -1 ? RuntimeLevel() : levelToLoad;
    MapFlow& main = BuildMap(maps.GetHalloweenMapTemplateForLevel(level));
    main_ = Ref<MapFlow>(&main);
    main.SpawnAsMainMap(level, firstTimeLoad);
    // There is no even-level case here: level 4 previews the seasonal map of 5, just as 5 previews
    // that of 6.
    MapFlow& preview = BuildMap(maps.GetHalloweenMapTemplateForLevel(level + 1));
    preview_ = Ref<MapFlow>(&preview);
    preview.SpawnAsPreviewMap(main, level + 1);
    // Last, because it readies the props of both maps.
    ResetHole();
    log::Info("level", "seasonal level ", level, " on ", main.Object().Name(), ", preview ",
              preview.Object().Name());
}

void LevelLoaderHalloween::LoadBonusLevelPlatform() {
    log::Info("level", "the seasonal mode has no bonus levels: the next seasonal level loads");
    LoadNextLevelPlatform();
}

}  // namespace sinkhole
