// UpgradeSpeedButton.h: the upgrade button of the hole's speed.
#pragma once

#include "screens/BaseMixUpgradeButton.h"

namespace sinkhole {

class UpgradeSpeedButton final : public BaseMixUpgradeButton {
public:
    static constexpr const char* kAdsPlacement = "UpgradeSpeed";

    void OnCreate() override;

protected:
    HoleStat Stat() const override { return HoleStat::Speed; }
    ObservableValue<int>& StatLevel(RuntimeData& runtime) const override;
    ObservableValue<int>& TotalLevel(RuntimeData& runtime) const override;
};

}  // namespace sinkhole
