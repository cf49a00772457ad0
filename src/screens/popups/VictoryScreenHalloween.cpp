// VictoryScreenHalloween.cpp: the seasonal victory screen's continue action.
#include "screens/popups/VictoryScreenHalloween.h"

#include <string>

#include "base/util/NumberFormatter.h"
#include "game/GameManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Label.h"
#include "screens/popups/PopupContext.h"
#include "services/ServiceInterfaces.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Runs the seasonal victory screen, which shows the money earned in the level and moves on with
// one button. An opening that bypassed Show() is sent through it first. The button's two listeners
// end the level and ask for an interstitial, each guarded by a flag that is cleared on appearance.
VictoryScreenHalloween::VictoryScreenHalloween() {
    openSound = TypeSound::OpenPopup;
    closeSound = TypeSound::ClosePopup;
}

void VictoryScreenHalloween::OnAppear() {
    if (Instance() != this) {
        Show();
        // Stops here so that the text, the base steps and the flags are left to the opening made
        // by Show().
        return;
    }
    // Read on each appearance, so the label shows the amount credited in this level, not the total
    // balance.
    if (GameManager* game = GameManager::Existing(); game != nullptr && earnedLb != nullptr)
        earnedLb->SetText("+" + NumberFormatter::FormatNumber(game->Money().CreditedThisLevel()));
    Root().SetActive(true);
    UIPanel::OnAppear();
    continued_ = false;
    interAsked_ = false;
}

void VictoryScreenHalloween::RegisterEvent() {
    if (nextLevelButton == nullptr) return;
    nextLevelButton->AddListener([this] { NextLevel(); }, this);
    nextLevelButton->AddListener([this] { TryShowInterOnCloseButton(); }, this);
}

void VictoryScreenHalloween::UnregisterEvent() {
    if (nextLevelButton != nullptr) nextLevelButton->RemoveListenersOf(this);
}

void VictoryScreenHalloween::NextLevel() {
    if (continued_) return;
    // A second tap stops at this flag, so the event is logged at most once per showing.
    continued_ = true;
    GameManager* game = popups::GameWithData();
    if (game == nullptr) {
        log::Warn("ui", "seasonal victory screen: no game manager, the level is not ended");
        return;
    }
    if (IAnalytics* analytics = popups::Analytics(GetWorld()))
        analytics->LogEvent("end_level_halloween", {{"level", std::to_string(game->data->User.Level)}});
    // Passes false whatever the level number, so this screen does not ask for the bonus level.
    popups::EndCurrentLevel(*game, false);
}

void VictoryScreenHalloween::TryShowInterOnCloseButton() {
    if (interAsked_) return;
    interAsked_ = true;
    if (GameManager* game = GameManager::Existing()) game->TryShowInterAds(kContinuePlacement);
}

}  // namespace sinkhole
