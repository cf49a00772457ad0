// ConfigLink.h: the few configuration values the managers read, and loading the configuration for the app.
#pragma once

#include <filesystem>
#include <memory>

namespace sinkhole {

class ConfigManager;
class World;

// Read from the game configuration once it is loaded; these are its defaults.
struct GameTimings {
    int interAdsInterval = 30;  // seconds between interstitials
    int maxOfflineRemindMinute = 720;  // the come-back reminder fires this many minutes (plus 30) later
};

// Loads <data>/config; a problem is logged and gives null (the game then runs on the defaults).
std::shared_ptr<const ConfigManager> LoadGameConfig(const std::filesystem::path& assetsDir);
GameTimings TimingsOf(const ConfigManager& config);
// Offers the configuration to the world's components (World::SetService<ConfigManager>).
void OfferConfig(World& world, const ConfigManager& config);

}  // namespace sinkhole
