// AdTypes.h: the advertisement enumerations: which network serves, which kinds a controller uses, the
// kinds as attribution names them, and the one shared placement name.
#pragma once

#include "services/AdsType.h"

namespace sinkhole {

enum class AdsNetwork { Primary = 0, Secondary = 1 };

// A flag set, stored as an integer.
enum class MediationAdType : int { Inter = 1, Banner = 2, Reward = 4 };
inline constexpr int kAllMediationAdTypes = 7;
inline constexpr bool Uses(int typeAdsUse, MediationAdType type) {
    return (typeAdsUse & static_cast<int>(type)) != 0;
}

const char* AdsTypeName(AdsType type);

struct AdPlacement {
    static constexpr const char* claimReward = "ClaimReward";
};

}  // namespace sinkhole
