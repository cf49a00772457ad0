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
struct TemporalHalloweenData;
struct UserData;
class GameManager;

// Everything is owned elsewhere and outlives the level flow. `runtime` is shared because the game
// manager replaces its runtime data on a mode switch while components may still hold the old one.
struct LevelContext {
    World* world = nullptr;
    const ConfigManager* config = nullptr;
    MapBuilder* builder = nullptr;
    std::shared_ptr<RuntimeData> runtime;
    // The snapshot the flow saves into: the normal mode's, or in the seasonal scene the seasonal one (and
    // then no normal one, so nothing of the seasonal mode can reach the normal snapshot).
    TemporalData* temporal = nullptr;
    TemporalHalloweenData* halloweenTemporal = nullptr;
    UserData* user = nullptr;

    // The context of the running game: its manager's data and runtime data, with the normal snapshot.
    static LevelContext FromGame(GameManager& game, const ConfigManager& config, MapBuilder& builder);
    // The same with the seasonal snapshot instead.
    static LevelContext FromGameHalloween(GameManager& game, const ConfigManager& config, MapBuilder& builder);
};

}  // namespace sinkhole
