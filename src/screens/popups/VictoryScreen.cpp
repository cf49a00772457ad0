// VictoryScreen.cpp: the continue action of the victory screen.
#include "screens/popups/VictoryScreen.h"

#include <string>

#include "game/GameManager.h"
#include "platform/log/Log.h"
#include "screens/popups/PopupContext.h"
#include "services/ServiceInterfaces.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Runs the continue button of the victory screen. One tap calls two listeners: the first ends the
// level, the second asks for an interstitial. Each has its own flag, cleared on every appearance,
// so each acts at most once per showing.
VictoryScreen::VictoryScreen() {
    openSound = TypeSound::OpenPopup;
    closeSound = TypeSound::ClosePopup;
}

void VictoryScreen::OnAppear() {
    Root().SetActive(true);
    UIPanel::OnAppear();
    continued_ = false;
    interAsked_ = false;
}

void VictoryScreen::RegisterEvent() {
    if (nextLevelButton == nullptr) return;
    nextLevelButton->AddListener([this] { NextLevel(); }, this);
    nextLevelButton->AddListener([this] { TryShowInterOnCloseButton(); }, this);
}

void VictoryScreen::UnregisterEvent() {
    if (nextLevelButton != nullptr) nextLevelButton->RemoveListenersOf(this);
}

void VictoryScreen::NextLevel() {
    if (continued_) return;
    // Set before the manager is looked up, so a failed attempt also uses up this showing.
    continued_ = true;
    GameManager* game = popups::GameWithData();
    if (game == nullptr) {
        log::Warn("ui", "victory screen: no game manager, the level is not ended");
        return;
    }
    if (IAnalytics* analytics = popups::Analytics(GetWorld())) {
        // Logged before the level ends, so the event carries the level just won.
        analytics->LogEvent("end_level", {{"level", std::to_string(game->data->User.Level)}});
    }
    // Level 4 asks for the bonus level and level 5 does not; without runtime data the answer is
    // no.
    const bool evenLevel = game->RuntimeData != nullptr && game->RuntimeData->Level.Value() % 2 == 0;
    popups::EndCurrentLevel(*game, evenLevel);
}

void VictoryScreen::TryShowInterOnCloseButton() {
    if (interAsked_) return;
    interAsked_ = true;
    if (GameManager* game = GameManager::Existing()) game->TryShowInterAds(kContinuePlacement);
}

}  // namespace sinkhole
