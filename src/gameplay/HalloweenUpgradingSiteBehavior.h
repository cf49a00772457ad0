// HalloweenUpgradingSiteBehavior.h: the upgrading pad of the seasonal maps.
#pragma once

#include "gameplay/UpgradingSiteBehavior.h"

namespace sinkhole {

// Opening the seasonal upgrade popup comes with the seasonal mode's pads work.
class HalloweenUpgradingSiteBehavior : public UpgradingSiteBehavior {
public:
    void HoleEntered() override {}
    void HoleLeft() override {}
};

}  // namespace sinkhole
