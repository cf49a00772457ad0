// PlayFlowServices.cpp: the level flow's calls to the screens, the camera and the music.
#include "play/PlayFlowServices.h"

#include "feedback/AudioAssistant.h"
#include "gameplay/hole/CameraController.h"
#include "screens/MainScreen.h"
#include "screens/PopupOfflineReward.h"
#include "screens/ScreenInitialScreen.h"
#include "screens/popups/VictoryScreen.h"

namespace sinkhole {

void PlayFlowServices::ShowInitialScreen(bool bonusGuide) {
    ++calls.initialScreen;
    if (bonusGuide) ++calls.initialScreenWithBonusGuide;
    ScreenInitialScreen::Show(bonusGuide);
}

void PlayFlowServices::ShowMainScreen() {
    ++calls.mainScreen;
    MainScreen::Show();
}

void PlayFlowServices::ShowOfflineReward() {
    ++calls.offlineReward;
    PopupOfflineReward::Show();
}

void PlayFlowServices::CloseVictoryScreens() {
    ++calls.closeVictory;
    VictoryScreen::Unshow();
}

void PlayFlowServices::SetBonusPreviewCamera(bool preview) {
    ++calls.bonusCamera;
    if (CameraController* camera = CameraController::Instance())
        camera->SetupCameraForBonusLevelPreview(preview);
}

void PlayFlowServices::PlayMainMusic() {
    ++calls.mainMusic;
    if (AudioAssistant* sound = AudioAssistant::Instance()) sound->PlayMainGameMusic();
}

}  // namespace sinkhole
