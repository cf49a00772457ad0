// PopupSetting.h: the settings popup: sound, music and vibration switches, restore purchase, close.
#pragma once

#include "uikit/UIPanel.h"

namespace sinkhole {

class QFButton;

// Each switch flips its saved setting (1 on, 0 off) at once, shows the matching face (each face says
// ON or OFF, not only a colour) and tells the game through the settings-changed signal, so the sound
// player and the haptics follow before the popup closes. The saved data is written by the game's
// regular saves.
class PopupSetting final : public Panel<PopupSetting, UiPanelType::PopupSetting> {
public:
    QFButton* CloseButton = nullptr;
    QFButton* CloseBG = nullptr;
    QFButton* btnVibrate = nullptr;
    GameObject* vibrateOff = nullptr;
    GameObject* vibrateOn = nullptr;
    QFButton* btnSound = nullptr;
    GameObject* soundOff = nullptr;
    GameObject* soundOn = nullptr;
    QFButton* btnMusic = nullptr;
    GameObject* musicOff = nullptr;
    GameObject* musicOn = nullptr;
    QFButton* btnRestorePurchase = nullptr;

    void OnAppear() override;
    // The button sound, the play-time interstitial when one is due (never on level 1), then the base
    // close steps.
    void Close() override;

    void SwitchSound();
    void SwitchMusic();
    // Turning vibration on plays one rigid-impact pulse as a sample; turning it off plays none.
    void SwitchVibrate();
    void OnClickRestorePurchase();

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init();
    void RefreshFaces();
    void SettingChanged();
};

}  // namespace sinkhole
