// PopupUpgradeHalloween.h: the seasonal upgrading pad's popup: the three upgrade buttons over the seasonal
// mode's money and levels.
#pragma once

#include "screens/IUpgradeButtonHolder.h"
#include "uikit/UIPanel.h"

namespace sinkhole {

class QFButton;
class UpgradeSpeedButton;
class UpgradeScaleButton;
class UpgradeCapacityButton;

class PopupUpgradeHalloween final : public Panel<PopupUpgradeHalloween, UiPanelType::PopupUpgradeHalloween>,
                                    public IUpgradeButtonHolder {
public:
    static constexpr const char* kCloseInterPlacement = "CloseUpgrade";

    QFButton* CloseButton = nullptr;
    UpgradeSpeedButton* upgradeSpeedButton = nullptr;
    UpgradeScaleButton* upgradeScaleButton = nullptr;
    UpgradeCapacityButton* upgradecapacityButton = nullptr;

    static PopupUpgradeHalloween* Show() { return Panel::Show(); }
    static void Unshow() { UnShow(); }

    void OnAppear() override;
    void Close() override;
    void UpdateAllButtonStatus() override;

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;
};

}  // namespace sinkhole
