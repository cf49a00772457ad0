// PopupUpgradeHalloween.cpp: the seasonal upgrade popup: the buttons on every showing, the interstitial on every close.
#include "screens/PopupUpgradeHalloween.h"

#include "game/GameManager.h"
#include "screens/UpgradeCapacityButton.h"
#include "screens/UpgradeScaleButton.h"
#include "screens/UpgradeSpeedButton.h"
#include "uikit/QFButton.h"

namespace sinkhole {

void PopupUpgradeHalloween::OnAppear() {
    // Opened by id (the seasonal upgrading pad): take the class's own way in.
    if (Instance() != this) {
        Show();
        return;
    }
    UIPanel::OnAppear();
    UpdateAllButtonStatus();
}

void PopupUpgradeHalloween::UpdateAllButtonStatus() {
    if (upgradeSpeedButton) upgradeSpeedButton->UpdateButtonStatus();
    if (upgradeScaleButton) upgradeScaleButton->UpdateButtonStatus();
    if (upgradecapacityButton) upgradecapacityButton->UpdateButtonStatus();
}

void PopupUpgradeHalloween::Close() {
    if (GameManager* gm = GameManager::Existing()) gm->TryShowInterAds(kCloseInterPlacement);
    UIPanel::Close();
}

void PopupUpgradeHalloween::RegisterEvent() {
    if (CloseButton) CloseButton->AddListener([this] { Close(); }, this);
}

void PopupUpgradeHalloween::UnregisterEvent() {
    if (CloseButton) CloseButton->RemoveListenersOf(this);
}

}  // namespace sinkhole
