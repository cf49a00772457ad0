// UpgradingSiteBehavior.cpp: the pad's reactions to the hole, and the pads' shared popup and hole look-ups.
#include "gameplay/UpgradingSiteBehavior.h"

#include "gameplay/ISiteVisitor.h"
#include "platform/physics/Collider.h"
#include "uikit/GUIManager.h"

namespace sinkhole {

// Lets the hole into the upgrade pad and out again, with look-up and popup helpers that other pads
// can share. Entering demands a hole in play and sets a flag; leaving acts on that flag alone, so
// a hole that stops playing while on the pad is still let out.
ISiteVisitor* pads::HoleOf(const Collider& other) {
    if (!other.CompareTag(kHoleTag)) return nullptr;
    return other.GetComponentInParent<ISiteVisitor>();
}

bool pads::OpenPopup(UiPanelType id) {
    UIPanel* panel = NewPanelInCurrentWorld(id);
    if (panel == nullptr) return false;
    panel->OnAppear();
    return true;
}

void pads::ClosePopup(UiPanelType id) {
    GUIManager* gui = GUIManager::Instance();
    UIPanel* panel = gui != nullptr ? gui->GetPanel(id) : nullptr;
    // A popup that the player already closed is inactive or gone, and is not closed a second time.
    if (panel != nullptr && panel->Object().ActiveSelf()) panel->Close();
}

void UpgradingSiteBehavior::OnTriggerEnter(Collider& other) {
    ISiteVisitor* hole = pads::HoleOf(other);
    if (hole == nullptr || !hole->IsPlaying()) return;
    visited_ = true;
    pads::OpenPopup(UiPanelType::PopupUpgrade);
    hole->EnterUpgradingSite(true);
}

void UpgradingSiteBehavior::OnTriggerExit(Collider& other) {
    ISiteVisitor* hole = pads::HoleOf(other);
    if (hole == nullptr || !visited_) return;
    // Clearing the flag makes a repeated exit do nothing until the next accepted entry.
    visited_ = false;
    pads::ClosePopup(UiPanelType::PopupUpgrade);
    hole->EnterUpgradingSite(false);
}

}  // namespace sinkhole
