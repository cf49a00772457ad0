// UpgradeCapacityButton.cpp: the capacity levels the button buys and counts.
#include "screens/UpgradeCapacityButton.h"

#include "game/RuntimeData.h"

namespace sinkhole {

void UpgradeCapacityButton::OnCreate() {
    BaseMixUpgradeButton::OnCreate();
    adsPlacement = kAdsPlacement;
}

ObservableValue<int>& UpgradeCapacityButton::StatLevel(RuntimeData& runtime) const {
    return runtime.CapacityLevel;
}

ObservableValue<int>& UpgradeCapacityButton::TotalLevel(RuntimeData& runtime) const {
    return runtime.TotalCapacityLevel;
}

}  // namespace sinkhole
