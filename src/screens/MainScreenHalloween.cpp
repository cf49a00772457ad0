// MainScreenHalloween.cpp: the seasonal main screen's way back to the normal game.
#include "screens/MainScreenHalloween.h"

#include "game/GameManager.h"
#include "uikit/QFButton.h"

namespace sinkhole {

void MainScreenHalloween::RegisterEvent() {
    MainScreenBase::RegisterEvent();
    if (exitHalloweenEventButton)
        exitHalloweenEventButton->AddListener(
            [] {
                if (GameManager* game = GameManager::Existing()) game->ExitHalloweenMode();
            },
            this);
}

void MainScreenHalloween::UnregisterEvent() {
    if (exitHalloweenEventButton) exitHalloweenEventButton->RemoveListenersOf(this);
    MainScreenBase::UnregisterEvent();
}

}  // namespace sinkhole
