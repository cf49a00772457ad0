// MainScreen.h: the screen shown while the player steers: level number and progress, the menu buttons and
// the three upgrade groups.
#pragma once

#include "screens/MainScreenBase.h"

namespace sinkhole {

// The money advertisement button waits for level 2; from level 2 every advertisement button makes its
// entrance on each showing.
class MainScreen final : public MainScreenBase<MainScreen, UiPanelType::MainScreen> {
public:
    // The skin button: the button sound when online, else the no-internet popup.
    void ShowSkin();

protected:
    void ShowAdsButtons(bool fromLevelTwo) override;
};

}  // namespace sinkhole
