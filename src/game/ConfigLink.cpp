// ConfigLink.cpp: loads the configuration and hands out the values the managers need.
#include "game/ConfigLink.h"

#include "base/config/ConfigError.h"
#include "base/config/ConfigManager.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"

namespace sinkhole {

// Loads the configuration and passes it on, as a few copied timings or as a world service. Only a
// ConfigError becomes null, so callers must check the pointer before they dereference it for the
// other two functions.
std::shared_ptr<const ConfigManager> LoadGameConfig(const std::filesystem::path& assetsDir) {
    try {
        return std::make_shared<const ConfigManager>(ConfigManager::Load(assetsDir));
    } catch (const ConfigError& error) {
        log::Error("config", error.what(), "; the game runs on built-in defaults");
        return nullptr;
    }
}

GameTimings TimingsOf(const ConfigManager& config) {
    GameTimings timings;
    timings.interAdsInterval = config.Game.interAdsInterval;
    timings.maxOfflineRemindMinute = config.Game.MaxOfflineRemindMinute;
    return timings;
}

void OfferConfig(World& world, const ConfigManager& config) {
    // The world receives a raw pointer, so the caller must keep the configuration alive while it
    // is in use. The object may have been created const, so nobody may write through this pointer.
    world.SetService<ConfigManager>(const_cast<ConfigManager*>(&config));
}

}  // namespace sinkhole
