// UpgradeCapacityButton.h: the upgrade button of the hole's capacity.
#pragma once

#include "screens/BaseMixUpgradeButton.h"

namespace sinkhole {

// Fits the shared upgrade button to capacity: the overrides name the stat and the two runtime
// levels, and OnCreate sets the advertisement placement after the base's own setup.
class UpgradeCapacityButton final : public BaseMixUpgradeButton {
public:
    static constexpr const char* kAdsPlacement = "UpgradeCapacity";

    void OnCreate() override;

protected:
    HoleStat Stat() const override { return HoleStat::Capacity; }
    ObservableValue<int>& StatLevel(RuntimeData& runtime) const override;
    ObservableValue<int>& TotalLevel(RuntimeData& runtime) const override;
};

}  // namespace sinkhole
