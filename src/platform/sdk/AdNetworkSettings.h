// AdNetworkSettings.h: how the simulated ad network behaves, read from ad_network.json.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "platform/sdk/AdNetwork.h"

namespace sinkhole {

struct AdFormatSettings {
    double fill = 1.0;  // chance that a load finds an ad
    double loadSecondsMin = 0.5;  // game seconds from the load to its answer, drawn in this range
    double loadSecondsMax = 1.5;
    double displayFailure = 0.0;  // chance that a show fails instead of displaying
    double revenue = 0.0;  // paid per impression
    double showSeconds = 0.0;  // the countdown before the close button shows (real seconds)
    double clickChance = 0.0;  // chance that a shown ad reports a click
};

struct AdNetworkSettings {
    std::string networkName = "SimulatedNetwork";
    std::string country = "US";
    double initSeconds = 0.3;
    // Chance that a rewarded ad reports its reward before it is hidden (else just after).
    double rewardBeforeHidden = 0.5;
    // How many times the reward is reported per rewarded show (networks repeat themselves, or forget).
    int rewardReports = 1;
    double bannerRefreshSeconds = 30.0;  // a banner that failed to load tries again after this long
    float bannerHeight = 64.0f;  // content pixels at the bottom of the portrait frame
    bool offline = false;  // the device reports no network (as --offline does)
    std::array<AdFormatSettings, kAdKindCount> formats{};

    AdFormatSettings& Of(AdKind format) { return formats[static_cast<int>(format)]; }
    const AdFormatSettings& Of(AdKind format) const { return formats[static_cast<int>(format)]; }

    // The defaults of <assets>/config/ad_network.json with <dataDir>/ad_network.json laid over them (either
    // may be missing; a missing default keeps the built-in values). A bad value throws DataFileError
    // naming the file and the place.
    static AdNetworkSettings Load(const std::filesystem::path& assetsDir,
                                  const std::filesystem::path& dataDir);
    // Built-in values: every format fills at once and shows for its usual length.
    static AdNetworkSettings BuiltIn();
};

}  // namespace sinkhole
