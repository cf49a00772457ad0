// RemoteConfigManager.cpp: the remote-configuration defaults, the fetch from the data folder, and how
// fetched values land in the fields after their checks.
#include "services/RemoteConfigManager.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/sdk/PrivateFile.h"

namespace sinkhole {

// Holds the tunable values and replaces them with fetched ones in two steps. Fetch parses the file
// and only parks the result in fetched_; Activate hands it to Apply, which checks each known key
// before its field changes. Fields therefore keep their values between the two calls. The table
// here takes its first three entries from the fields and the rest from literals; Apply ignores
// keys it has no field for, such as WaterfallTierCount.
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

void Refuse(const char* key, const nlohmann::json& value, const char* rule) {
    log::Warn("remote", "remote value ", key, " = ", value.dump(), " refused (", rule,
              "): it keeps its default");
}

void ReadBool(const nlohmann::json& values, const char* key, bool& out) {
    const auto it = values.find(key);
    if (it == values.end()) return;
    if (!it->is_boolean()) return Refuse(key, *it, "must be true or false");
    out = it->get<bool>();
}

void ReadInt(const nlohmann::json& values, const char* key, int& out, long long lo, long long hi) {
    const auto it = values.find(key);
    if (it == values.end()) return;
    // A number written with a fraction is refused even when whole, such as 5.0.
    if (!it->is_number_integer()) return Refuse(key, *it, "must be a whole number");
    // The range is checked in 64 bits, before narrowing: 4294967297 is refused here, where an
    // early cast to int could have turned it into 1. The bounds passed in must themselves fit an
    // int.
    const long long v = it->get<long long>();
    if (v < lo || v > hi) return Refuse(key, *it, "out of range");
    out = static_cast<int>(v);
}

void ReadPositiveFloat(const nlohmann::json& values, const char* key, float& out, double hi) {
    const auto it = values.find(key);
    if (it == values.end()) return;
    if (!it->is_number()) return Refuse(key, *it, "must be a number");
    const double v = it->get<double>();
    if (!std::isfinite(v) || v <= 0.0 || v > hi) return Refuse(key, *it, "must be above 0");
    out = static_cast<float>(v);
}

}  // namespace

bool RemoteConfigManager::Fetch(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return false;
    const std::filesystem::path file = dataDir / kFetchFile;
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check catches.
    nlohmann::json values = nlohmann::json::parse(ReadWholeFile(file), nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
        log::Warn("remote", kFetchFile, " is not a JSON object: the remote values keep their defaults");
        return false;
    }
    fetched_ = std::move(values);
    _fetcheCompleted = true;
    return true;
}

void RemoteConfigManager::Activate() {
    if (fetched_) {
        Apply(*fetched_);
        // Dropped once applied, so a second Activate without a new Fetch does not write the same
        // values again.
        fetched_.reset();
        log::Info("remote", "fetched remote values active");
    }
    isReady = true;
}

void RemoteConfigManager::Apply(const nlohmann::json& values) {
    if (!values.is_object()) return;
    ReadBool(values, "AppOpenAds", shouldShowOpenAds);
    ReadBool(values, "AppResumeAds", shouldShowResumeAds);
    // The lower bound matters: with 0 days, CheckConditionDay would hold for a time stored earlier
    // the same day, and each impression would send its own batch.
    ReadInt(values, "config_max_day_send_revenue", configMaxDaySendRevenue, 1, 3650);
    ReadPositiveFloat(values, "min_value_revenue", minValueRevenue, 1.0e6);
    ReadBool(values, "AdsEnabled", shouldShowAds);
    // The range starts at -1 because that is the field's default.
    ReadInt(values, "TryGetAOATime", tryGetAoaTime, -1, 600);
    ReadInt(values, "DelayFirstInter", delayFirstInter, 0, 86400);
    isReady = true;
}

}  // namespace sinkhole
