// RemoteConfigManager.h: the tunable switches of the advertisement and revenue logic, with their built-in
// defaults, fetched values and their activation.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace sinkhole {

// The fetch reads an optional file in the data folder (remote_config.json, the stand-in for the service's
// answer); activation copies its values into the fields. Every value is checked for type and range: one
// that fails keeps its default, with a log line naming the key.
class RemoteConfigManager {
public:
    static constexpr const char* kFetchFile = "remote_config.json";

    bool _fetcheCompleted = false;
    bool isReady = false;
    bool shouldShowAds = true;  // false turns every advertisement off
    int configMaxDaySendRevenue = 1;  // at least 1 day
    float minValueRevenue = 0.1f;  // above 0
    int delayFirstInter = 60;  // seconds before the first interstitial may show, 0 or more
    // The app-open switches.
    bool shouldShowOpenAds = true;
    bool shouldShowResumeAds = true;
    int tryGetAoaTime = -1;

    // The defaults handed to the remote-configuration service, by remote key.
    nlohmann::json DefaultValues() const;
    // Reads <dataDir>/remote_config.json when there is one; true when values were fetched (a missing
    // file is no fetch; an unreadable one is logged).
    bool Fetch(const std::filesystem::path& dataDir);
    // The fetched values take effect; nothing fetched changes nothing. Sets isReady.
    void Activate();
    // Copies the known remote keys present in `values` into the fields, each checked (see above).
    void Apply(const nlohmann::json& values);

private:
    std::optional<nlohmann::json> fetched_;
};

}  // namespace sinkhole
