// ShoppingSiteBehavior.cpp: the shop pad's reactions to the hole.
#include "gameplay/ShoppingSiteBehavior.h"

#include "gameplay/ISiteVisitor.h"
#include "gameplay/UpgradingSiteBehavior.h"

namespace sinkhole {

void ShoppingSiteBehavior::OnTriggerEnter(Collider& other) {
    ISiteVisitor* hole = pads::HoleOf(other);
    if (hole == nullptr || !hole->IsPlaying()) return;
    visited_ = true;
    // The shop view only while the shop is really open.
    if (pads::OpenPopup(UiPanelType::PopupShop)) hole->EnterShoppingSite(true);
}

void ShoppingSiteBehavior::OnTriggerExit(Collider& other) {
    ISiteVisitor* hole = pads::HoleOf(other);
    if (hole == nullptr || !visited_) return;
    visited_ = false;
    pads::ClosePopup(UiPanelType::PopupShop);
    hole->EnterShoppingSite(false);
}

}  // namespace sinkhole
