// GameConst.cpp: reads the account keys without ever printing them.
#include "game/GameConst.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log/Log.h"

namespace sinkhole {
namespace {

struct KeyField {
    const char* member;
    const char* variable;
    std::string GameConst::*field;
};

const KeyField kKeys[] = {
    {"storePublicKey", "SINKHOLE_STORE_PUBLIC_KEY", &GameConst::StorePublicKey},
    {"attributionDevKey", "SINKHOLE_ATTRIBUTION_DEV_KEY", &GameConst::AttributionDevKey},
    {"adMediationSdkKey", "SINKHOLE_AD_MEDIATION_SDK_KEY", &GameConst::AdMediationSdkKey},
    {"storePage", "SINKHOLE_STORE_PAGE", &GameConst::StorePage},
    {"revenueServer", "SINKHOLE_REVENUE_SERVER", &GameConst::RevenueServer},
    {"attributionHost", "SINKHOLE_ATTRIBUTION_HOST", &GameConst::AttributionHost},
    {"appId", "SINKHOLE_APP_ID", &GameConst::AppId},
};

}  // namespace

std::filesystem::path GameConst::FileIn(const std::filesystem::path& dataDir) {
    return dataDir / "config" / "sdk_settings.json";
}

std::optional<std::string> GameConst::ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

GameConst GameConst::Load(const std::filesystem::path& file, const EnvLookup& env) {
    GameConst keys;
    nlohmann::json json = nlohmann::json::object();
    if (std::ifstream in(file); in) {
        std::stringstream text;
        text << in.rdbuf();
        json = nlohmann::json::parse(text.str(), nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            log::Warn("config", "SDK settings ", file.string(), " are not a JSON object; keys left empty");
            json = nlohmann::json::object();
        }
    }
    for (const KeyField& key : kKeys) {
        if (auto it = json.find(key.member); it != json.end()) {
            if (it->is_string()) {
                keys.*key.field = it->get<std::string>();
            } else {
                log::Warn("config", "SDK settings ", file.string(), ": ", key.member,
                          " is not a string; left empty");
            }
        }
        if (env) {
            if (std::optional<std::string> value = env(key.variable)) keys.*key.field = *value;
        }
    }
    return keys;
}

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
