// UpgradeSpeedButton.cpp: the speed levels the button buys and counts.
#include "screens/UpgradeSpeedButton.h"

#include "game/RuntimeData.h"

namespace sinkhole {

void UpgradeSpeedButton::OnCreate() {
    BaseMixUpgradeButton::OnCreate();
    adsPlacement = kAdsPlacement;
}

ObservableValue<int>& UpgradeSpeedButton::StatLevel(RuntimeData& runtime) const {
    return runtime.SpeedLevel;
}

ObservableValue<int>& UpgradeSpeedButton::TotalLevel(RuntimeData& runtime) const {
    return runtime.TotalSpeedLevel;
}

}  // namespace sinkhole
