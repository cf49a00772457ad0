// LevelLoader.cpp: building, placing and replacing the main and preview maps, and the hole's move.
#include "level/LevelLoader.h"

#include "base/config/ConfigManager.h"
#include "game/RuntimeData.h"
#include "gameplay/MapController.h"
#include "level/BonusLevelMapController.h"
#include "level/ILevelHole.h"
#include "level/MapFlow.h"
#include "level/map/MapBuilder.h"
#include "platform/log/Log.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"

namespace sinkhole {

// Keeps two maps alive at a time, the one in play and the one beyond its exit, and rebuilds the
// pair for each load. A load destroys the old maps, builds and spawns the main one, then the
// preview, which is spawned against the main map, and last readies the hole through ResetHole.
// TransitionToNewMap only walks the hole across; the completion callback is what starts the next
// load. `main_` and `preview_` carry the pair between these steps.
ILevelHole* LevelLoader::SpawnHole(World& world, const std::string& playerTemplate) {
    const auto source = world.Templates().Find(playerTemplate);
    if (source == nullptr) {
        log::Warn("level", "no hole template '", playerTemplate, "'");
        return nullptr;
    }
    GameObject& made = world.Instantiate(*source);
    // The first component that is an ILevelHole wins. It can only be looked for on a live object,
    // which is why the template is instantiated before the check and destroyed again below when
    // nothing matches.
    for (const auto& component : made.Components())
        if (auto* hole = dynamic_cast<ILevelHole*>(component.get())) return hole;
    log::Warn("level", "hole template '", playerTemplate, "' has no hole component");
    world.Destroy(made);
    return nullptr;
}

int LevelLoader::RuntimeLevel() const {
    return context_.runtime->Level.Value();
}

MapFlow& LevelLoader::BuildMap(const std::string& mapTemplate, bool bonusMap) {
    MapController& map = context_.builder->BuildMap(mapTemplate);
    // Bonus maps bypass AddFlow, so a subclass that overrides it changes the flow of normal maps
    // only.
    if (bonusMap) return map.Object().AddComponent<BonusLevelMapController>(context_, map);
    return AddFlow(map);
}

MapFlow& LevelLoader::AddFlow(MapController& map) {
    return map.Object().AddComponent<MapFlow>(context_, map);
}

void LevelLoader::DestroyMaps() {
    World& world = GetWorld();
    if (MapFlow* main = main_.Get()) world.Destroy(main->Object());
    if (MapFlow* preview = preview_.Get()) world.Destroy(preview->Object());
    // Cleared so that MainMap() and PreviewMap() give null until the next pair is assigned.
    main_ = nullptr;
    preview_ = nullptr;
}

// Call it once both maps have spawned their content, since props that are not there yet would miss
// PrepareCollectibles. Without a hole or a main map it does nothing, and without a start point the
// hole stays where it is.
void LevelLoader::ResetHole() {
    MapFlow* main = main_.Get();
    if (hole_ == nullptr || main == nullptr) return;
    hole_->PrepareCollectibles(main->Object());
    if (MapFlow* preview = preview_.Get()) hole_->PrepareCollectibles(preview->Object());
    if (Transform* start = main->Map().levelTransitionStartPoint) hole_->ResetForNewMap(*start);
}

void LevelLoader::FirstTimeLoad() {
    LoadNextLevelPlatform(-1, true);
    // Comes after the load, so control ends up off whatever ResetForNewMap did to the hole.
    if (hole_ != nullptr) hole_->SetControllable(false);
}

void LevelLoader::LoadNextLevelPlatform(int levelToLoad, bool firstTimeLoad) {
    DestroyMaps();
    const MapConfig& maps = context_.config->Map;
    const int level = levelToLoad == -1 ? RuntimeLevel() : levelToLoad;
    MapFlow& main = BuildMap(maps.GetMapTemplateForLevel(level));
    main_ = Ref<MapFlow>(&main);
    main.SpawnAsMainMap(level, firstTimeLoad);
    // The runtime level decides the kind of preview. With bonus levels on, runtime level 4
    // previews the bonus map of 4, while 5 previews the normal map of 6; with them off, 4 previews
    // the normal map of 5.
    const bool bonusNext = RuntimeLevel() % 2 == 0 && bonusLevelsPlayable;
    if (bonusNext) {
        MapFlow& preview = BuildMap(maps.GetBonusMapTemplateForLevel(RuntimeLevel()), true);
        preview_ = Ref<MapFlow>(&preview);
        preview.SpawnAsPreviewBonusMap(main);
    } else {
        MapFlow& preview = BuildMap(maps.GetMapTemplateForLevel(level + 1));
        preview_ = Ref<MapFlow>(&preview);
        preview.SpawnAsPreviewMap(main, level + 1);
    }
    ResetHole();
    log::Info("level", "level ", level, " on ", main.Object().Name(), ", preview ",
              preview_->Object().Name());
}

void LevelLoader::LoadBonusLevelPlatform() {
    DestroyMaps();
    const MapConfig& maps = context_.config->Map;
    const int level = RuntimeLevel();
    // The runtime level stays as it is during a bonus level: at 4 the main map is the bonus map of
    // 4 and the preview is normal level 5. LevelManager raises the level when it leaves the bonus
    // map.
    MapFlow& main = BuildMap(maps.GetBonusMapTemplateForLevel(level), true);
    main_ = Ref<MapFlow>(&main);
    main.SpawnAsMainBonusMap();
    MapFlow& preview = BuildMap(maps.GetMapTemplateForLevel(level + 1));
    preview_ = Ref<MapFlow>(&preview);
    preview.SpawnAsPreviewMap(main, level + 1);
    ResetHole();
    log::Info("level", "bonus level after level ", level, " on ", main.Object().Name());
}

void LevelLoader::TransitionToNewMap(std::function<void()> onComplete, std::function<void()> buildBridge) {
    MapFlow* main = main_.Get();
    MapFlow* preview = preview_.Get();
    Transform* from = main != nullptr ? main->Map().levelTransitionEndPoint : nullptr;
    Transform* to = preview != nullptr ? preview->Map().levelTransitionStartPoint : nullptr;
    if (hole_ == nullptr || from == nullptr || to == nullptr) {
        log::Warn("level", "no hole or transition points: the next level loads at once");
        // Runs before this method returns, and `buildBridge` is dropped because there is no walk
        // to bridge.
        if (onComplete) onComplete();
        return;
    }
    // Both points belong to the current maps, and the completion LevelManager passes in destroys
    // those maps, so neither may be used once it has run.
    hole_->MoveToNewMap(*from, *to, std::move(buildBridge), std::move(onComplete));
}

}  // namespace sinkhole
