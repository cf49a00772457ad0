// PopupUpgrade.h: the popup of the upgrading pad: the speed, scale and capacity upgrade buttons.
#pragma once

#include "screens/IUpgradeButtonHolder.h"
#include "uikit/UIPanel.h"

namespace sinkhole {

class QFButton;
class UpgradeSpeedButton;
class UpgradeScaleButton;
class UpgradeCapacityButton;

// The buttons are evaluated when the popup shows and after each purchase, not when money changes while it
// is open. Every close (its button, or the hole leaving the pad) asks for an interstitial first.
class PopupUpgrade final : public Panel<PopupUpgrade, UiPanelType::PopupUpgrade>,
                           public IUpgradeButtonHolder {
public:
    static constexpr const char* kCloseInterPlacement = "CloseUpgrade";

    QFButton* CloseButton = nullptr;
    UpgradeSpeedButton* upgradeSpeedButton = nullptr;
    UpgradeScaleButton* upgradeScaleButton = nullptr;
    UpgradeCapacityButton* upgradecapacityButton = nullptr;

    static PopupUpgrade* Show() { return Panel::Show(); }
    static void Unshow() { UnShow(); }

    void OnAppear() override;
    void Close() override;
    void UpdateAllButtonStatus() override;

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;
};

}  // namespace sinkhole
