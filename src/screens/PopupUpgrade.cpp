// PopupUpgrade.cpp: evaluating the three buttons on every showing, and the interstitial on every close.
#include "screens/PopupUpgrade.h"

#include "game/GameManager.h"
#include "screens/UpgradeCapacityButton.h"
#include "screens/UpgradeScaleButton.h"
#include "screens/UpgradeSpeedButton.h"
#include "uikit/QFButton.h"

namespace sinkhole {

void PopupUpgrade::OnAppear() {
    // Opened by id (the upgrading pad): take the class's own way in.
    if (Instance() != this) {
        Show();
        return;
    }
    UIPanel::OnAppear();
    UpdateAllButtonStatus();
}

void PopupUpgrade::UpdateAllButtonStatus() {
    if (upgradeSpeedButton) upgradeSpeedButton->UpdateButtonStatus();
    if (upgradeScaleButton) upgradeScaleButton->UpdateButtonStatus();
    if (upgradecapacityButton) upgradecapacityButton->UpdateButtonStatus();
}

void PopupUpgrade::Close() {
    if (GameManager* gm = GameManager::Existing()) gm->TryShowInterAds(kCloseInterPlacement);
    UIPanel::Close();
}

void PopupUpgrade::RegisterEvent() {
    if (CloseButton) CloseButton->AddListener([this] { Close(); }, this);
}

void PopupUpgrade::UnregisterEvent() {
    if (CloseButton) CloseButton->RemoveListenersOf(this);
}

}  // namespace sinkhole
