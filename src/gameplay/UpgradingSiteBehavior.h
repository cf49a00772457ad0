// UpgradingSiteBehavior.h: a map's upgrading pad, a trigger volume the hole drives onto.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

// Opening the upgrade popup and telling the hole come with the pads work.
class UpgradingSiteBehavior : public Component {
public:
    virtual void HoleEntered() {}
    virtual void HoleLeft() {}
};

}  // namespace sinkhole
