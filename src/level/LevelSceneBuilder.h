// LevelSceneBuilder.h: puts the level flow into a playable scene: map content, the hole, loader and manager.
#pragma once

#include <filesystem>

#include "level/LevelFlowServices.h"
#include "level/map/MapBuilder.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

class ConfigManager;
class GameManager;
class ILevelHole;
class LevelLoader;
class LevelManager;

// Lives on the scene's level manager object and keeps, for the scene's life, what the flow borrows.
class LevelSceneRoot final : public Component {
public:
    explicit LevelSceneRoot(World& world) : builder(world) {}
    MapBuilder builder;
    LevelFlowStandIns services;  // used when the scene's builder hands the flow no services of its own
};

struct LevelSceneParts {
    LevelSceneRoot* root = nullptr;
    LevelLoader* loader = nullptr;
    LevelManager* manager = nullptr;
    ILevelHole* hole = nullptr;
};

// Registers the map components and loads the map content into the world (once per world), makes the
// hole from the player template unless one is given, and adds the loader and the manager, which load
// the saved level on the scene's first frame. The flow calls `services` (null: the root's stand-ins),
// which must live as long as the scene. Throws what loading the content throws.
LevelSceneParts BuildLevelScene(World& world, GameManager& game, const ConfigManager& config,
                                const std::filesystem::path& dataDir, ILevelHole* hole = nullptr,
                                ILevelFlowServices* services = nullptr);
// As BuildLevelScene, with the seasonal maps, loader and manager over the seasonal snapshot.
LevelSceneParts BuildHalloweenLevelScene(World& world, GameManager& game, const ConfigManager& config,
                                         const std::filesystem::path& dataDir, ILevelHole* hole = nullptr,
                                         ILevelFlowServices* services = nullptr);

}  // namespace sinkhole
