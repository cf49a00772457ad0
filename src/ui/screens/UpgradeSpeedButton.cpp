// UpgradeSpeedButton.cpp: the speed levels the button buys and counts.
#include "ui/screens/UpgradeSpeedButton.h"

#include "core/game/RuntimeData.h"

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
