// UpgradePopup.h: what the upgrading pads' popups share: the speed, scale and capacity upgrade buttons and
// the interstitial on every close.
#pragma once

#include "screens/IUpgradeButtonHolder.h"
#include "uikit/UIPanel.h"

namespace sinkhole {

class ComponentRegistry;
class QFButton;
class UpgradeSpeedButton;
class UpgradeScaleButton;
class UpgradeCapacityButton;

// The buttons are evaluated when the popup shows and after each purchase, not when money changes while it
// is open. Every close (its button, or the hole leaving the pad) asks for an interstitial first. The normal
// popup (PopupUpgrade) and the seasonal one (PopupUpgradeHalloween) are this with their own panel ids; the
// buttons themselves read the mode's money and levels.
template <class Self, UiPanelType Id>
class UpgradePopup : public Panel<Self, Id>, public IUpgradeButtonHolder {
public:
    static constexpr const char* kCloseInterPlacement = "CloseUpgrade";

    QFButton* CloseButton = nullptr;
    UpgradeSpeedButton* upgradeSpeedButton = nullptr;
    UpgradeScaleButton* upgradeScaleButton = nullptr;
    UpgradeCapacityButton* upgradecapacityButton = nullptr;

    static Self* Show() { return Panel<Self, Id>::Show(); }
    static void Unshow() { Panel<Self, Id>::UnShow(); }

    void OnAppear() override;
    void Close() override;
    void UpdateAllButtonStatus() override;

    // The panel's fields and its four buttons, registered under `typeName`.
    static void Register(ComponentRegistry& registry, const char* typeName);

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;
};

}  // namespace sinkhole
