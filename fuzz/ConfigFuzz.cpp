// ConfigFuzz.cpp: libFuzzer target for the economy, level-list and sound-table readers: any text either loads
// into a configuration whose play operations give finite answers and whose sound table is whole and stays in
// the sounds folder, or is refused with a ConfigError; never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "base/config/AudioConfig.h"
#include "base/config/ConfigError.h"
#include "base/config/GameConfig.h"
#include "base/config/JsonFields.h"
#include "platform/log/Log.h"

using namespace sinkhole;

namespace {

bool DeeperThan(const std::string& text, int limit) {
    int depth = 0;
    for (char c : text) {
        if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

void CheckEconomy(const nlohmann::json& json) {
    GameConfig config;
    try {
        const JsonFields fields("fuzz.json", json);
        config.ReadFields(fields);
        config.ReadLevelList(fields);
        config.Validate();
    } catch (const ConfigError&) {
        return;
    }
    // What loaded must answer the game's questions with finite numbers.
    for (int level : {1, 2, 3, 50, 250, 100000}) {
        for (ItemTier tier : {ItemTier::TIER1, ItemTier::TIER2, ItemTier::TIER3}) {
            if (!std::isfinite(config.GetObstaclePrice(level, tier))) std::abort();
        }
        if (!config.LevelConfigList.empty()) {
            const auto record = config.GetLevelConfigurationDetailedByLevel(level);
            if (!std::isfinite(record.GetUpgradePriceByLevel(1))) std::abort();
        }
    }
}

bool InsideTheFolder(const std::string& file) {
    const std::filesystem::path path(file);
    if (file.empty() || path.has_root_path()) return false;
    for (const std::filesystem::path& element : path) {
        if (element == "..") return false;
    }
    return true;
}

void CheckSoundTable(const nlohmann::json& json) {
    AudioConfig audio;
    try {
        audio.ReadFields(JsonFields("audio.json", json));
        audio.Validate();
    } catch (const ConfigError&) {
        return;
    }
    // What loaded plays something for every kind, exactly once, from inside the sounds folder.
    if (audio.listSfx.size() != static_cast<std::size_t>(kTypeSoundCount) || audio.listBgm.size() < 2)
        std::abort();
    int seen = 0;
    for (const AudioConfig::Effect& effect : audio.listSfx) {
        const int kind = static_cast<int>(effect.kind);
        if (kind < 0 || kind >= kTypeSoundCount || (seen & (1 << kind)) != 0) std::abort();
        seen |= 1 << kind;
        if (!InsideTheFolder(effect.file)) std::abort();
    }
    for (const AudioConfig::Track& track : audio.listBgm) {
        if (track.name.empty() || !InsideTheFolder(track.file)) std::abort();
    }
    if (!(audio.volumeBgm >= 0.0f && audio.volumeBgm <= 1.0f && audio.volumeSfx >= 0.0f &&
          audio.volumeSfx <= 1.0f))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        log::SetLevel(log::Level::Off);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (DeeperThan(text, 64)) return 0;  // the readers are not asked to take absurd nesting
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return 0;
    CheckEconomy(json);
    CheckSoundTable(json);
    return 0;
}
