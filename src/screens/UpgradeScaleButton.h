// UpgradeScaleButton.h: the upgrade button of the hole's scale.
#pragma once

#include "screens/BaseMixUpgradeButton.h"

namespace sinkhole {

class UpgradeScaleButton final : public BaseMixUpgradeButton {
public:
    static constexpr const char* kAdsPlacement = "UpgradeScale";

    void OnCreate() override;

protected:
    HoleStat Stat() const override { return HoleStat::Scale; }
    ObservableValue<int>& StatLevel(RuntimeData& runtime) const override;
    ObservableValue<int>& TotalLevel(RuntimeData& runtime) const override;
};

}  // namespace sinkhole
