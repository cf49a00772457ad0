// ConfigFuzz.cpp: libFuzzer target for the economy and level-list readers: any text either loads into a
// configuration whose play operations give finite answers, or is refused with a ConfigError; never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "base/config/ConfigError.h"
#include "base/config/GameConfig.h"
#include "base/config/JsonFields.h"
#include "platform/log/Log.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sinkhole;
    static const bool quiet = [] {
        log::SetLevel(log::Level::Off);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (DeeperThan(text, 64)) return 0;  // the readers are not asked to take absurd nesting
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return 0;
    GameConfig config;
    try {
        const JsonFields fields("fuzz.json", json);
        config.ReadFields(fields);
        config.ReadLevelList(fields);
        config.Validate();
    } catch (const ConfigError&) {
        return 0;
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
    return 0;
}
