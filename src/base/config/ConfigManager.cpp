// ConfigManager.cpp: reads each configuration file and runs its checks.
#include "base/config/ConfigManager.h"

#include "base/config/ConfigError.h"
#include "base/config/JsonFields.h"

namespace sinkhole {

namespace {

// Forward slashes on every platform keep file names in error messages the same everywhere.
std::string Display(const std::filesystem::path& path) {
    return path.generic_string();
}

// Every configuration file lies in the data folder, the parent of its config folder.
std::filesystem::path DataFolderOf(const std::filesystem::path& configFile) {
    // For <data>/config/game.json the first parent is <data>/config and the second is <data>. A
    // file placed one folder deeper would get the wrong root.
    return configFile.parent_path().parent_path();
}

// Reads without validating; the caller runs the asset's own checks afterwards. The parsed JSON
// lives only for this call, so ReadFields has to copy whatever the asset keeps.
template <typename Asset>
void ReadAsset(Asset& asset, const std::filesystem::path& path) {
    const std::string name = Display(path);
    const nlohmann::json root = JsonFields::ReadFile(path, name, DataFolderOf(path));
    asset.ReadFields(JsonFields(name, root));
}

void ReadRaw(RawConfig& asset, const std::filesystem::path& path) {
    asset.sourceFile = Display(path);
    asset.data = JsonFields::ReadFile(path, asset.sourceFile, DataFolderOf(path));
    // The empty pointer names the document as a whole. Code that later reads the raw data can
    // count on an object at the top.
    if (!asset.data.is_object()) throw ConfigError(asset.sourceFile, "", "must be a JSON object");
}

}  // namespace

// Validate comes last because it checks the price curves from the first file together with the
// level list from the second.
void ConfigManager::LoadGameConfig(GameConfig& config, const std::filesystem::path& economyFile,
                                   const std::filesystem::path& levelListFile) {
    ReadAsset(config, economyFile);
    const std::string listName = Display(levelListFile);
    const nlohmann::json list = JsonFields::ReadFile(levelListFile, listName, DataFolderOf(levelListFile));
    config.ReadLevelList(JsonFields(listName, list));
    config.Validate();
}

std::filesystem::path ConfigManager::EconomyFile(const std::filesystem::path& dataDir, bool halloween) {
    return dataDir / kConfigFolder / (halloween ? "halloween_game.json" : "game.json");
}

std::filesystem::path ConfigManager::LevelListFile(const std::filesystem::path& dataDir, bool halloween) {
    return dataDir / kConfigFolder / (halloween ? "halloween_levels.json" : "game_levels.json");
}

// The files are read in a fixed order and the first error ends the load, so with two broken files
// the earlier one is reported. The manager is a local until the end, so a caller does not receive
// a half-loaded one. main calls this before it starts either driver.
ConfigManager ConfigManager::Load(const std::filesystem::path& dataDir) {
    const std::filesystem::path folder = dataDir / kConfigFolder;
    ConfigManager manager;
    LoadGameConfig(manager.Game, EconomyFile(dataDir, false), LevelListFile(dataDir, false));
    LoadGameConfig(manager.HalloweenGame, EconomyFile(dataDir, true), LevelListFile(dataDir, true));
    ReadAsset(manager.Player, folder / "player.json");
    manager.Player.Validate();
    ReadAsset(manager.Map, folder / "map.json");
    manager.Map.Validate();
    ReadAsset(manager.Obstacle, folder / "obstacle.json");
    manager.Obstacle.Validate(Display(dataDir / kPropFolder));
    ReadAsset(manager.UI, folder / "ui.json");
    ReadAsset(manager.Audio, folder / "audio.json");
    manager.Audio.Validate(dataDir / kSoundFolder);
    ReadAsset(manager.Buff, folder / "buff.json");
    manager.Buff.Validate();
    ReadRaw(manager.IAP, folder / "iap.json");
    // Works on the raw document, so it has to follow ReadRaw.
    manager.IAP.ReadProducts();
    return manager;
}

}  // namespace sinkhole
