// LevelContext.h: what the level flow works with: the world, configuration, map building, saved and live
// data.
#pragma once

#include <memory>

namespace sinkhole {

class World;
class ConfigManager;
class MapBuilder;
class RuntimeData;
struct TemporalData;
struct UserData;
class GameManager;

// Everything is owned elsewhere and outlives the level flow. `runtime` is shared because the game
// manager replaces its runtime data on a mode switch while components may still hold the old one.
struct LevelContext {
    World* world = nullptr;
    const ConfigManager* config = nullptr;
    MapBuilder* builder = nullptr;
    std::shared_ptr<RuntimeData> runtime;
    TemporalData* temporal = nullptr;
    UserData* user = nullptr;

    // The context of the running game: its manager's data and runtime data.
    static LevelContext FromGame(GameManager& game, const ConfigManager& config, MapBuilder& builder);
};

}  // namespace sinkhole
