// UpgradeScaleButton.cpp: the scale levels the button buys and counts.
#include "screens/UpgradeScaleButton.h"

#include "game/RuntimeData.h"

namespace sinkhole {

void UpgradeScaleButton::OnCreate() {
    BaseMixUpgradeButton::OnCreate();
    adsPlacement = kAdsPlacement;
}

ObservableValue<int>& UpgradeScaleButton::StatLevel(RuntimeData& runtime) const {
    return runtime.ScaleLevel;
}

ObservableValue<int>& UpgradeScaleButton::TotalLevel(RuntimeData& runtime) const {
    return runtime.TotalScaleLevel;
}

}  // namespace sinkhole
