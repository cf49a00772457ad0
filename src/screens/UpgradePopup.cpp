// UpgradePopup.cpp: the upgrade popups' buttons and their interstitial on close, normal and seasonal.
#include "screens/UpgradePopup.h"

#include "game/GameManager.h"
#include "screens/PopupUpgrade.h"
#include "screens/PopupUpgradeHalloween.h"
#include "screens/UpgradeCapacityButton.h"
#include "screens/UpgradeScaleButton.h"
#include "screens/UpgradeSpeedButton.h"
#include "uikit/QFButton.h"
#include "uikit/UiFields.h"

namespace sinkhole {

// Runs the shared behaviour of the upgrade popups. Appearing refreshes the three upgrade buttons,
// and the close button leads to Close, which asks the game manager for an interstitial before the
// panel itself closes. An object that is not the class's current instance hands over to Show and
// does nothing more.
template <class Self, UiPanelType Id>
void UpgradePopup<Self, Id>::OnAppear() {
    // Opened by id (the upgrading pad): take the class's own way in.
    if (Panel<Self, Id>::Instance() != this) {
        Show();
        return;
    }
    UIPanel::OnAppear();
    UpdateAllButtonStatus();
}

template <class Self, UiPanelType Id>
void UpgradePopup<Self, Id>::UpdateAllButtonStatus() {
    if (upgradeSpeedButton) upgradeSpeedButton->UpdateButtonStatus();
    if (upgradeScaleButton) upgradeScaleButton->UpdateButtonStatus();
    if (upgradecapacityButton) upgradecapacityButton->UpdateButtonStatus();
}

template <class Self, UiPanelType Id>
void UpgradePopup<Self, Id>::Close() {
    // With no game manager the request is skipped and the popup still closes.
    if (GameManager* gm = GameManager::Existing()) gm->TryShowInterAds(kCloseInterPlacement);
    UIPanel::Close();
}

template <class Self, UiPanelType Id>
void UpgradePopup<Self, Id>::RegisterEvent() {
    // The listener is filed under this popup as its owner, which is how UnregisterEvent finds it
    // again; the two must use the same pointer.
    if (CloseButton) CloseButton->AddListener([this] { Close(); }, this);
}

template <class Self, UiPanelType Id>
void UpgradePopup<Self, Id>::UnregisterEvent() {
    if (CloseButton) CloseButton->RemoveListenersOf(this);
}

template <class Self, UiPanelType Id>
void UpgradePopup<Self, Id>::Register(ComponentRegistry& registry, const char* typeName) {
    using uifields::ComponentRef;
    auto popup = registry.Register<Self>(typeName);
    uifields::PanelFields(popup);
    ComponentRef(registry, typeName, "CloseButton", &Self::CloseButton);
    ComponentRef(registry, typeName, "upgradeSpeedButton", &Self::upgradeSpeedButton);
    ComponentRef(registry, typeName, "upgradeScaleButton", &Self::upgradeScaleButton);
    ComponentRef(registry, typeName, "upgradecapacityButton", &Self::upgradecapacityButton);
}

// The template's bodies are in this source file, so each popup class needs its own instantiation
// here; a new one without it would fail to link.
template class UpgradePopup<PopupUpgrade, UiPanelType::PopupUpgrade>;
template class UpgradePopup<PopupUpgradeHalloween, UiPanelType::PopupUpgradeHalloween>;

}  // namespace sinkhole
