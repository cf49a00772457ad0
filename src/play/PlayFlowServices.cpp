// PlayFlowServices.cpp: the level flow's calls to the screens, the camera, the music and the buffs.
#include "play/PlayFlowServices.h"

#include "feedback/AudioAssistant.h"
#include "gameplay/hole/CameraController.h"
#include "level/BuffController.h"
#include "screens/MainScreen.h"
#include "screens/MainScreenHalloween.h"
#include "screens/PopupOfflineReward.h"
#include "screens/PopupRate.h"
#include "screens/PopupSpecialOffer.h"
#include "uikit/GUIManager.h"
#include "screens/ScreenInitialScreen.h"
#include "screens/bonus/ScreenBonusLevelReward.h"
#include "screens/bonus/ScreenBonusMain.h"
#include "screens/popups/VictoryScreen.h"
#include "screens/popups/VictoryScreenHalloween.h"

namespace sinkhole {

// Answers the level flow's requests with the scene's buff controller, screens, camera and music,
// counting them in calls. A buff request looks its controller up through the Ref each time; with
// none there it goes to the LevelFlowStandIns version and is not counted here. Screens open
// directly, except the rating prompt and the special offer, which wait in the GUIManager's popup
// queue.
void PlayFlowServices::AllowMapBuffs() {
    if (BuffController* controller = buffs.Get()) {
        ++calls.allowMapBuffs;
        // A permission that stays set, not a single action: nothing in this class takes it back.
        controller->canSpawnBuff = true;
        return;
    }
    LevelFlowStandIns::AllowMapBuffs();
}

void PlayFlowServices::EndAllBuffs() {
    if (BuffController* controller = buffs.Get()) {
        ++calls.endAllBuffs;
        controller->ClearBuff();
        return;
    }
    LevelFlowStandIns::EndAllBuffs();
}

void PlayFlowServices::ActiveSpeedBuff() {
    if (BuffController* controller = buffs.Get()) {
        ++calls.speedBuff;
        controller->ActiveSpeedBuff();
        return;
    }
    LevelFlowStandIns::ActiveSpeedBuff();
}

void PlayFlowServices::ActiveScaleBuff() {
    if (BuffController* controller = buffs.Get()) {
        ++calls.scaleBuff;
        controller->ActiveScaleBuff();
        return;
    }
    LevelFlowStandIns::ActiveScaleBuff();
}

void PlayFlowServices::ActiveCapacityBuff() {
    if (BuffController* controller = buffs.Get()) {
        ++calls.capacityBuff;
        controller->ActiveCapacityBuff();
        return;
    }
    LevelFlowStandIns::ActiveCapacityBuff();
}

void PlayFlowServices::ActiveSellingBuff() {
    if (BuffController* controller = buffs.Get()) {
        ++calls.sellingBuff;
        controller->ActiveSellingBuff();
        return;
    }
    LevelFlowStandIns::ActiveSellingBuff();
}

// The first counter is the total and the second the guided part of it: one plain and one guided
// call leave 2 and 1.
void PlayFlowServices::ShowInitialScreen(bool bonusGuide) {
    ++calls.initialScreen;
    if (bonusGuide) ++calls.initialScreenWithBonusGuide;
    ScreenInitialScreen::Show(bonusGuide);
}

void PlayFlowServices::ShowMainScreen() {
    ++calls.mainScreen;
    // Read at each call, so the flag must be set before the flow first asks for a screen or music.
    if (halloween) {
        MainScreenHalloween::Show();
        return;
    }
    MainScreen::Show();
}

void PlayFlowServices::ShowOfflineReward() {
    ++calls.offlineReward;
    PopupOfflineReward::Show();
}

void PlayFlowServices::ShowRatingPopup() {
    // Counts the request, not the popup: it rises even when there is no GUIManager to queue it.
    ++calls.ratingPopup;
    if (GUIManager* gui = GUIManager::Instance()) gui->AddPopupQueue([] { PopupRate::Show(); });
}

void PlayFlowServices::ShowSpecialOffer() {
    ++calls.specialOffer;
    GUIManager* gui = GUIManager::Instance();
    if (gui == nullptr) return;
    // The queued lambda holds a copy of inPlay instead of this, so it can still run after the
    // component is gone. A later change to inPlay does not reach an offer already queued.
    const std::function<bool()> playing = inPlay;
    gui->AddPopupQueue([playing] {
        // Its turn may come after the first tap started play: then it stays away.
        if (playing && playing()) return;
        PopupSpecialOffer::Show();
    });
}

void PlayFlowServices::ShowBonusMainPreview() {
    ++calls.bonusMainPreview;
    ScreenBonusMain::Show(true);
}

void PlayFlowServices::CloseVictoryScreens() {
    ++calls.closeVictory;
    // Closes all three whatever the halloween flag says, so the flow need not know which one was
    // opened.
    VictoryScreen::Unshow();
    ScreenBonusLevelReward::Unshow();
    VictoryScreenHalloween::Unshow();
}

void PlayFlowServices::SetBonusPreviewCamera(bool preview) {
    ++calls.bonusCamera;
    if (CameraController* camera = CameraController::Instance())
        camera->SetupCameraForBonusLevelPreview(preview);
}

void PlayFlowServices::PlayMainMusic() {
    ++calls.mainMusic;
    AudioAssistant* sound = AudioAssistant::Instance();
    if (sound == nullptr) return;
    if (halloween) {
        sound->PlayHalloweenMusic();
    } else {
        sound->PlayMainGameMusic();
    }
}

}  // namespace sinkhole
