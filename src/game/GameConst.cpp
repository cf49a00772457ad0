// GameConst.cpp: reads the account keys without ever printing them.
#include "game/GameConst.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/DataFile.h"
#include "platform/log/Log.h"

namespace sinkhole {
namespace {

// Fills the account keys from JSON files and environment variables, and can report which ones are
// set without giving their values. One table links a key's JSON member, its variable and its
// field, and the file, environment and report steps all walk it. Sources are applied in order and
// a later one replaces an earlier one, so the environment wins over the files.
struct KeyField {
    const char* member;
    const char* variable;
    std::string GameConst::*field;
};

// A key added to GameConst needs a row here to be read or reported; row order is also the order of
// the report.
const KeyField kKeys[] = {
    {"storePublicKey", "SINKHOLE_STORE_PUBLIC_KEY", &GameConst::StorePublicKey},
    {"attributionDevKey", "SINKHOLE_ATTRIBUTION_DEV_KEY", &GameConst::AttributionDevKey},
    {"adMediationSdkKey", "SINKHOLE_AD_MEDIATION_SDK_KEY", &GameConst::AdMediationSdkKey},
    {"storePage", "SINKHOLE_STORE_PAGE", &GameConst::StorePage},
    {"revenueServer", "SINKHOLE_REVENUE_SERVER", &GameConst::RevenueServer},
    {"attributionHost", "SINKHOLE_ATTRIBUTION_HOST", &GameConst::AttributionHost},
    {"appId", "SINKHOLE_APP_ID", &GameConst::AppId},
    {"interstitialAdUnit", "SINKHOLE_INTERSTITIAL_AD_UNIT", &GameConst::InterstitialAdUnit},
    {"rewardedAdUnit", "SINKHOLE_REWARDED_AD_UNIT", &GameConst::RewardedAdUnit},
    {"bannerAdUnit", "SINKHOLE_BANNER_AD_UNIT", &GameConst::BannerAdUnit},
    {"appOpenAdUnit", "SINKHOLE_APP_OPEN_AD_UNIT", &GameConst::AppOpenAdUnit},
};

}  // namespace

std::filesystem::path GameConst::FileIn(const std::filesystem::path& dataDir) {
    return dataDir / "config" / "sdk_settings.json";
}

// An unset variable gives nullopt, but one set to an empty string gives an empty value, which
// ApplyEnvironment would write over the key from a file.
std::optional<std::string> GameConst::ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

GameConst GameConst::Load(const std::filesystem::path& file, const EnvLookup& env) {
    GameConst keys;
    keys.ApplyFile(file);
    keys.ApplyEnvironment(env);
    return keys;
}

// If storePage is in both files, the one from dataDir replaces the one from assetsDir, and
// SINKHOLE_STORE_PAGE replaces both. An empty directory path skips its file.
GameConst GameConst::Load(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir,
                          const EnvLookup& env) {
    GameConst keys;
    if (!assetsDir.empty()) keys.ApplyFile(FileIn(assetsDir));
    if (!dataDir.empty()) keys.ApplyFile(OverrideIn(dataDir));
    keys.ApplyEnvironment(env);
    return keys;
}

std::filesystem::path GameConst::OverrideIn(const std::filesystem::path& saveDir) {
    return saveDir / "sdk_settings.json";
}

// Merges into the current keys: a member that the file lacks keeps the value it had.
void GameConst::ApplyFile(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::string> text = ReadOptionalDataFile(file, error);
    if (!text) {
        // No text and no error means there is nothing to apply, so that case passes without a
        // warning.
        if (!error.empty()) log::Warn("config", "SDK settings ", file.string(), " ", error, "; its keys are not used");
        return;
    }
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested next.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        log::Warn("config", "SDK settings ", file.string(), " are not a JSON object; its keys are not used");
        return;
    }
    for (const KeyField& key : kKeys) {
        const auto it = json.find(key.member);
        if (it == json.end()) continue;
        if (it->is_string()) {
            this->*key.field = it->get<std::string>();
        } else {
            // The warning names the member but not its content, and the remaining keys are still
            // read.
            log::Warn("config", "SDK settings ", file.string(), ": ", key.member,
                      " is not a string; not used");
        }
    }
}

void GameConst::ApplyEnvironment(const EnvLookup& env) {
    if (!env) return;
    for (const KeyField& key : kKeys) {
        if (std::optional<std::string> value = env(key.variable)) this->*key.field = *value;
    }
}

// Gives text such as "storePublicKey=set attributionDevKey=empty", with member names only, so keep
// the values out when changing it.
std::string GameConst::Describe() const {
    std::string out;
    for (const KeyField& key : kKeys) {
        if (!out.empty()) out += ' ';
        out += key.member;
        out += (this->*key.field).empty() ? "=empty" : "=set";
    }
    return out;
}

}  // namespace sinkhole
