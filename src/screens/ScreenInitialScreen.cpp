// ScreenInitialScreen.cpp: the bonus hint and the interstitial request on every showing.
#include "screens/ScreenInitialScreen.h"

#include "game/GameManager.h"

namespace sinkhole {

ScreenInitialScreen* ScreenInitialScreen::Show(bool showGuideForBonusLevel) {
    return Panel::Show(
        [&](ScreenInitialScreen& screen) { screen.showGuideForBonusLevel_ = showGuideForBonusLevel; });
}

void ScreenInitialScreen::OnAppear() {
    // Opened by id (going back through the screen stack): take the class's own way in, with the last hint.
    if (Instance() != this) {
        Show(showGuideForBonusLevel_);
        return;
    }
    UIPanel::OnAppear();
    Init(showGuideForBonusLevel_);
}

void ScreenInitialScreen::Init(bool showGuideForBonusLevel) {
    if (bonusLevelGuide != nullptr) bonusLevelGuide->SetActive(showGuideForBonusLevel);
    if (GameManager* gm = GameManager::Existing()) gm->TryShowInterAds(kInterPlacement);
}

}  // namespace sinkhole
