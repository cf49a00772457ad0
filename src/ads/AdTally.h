// AdTally.h: what happened to each ad format in a run, for the run report.
#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>

#include "platform/sdk/AdNetwork.h"

namespace sinkhole {

struct AdCounts {
    int loads = 0;  // loads asked of the network
    int loadFailures = 0;
    int requested = 0;  // shows handed to the network
    int shown = 0;  // displayed
    int displayFailures = 0;
    int rewarded = 0;  // rewards granted (at most one per show)
    int rewardReportsDropped = 0;  // repeated or late reward reports that granted nothing
};

class AdTally {
public:
    AdCounts& Of(AdKind format) { return counts_[static_cast<std::size_t>(format)]; }
    const AdCounts& Of(AdKind format) const { return counts_[static_cast<std::size_t>(format)]; }
    // {"interstitial": {"loads": .., "load_failures": .., "requested": .., "shown": .., ...}, ...}
    void AddTo(nlohmann::json& report) const;

private:
    std::array<AdCounts, kAdKindCount> counts_{};
};

}  // namespace sinkhole
