// RemoteConfigManager.cpp: the remote-configuration defaults and how fetched values land in the fields.
#include "services/RemoteConfigManager.h"

#include <cmath>

namespace sinkhole {

nlohmann::json RemoteConfigManager::DefaultValues() const {
    return nlohmann::json{{"min_value_revenue", minValueRevenue},
                          {"config_max_day_send_revenue", configMaxDaySendRevenue},
                          {"AdsEnabled", shouldShowAds},
                          {"AppOpenAds", true},
                          {"AppResumeAds", true},
                          {"WaterfallTierCount", 3},
                          {"TestFillAOA", false},
                          {"TryGetAOATime", -1},
                          {"DelayFirstInter", 60}};
}

namespace {
void ReadBool(const nlohmann::json& values, const char* key, bool& out) {
    if (auto it = values.find(key); it != values.end() && it->is_boolean()) out = it->get<bool>();
}
void ReadInt(const nlohmann::json& values, const char* key, int& out) {
    if (auto it = values.find(key); it != values.end() && it->is_number_integer()) {
        const auto v = it->get<long long>();
        if (v >= -2147483647LL && v <= 2147483647LL) out = static_cast<int>(v);
    }
}
void ReadFloat(const nlohmann::json& values, const char* key, float& out) {
    if (auto it = values.find(key); it != values.end() && it->is_number()) {
        const double v = it->get<double>();
        if (std::isfinite(v)) out = static_cast<float>(v);
    }
}
}  // namespace

void RemoteConfigManager::Apply(const nlohmann::json& values) {
    if (!values.is_object()) return;
    ReadBool(values, "AppOpenAds", shouldShowOpenAds);
    ReadBool(values, "AppResumeAds", shouldShowResumeAds);
    ReadInt(values, "config_max_day_send_revenue", configMaxDaySendRevenue);
    ReadFloat(values, "min_value_revenue", minValueRevenue);
    ReadBool(values, "AdsEnabled", shouldShowAds);
    ReadInt(values, "TryGetAOATime", tryGetAoaTime);
    ReadInt(values, "DelayFirstInter", delayFirstInter);
    isReady = true;
}

}  // namespace sinkhole
