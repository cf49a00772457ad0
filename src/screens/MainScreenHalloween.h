// MainScreenHalloween.h: the main screen of the seasonal mode: the normal one's level, progress, menu and
// upgrade groups, and the way back to the normal game.
#pragma once

#include "screens/MainScreenBase.h"

namespace sinkhole {

// What it shows is the seasonal mode's (the runtime data is bound to it). The shop button opens the
// normal shop; the exit button takes the player back to the normal game.
class MainScreenHalloween final
    : public MainScreenBase<MainScreenHalloween, UiPanelType::MainScreenHalloween> {
public:
    QFButton* exitHalloweenEventButton = nullptr;

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;
};

}  // namespace sinkhole
