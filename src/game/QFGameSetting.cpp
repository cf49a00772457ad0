// QFGameSetting.cpp: reads the build-setting asset.
#include "game/QFGameSetting.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "base/config/ConfigError.h"
#include "platform/core/DataFile.h"
#include "platform/log/Log.h"

namespace sinkhole {
namespace {

// Fills a QFGameSetting from a JSON object laid over the struct's defaults. Load reads the text,
// parses it and passes the known keys to ReadString and ReadInt, which leave the default in place
// when a key is absent and throw ConfigError with the file and "/key" when a value has the wrong
// type. A throw abandons the half-filled local, so the caller gets a complete setting or none.
void ReadString(const nlohmann::json& json, const std::string& file, const char* key, std::string& out) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_string()) throw ConfigError(file, std::string("/") + key, "expected a string");
    out = it->get<std::string>();
}

void ReadInt(const nlohmann::json& json, const std::string& file, const char* key, int& out) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_number_integer()) throw ConfigError(file, std::string("/") + key, "expected a whole number");
    const auto v = it->get<long long>();
    // Checked while still 64-bit, so the cast to int below cannot change the value: 1,000,000,000
    // passes, while 1,000,000,001 and -1 throw.
    if (v < 0 || v > 1'000'000'000) throw ConfigError(file, std::string("/") + key, "out of range");
    out = static_cast<int>(v);
}

}  // namespace

std::filesystem::path QFGameSetting::FileIn(const std::filesystem::path& dataDir) {
    return dataDir / "config" / "game_setting.json";
}

QFGameSetting QFGameSetting::Load(const std::filesystem::path& file) {
    QFGameSetting setting;
    const std::string name = file.string();
    std::string error;
    const std::optional<std::string> text = ReadOptionalDataFile(file, error);
    if (!text) {
        // No text and an empty error is the missing-file case, which keeps the defaults; an error
        // text means the read failed and throws.
        if (error.empty()) return setting;
        throw ConfigError(name, "", error);
    }
    // With exceptions turned off, bad syntax gives a discarded value, so broken text and a
    // non-object root such as [] end in the same ConfigError.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw ConfigError(name, "", "not a JSON object");
    ReadString(json, name, "gameName", setting.gameName);
    ReadString(json, name, "gameVersion", setting.gameVersion);
    ReadInt(json, name, "buildVersion", setting.buildVersion);
    ReadInt(json, name, "bundleVersion", setting.bundleVersion);
    ReadString(json, name, "packageName", setting.packageName);
    ReadString(json, name, "buildPath", setting.buildPath);
    ReadString(json, name, "appstoreId", setting.appstoreId);
    ReadString(json, name, "androidAppId", setting.androidAppId);
    ReadString(json, name, "iosAppId", setting.iosAppId);
    for (const char* unit : {"interAd", "rewardedAd", "bannerAd", "aoa"}) {
        // An older file may still carry unit ids: they are account settings now, and stay unread here.
        if (json.contains(unit)) {
            log::Warn("config", name, ": ", unit,
                      " is not read here; ad unit ids belong in sdk_settings.json");
        }
    }
    ReadString(json, name, "analyticsEventPrefix", setting.analyticsEventPrefix);
    ReadString(json, name, "orientation", setting.orientation);
    return setting;
}

}  // namespace sinkhole
