// PopupSetting.cpp: the three switches and closing the settings.
#include "screens/popups/PopupSetting.h"

#include "feedback/AudioAssistant.h"
#include "feedback/QFVibrate.h"
#include "game/EventGlobalManager.h"
#include "game/GameManager.h"
#include "game/IAPManager.h"
#include "platform/log/Log.h"
#include "screens/popups/PopupContext.h"
#include "services/ServiceInterfaces.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

void ShowFaces(GameObject* on, GameObject* off, float value) {
    if (on != nullptr) on->SetActive(value == 1.0f);
    if (off != nullptr) off->SetActive(value == 0.0f);
}

// Whatever is not exactly 1 counts as off: 1 gives 0, while 0 and a stray 0.5 both give 1, so one
// tap brings an odd value back to a valid one.
template <class T>
T Flipped(T value) {
    return value == T(1) ? T(0) : T(1);
}

}  // namespace

void PopupSetting::OnAppear() {
    UIPanel::OnAppear();
    Init();
}

void PopupSetting::Init() {
    RefreshFaces();
}

void PopupSetting::RefreshFaces() {
    const GameManager* game = popups::GameWithData();
    // Without game data the faces stay as they were.
    if (game == nullptr) return;
    const SettingData& setting = game->data->setting;
    // Haptic is an integer while sound and music are floats; the cast lets all three share
    // ShowFaces, and 0 and 1 convert exactly.
    ShowFaces(vibrateOn, vibrateOff, static_cast<float>(setting.Haptic));
    ShowFaces(soundOn, soundOff, setting.Sound);
    ShowFaces(musicOn, musicOff, setting.Music);
}

void PopupSetting::RegisterEvent() {
    if (CloseButton != nullptr) CloseButton->AddListener([this] { Close(); }, this);
    if (CloseBG != nullptr) CloseBG->AddListener([this] { Close(); }, this);
    if (btnVibrate != nullptr) btnVibrate->AddListener([this] { SwitchVibrate(); }, this);
    if (btnSound != nullptr) btnSound->AddListener([this] { SwitchSound(); }, this);
    if (btnMusic != nullptr) btnMusic->AddListener([this] { SwitchMusic(); }, this);
    if (btnRestorePurchase != nullptr)
        btnRestorePurchase->AddListener([this] { OnClickRestorePurchase(); }, this);
}

void PopupSetting::UnregisterEvent() {
    // A button added to RegisterEvent must be added to this list too, or its listener stays
    // behind.
    for (QFButton* button : {CloseButton, CloseBG, btnVibrate, btnSound, btnMusic, btnRestorePurchase}) {
        if (button != nullptr) button->RemoveListenersOf(this);
    }
}

void PopupSetting::SwitchSound() {
    GameManager* game = popups::GameWithData();
    if (game == nullptr) return;
    float& sound = game->data->setting.Sound;
    sound = Flipped(sound);
    // The runtime mirror follows, so a later write through it is never taken for "no change".
    if (game->RuntimeData != nullptr) game->RuntimeData->Sound.Set(sound);
    RefreshFaces();
    SettingChanged();
    // Comes after the signal, so the click is played under the new setting.
    AudioAssistant::Shot(TypeSound::Button);
}

void PopupSetting::SwitchMusic() {
    GameManager* game = popups::GameWithData();
    if (game == nullptr) return;
    float& music = game->data->setting.Music;
    music = Flipped(music);
    // The mirror is kept in step for the same reason as in SwitchSound.
    if (game->RuntimeData != nullptr) game->RuntimeData->Music.Set(music);
    RefreshFaces();
    SettingChanged();
    AudioAssistant::Shot(TypeSound::Button);
}

void PopupSetting::SwitchVibrate() {
    GameManager* game = popups::GameWithData();
    if (game == nullptr) return;
    int& haptic = game->data->setting.Haptic;
    if (haptic == 1) {
        haptic = 0;
    } else {
        haptic = 1;
        // The setting must already be 1 here, so that the sample pulse is asked for with vibration
        // on.
        QFVibrate::Haptic(QfHapticTypes::RigidImpact);
    }
    RefreshFaces();
    SettingChanged();
    AudioAssistant::Shot(TypeSound::Button);
}

void PopupSetting::OnClickRestorePurchase() {
    AudioAssistant::Shot(TypeSound::Button);
    // The store hands every owned product back; what it grants follows as for a purchase.
    if (IAPManager* iap = IAPManager::Instance()) iap->RestorePurchases();
}

void PopupSetting::SettingChanged() {
    if (EventGlobalManager* events = EventGlobalManager::Instance()) events->OnUpdateSetting.Dispatch();
}

void PopupSetting::Close() {
    AudioAssistant::Shot(TypeSound::Button);
    const GameManager* game = popups::GameWithData();
    // Without game data the level cannot be checked, so no interstitial is shown. AdsShowing()
    // keeps a second one from starting over one already up.
    if (GameManager::CanShowInter() && !GameManager::AdsShowing() && game != nullptr &&
        game->data->User.Level != 1) {
        if (IAdManager* ads = popups::Ads(GetWorld())) {
            log::Info("ads", "interstitial on closing the settings: ", GameManager::kPlayTimePlacement);
            ads->ShowInterstitialAd(GameManager::kPlayTimePlacement, &GameManager::OnAdsShow,
                                    &GameManager::OnAdsUnShow);
        }
    }
    // Reached on every path, so the popup closes whether or not an interstitial was asked for.
    UIPanel::Close();
}

}  // namespace sinkhole
