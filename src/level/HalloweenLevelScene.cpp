// HalloweenLevelScene.cpp: wiring the seasonal level flow into a scene.
#include "level/HalloweenLevelScene.h"

#include "base/config/ConfigManager.h"
#include "game/GameManager.h"
#include "level/LevelLoaderHalloween.h"
#include "level/LevelManagerHalloween.h"
#include "level/map/ContentCheck.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"

namespace sinkhole {

// Assembles the seasonal level objects on one new game object, in the order of their needs:
// component types, root, content, hole, loader, manager. The loader receives the hole, and the
// manager's setup receives the loader, so neither pair can be swapped. The returned parts are
// pointers to what was built, or to the hole that was passed in.
LevelSceneParts BuildHalloweenLevelScene(World& world, GameManager& game, const ConfigManager& config,
                                         const std::filesystem::path& dataDir, ILevelHole* hole,
                                         ILevelFlowServices* services) {
    // One known component name stands for the whole set, so a world that already has it is not
    // registered twice.
    if (world.Registry().Find("MapController") == nullptr) RegisterMapComponents(world.Registry());
    GameObject& object = world.CreateObject("LevelManagerHalloween");
    LevelSceneParts parts;
    parts.root = &object.AddComponent<LevelSceneRoot>(world);
    // The level 1 map template serves as the sign that content is loaded; a world that has it
    // skips both loading and checking.
    if (world.Templates().Find(config.Map.GetHalloweenMapTemplateForLevel(1)) == nullptr) {
        parts.root->builder.LoadContent(config.Obstacle, dataDir);
        CheckLevelContent(world.Templates(), config);
    }
    parts.hole = hole != nullptr ? hole : LevelLoader::SpawnHole(world, config.Player.playerTemplate);
    const LevelContext context = LevelContext::FromGameHalloween(game, config, parts.root->builder);
    parts.loader = &object.AddComponent<LevelLoaderHalloween>(context, parts.hole);
    LevelManager::Setup setup;
    setup.context = context;
    setup.loader = parts.loader;
    // Without services from the caller, the root's own member is used, so the pointer stays good
    // as long as the root does.
    setup.services = services != nullptr ? services : &parts.root->services;
    // The callbacks hold the game by reference, so it has to outlive the manager.
    setup.saveAll = [&game] { return game.SaveData(); };
    setup.now = [&game] { return game.Now(); };
    setup.game = &game;
    parts.manager = &object.AddComponent<LevelManagerHalloween>(std::move(setup));
    return parts;
}

}  // namespace sinkhole
