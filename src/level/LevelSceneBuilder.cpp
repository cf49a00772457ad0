// LevelSceneBuilder.cpp: wiring the level flow, normal or seasonal, into a scene.
#include "level/LevelSceneBuilder.h"

#include "base/config/ConfigManager.h"
#include "game/GameManager.h"
#include "level/LevelLoader.h"
#include "level/LevelLoaderHalloween.h"
#include "level/LevelManager.h"
#include "level/LevelManagerHalloween.h"
#include "level/map/ContentCheck.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"

namespace sinkhole {

namespace {

// The one wiring of both modes: the seasonal scene takes its own maps, snapshot, loader and manager.
LevelSceneParts BuildScene(World& world, GameManager& game, const ConfigManager& config,
                           const std::filesystem::path& dataDir, ILevelHole* hole, ILevelFlowServices* services,
                           bool halloween) {
    // MapController stands for the whole set of map components: once it is registered, a second
    // scene in the same world skips the registration.
    if (world.Registry().Find("MapController") == nullptr) RegisterMapComponents(world.Registry());
    GameObject& object = world.CreateObject(halloween ? "LevelManagerHalloween" : "LevelManager");
    LevelSceneParts parts;
    // Added before the loader and the manager because both work with its builder through the
    // context, and its services are the fallback for the flow.
    parts.root = &object.AddComponent<LevelSceneRoot>(world);
    const std::string& firstMap =
        halloween ? config.Map.GetHalloweenMapTemplateForLevel(1) : config.Map.GetMapTemplateForLevel(1);
    // The template of level 1 tells whether the content is already in the world. If it is found,
    // both the loading and the content check are skipped, so a second scene in the same world
    // reuses the templates.
    if (world.Templates().Find(firstMap) == nullptr) {
        parts.root->builder.LoadContent(config.Obstacle, dataDir);
        CheckLevelContent(world.Templates(), config);
    }
    // The hole has to be settled before the loader, whose constructor takes it. A given hole is
    // used as it is and nothing is spawned.
    parts.hole = hole != nullptr ? hole : LevelLoader::SpawnHole(world, config.Player.playerTemplate);
    const LevelContext context = halloween ? LevelContext::FromGameHalloween(game, config, parts.root->builder)
                                           : LevelContext::FromGame(game, config, parts.root->builder);
    parts.loader = halloween ? &object.AddComponent<LevelLoaderHalloween>(context, parts.hole)
                             : &object.AddComponent<LevelLoader>(context, parts.hole);
    LevelManager::Setup setup;
    setup.context = context;
    setup.loader = parts.loader;
    setup.services = services != nullptr ? services : &parts.root->services;
    // Both callbacks capture `game` by reference, so the GameManager must outlive the manager that
    // holds them.
    setup.saveAll = [&game] { return game.SaveData(); };
    setup.now = [&game] { return game.Now(); };
    setup.game = &game;
    // Only the chosen branch runs, so `setup` is moved once; it must not be read after this.
    parts.manager = halloween ? &object.AddComponent<LevelManagerHalloween>(std::move(setup))
                              : &object.AddComponent<LevelManager>(std::move(setup));
    return parts;
}

}  // namespace

LevelSceneParts BuildLevelScene(World& world, GameManager& game, const ConfigManager& config,
                                const std::filesystem::path& dataDir, ILevelHole* hole,
                                ILevelFlowServices* services) {
    return BuildScene(world, game, config, dataDir, hole, services, false);
}

LevelSceneParts BuildHalloweenLevelScene(World& world, GameManager& game, const ConfigManager& config,
                                         const std::filesystem::path& dataDir, ILevelHole* hole,
                                         ILevelFlowServices* services) {
    return BuildScene(world, game, config, dataDir, hole, services, true);
}

}  // namespace sinkhole
