// RemoteConfigManager.h: the tunable switches of the advertisement and revenue logic, with their built-in
// defaults.
#pragma once

#include <nlohmann/json.hpp>

namespace sinkhole {

// Until a remote-configuration service is wired in, the values keep these defaults for the whole run.
class RemoteConfigManager {
public:
    bool _fetcheCompleted = false;
    bool isReady = false;
    bool shouldShowAds = true;  // false turns every advertisement off
    int configMaxDaySendRevenue = 1;
    float minValueRevenue = 0.1f;
    int delayFirstInter = 60;  // seconds before the first interstitial may show
    // The app-open switches.
    bool shouldShowOpenAds = true;
    bool shouldShowResumeAds = true;
    int tryGetAoaTime = -1;

    // The defaults handed to the remote-configuration service, by remote key.
    nlohmann::json DefaultValues() const;
    // Copies the known remote keys present in `values` into the fields (wrongly typed ones are skipped).
    void Apply(const nlohmann::json& values);
};

}  // namespace sinkhole
