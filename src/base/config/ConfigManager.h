// ConfigManager.h: loads and checks every configuration asset of data/config and holds them for the game.
#pragma once

#include <filesystem>
#include <string>

#include "base/config/AudioConfig.h"
#include "base/config/BuffConfig.h"
#include "base/config/GameConfig.h"
#include "base/config/IapConfig.h"
#include "base/config/MapConfig.h"
#include "base/config/ObstacleConfig.h"
#include "base/config/PlayerConfig.h"
#include "base/config/RawConfig.h"
#include "base/config/UiConfig.h"

namespace sinkhole {

// The files, all JSON, in <data>/config:
//   game.json, game_levels.json                    Game (economy fields; the level list)
//   halloween_game.json, halloween_levels.json     HalloweenGame
//   player.json, map.json, obstacle.json, ui.json  Player, Map, Obstacle, UI
//   audio.json                                     Audio (the sound table)
//   buff.json                                      Buff (drop points and pick-up templates)
//   iap.json                                       IAP (products)
// Prop templates named in obstacle.json must exist as <data>/props/<name>.json, and the sounds named in
// audio.json in <data>/sounds.
// The game registers the loaded manager as a world service (World::SetService) so components find it.
class ConfigManager {
public:
    // Loads and validates everything; the first problem throws ConfigError (file, JSON pointer, what).
    static ConfigManager Load(const std::filesystem::path& dataDir);

    static constexpr const char* kConfigFolder = "config";
    static constexpr const char* kPropFolder = "props";
    static constexpr const char* kSoundFolder = "sounds";

    GameConfig Game;
    HalloweenGameConfig HalloweenGame;
    AudioConfig Audio;
    PlayerConfig Player;
    MapConfig Map;
    BuffConfig Buff;
    ObstacleConfig Obstacle;
    UiConfig UI;
    IapConfig IAP;

    // <data>/config/game.json or halloween_game.json, and the matching level list file.
    static std::filesystem::path EconomyFile(const std::filesystem::path& dataDir, bool halloween);
    static std::filesystem::path LevelListFile(const std::filesystem::path& dataDir, bool halloween);

    // Reads one economy asset from its two files (the tuning command uses this alone).
    static void LoadGameConfig(GameConfig& config, const std::filesystem::path& economyFile,
                               const std::filesystem::path& levelListFile);
};

}  // namespace sinkhole
