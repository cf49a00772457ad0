// AdTally.cpp: the per-format counts as the run report writes them.
#include "ads/AdTally.h"

#include <nlohmann/json.hpp>

#include "ads/AdTypes.h"

namespace sinkhole {

// Turns the ad enumerations and the per-format counters into text: AdsTypeName gives a type its
// name, and AddTo writes the counts of each format into the run report under that format's name.
const char* AdsTypeName(AdsType type) {
    switch (type) {
        case AdsType::Rewarded:
            return "Rewarded";
        case AdsType::Interstitial:
            return "Interstitial";
        case AdsType::Banner:
            return "Banner";
        case AdsType::Aoa:
            return "Aoa";
    }
    return "?";
}

void AdTally::AddTo(nlohmann::json& report) const {
    for (int i = 0; i < kAdKindCount; ++i) {
        const AdCounts& c = counts_[static_cast<std::size_t>(i)];
        // Assigning by key replaces what stood under that name and leaves the report's other keys
        // alone, so a second call refreshes the numbers rather than adding to them.
        report[AdKindName(static_cast<AdKind>(i))] = {{"loads", c.loads},
                                                      {"load_failures", c.loadFailures},
                                                      {"requested", c.requested},
                                                      {"shown", c.shown},
                                                      {"display_failures", c.displayFailures},
                                                      {"rewarded", c.rewarded},
                                                      {"reward_reports_dropped", c.rewardReportsDropped}};
    }
}

}  // namespace sinkhole
