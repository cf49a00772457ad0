// HalloweenUpgradingSiteBehavior.h: the upgrading pad of the seasonal maps: the seasonal upgrade popup.
#pragma once

#include "gameplay/UpgradingSiteBehavior.h"

namespace sinkhole {

class HalloweenUpgradingSiteBehavior final : public UpgradingSiteBehavior {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace sinkhole
