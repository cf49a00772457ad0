// MainScreen.cpp: the normal main screen's advertisement buttons and its skin button.
#include "screens/MainScreen.h"

#include "feedback/AudioAssistant.h"
#include "game/GameManager.h"
#include "screens/BaseAdsButton.h"
#include "screens/popups/PopupNoInternet.h"

namespace sinkhole {

void MainScreen::ShowAdsButtons(bool fromLevelTwo) {
    // The buff buttons sit in the upgrade groups (shown on level 1 only while their buff runs); the money
    // button stands alone and waits for level 2.
    for (BaseAdsButton* button : Object().GetComponentsInChildren<BaseAdsButton>(true)) {
        if (dynamic_cast<MoneyAdsButton*>(button) != nullptr) button->Object().SetActive(fromLevelTwo);
        if (fromLevelTwo) button->AnimateDisplay();
    }
}

void MainScreen::ShowSkin() {
    if (GameManager::NetworkAvailable()) {
        AudioAssistant::Shot(TypeSound::Button);
    } else {
        PopupNoInternet::Show();
    }
}

}  // namespace sinkhole
