// HalloweenUpgradingSiteBehavior.cpp: the seasonal pad's reactions to the hole.
#include "gameplay/HalloweenUpgradingSiteBehavior.h"

#include "gameplay/ISiteVisitor.h"

namespace sinkhole {

void HalloweenUpgradingSiteBehavior::OnTriggerEnter(Collider& other) {
    ISiteVisitor* hole = pads::HoleOf(other);
    if (hole == nullptr) return;
    pads::OpenPopup(UiPanelType::PopupUpgradeHalloween);
    hole->EnterUpgradingSite(true);
}

void HalloweenUpgradingSiteBehavior::OnTriggerExit(Collider& other) {
    ISiteVisitor* hole = pads::HoleOf(other);
    if (hole == nullptr) return;
    pads::ClosePopup(UiPanelType::PopupUpgradeHalloween);
    hole->EnterUpgradingSite(false);
}

}  // namespace sinkhole
