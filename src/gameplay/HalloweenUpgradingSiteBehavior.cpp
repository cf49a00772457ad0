// HalloweenUpgradingSiteBehavior.cpp: the seasonal pad's reactions to the hole.
#include "gameplay/HalloweenUpgradingSiteBehavior.h"

#include "gameplay/ISiteVisitor.h"

namespace sinkhole {

// Opens the seasonal upgrade popup when a hole in play drives onto the pad and closes it when the
// hole leaves. `visited_` joins the two: only an entry that counted is answered by an exit, so the
// hole hears true and false in pairs.
void HalloweenUpgradingSiteBehavior::OnTriggerEnter(Collider& other) {
    ISiteVisitor* hole = pads::HoleOf(other);
    if (hole == nullptr || !hole->IsPlaying()) return;
    visited_ = true;
    pads::OpenPopup(UiPanelType::PopupUpgradeHalloween);
    hole->EnterUpgradingSite(true);
}

void HalloweenUpgradingSiteBehavior::OnTriggerExit(Collider& other) {
    ISiteVisitor* hole = pads::HoleOf(other);
    // IsPlaying is not asked here, so a hole whose play ended on the pad still gets its popup
    // closed.
    if (hole == nullptr || !visited_) return;
    visited_ = false;
    pads::ClosePopup(UiPanelType::PopupUpgradeHalloween);
    hole->EnterUpgradingSite(false);
}

}  // namespace sinkhole
