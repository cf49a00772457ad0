// IUpgradeButtonHolder.h: the popup that holds the upgrade buttons, as the buttons see it.
#pragma once

namespace sinkhole {

// The normal upgrade popup and the seasonal one: after a purchase every button of the popup re-evaluates.
class IUpgradeButtonHolder {
public:
    virtual ~IUpgradeButtonHolder() = default;
    virtual void UpdateAllButtonStatus() = 0;
};

}  // namespace sinkhole
