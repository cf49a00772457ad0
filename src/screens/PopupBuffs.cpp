// PopupBuffs.cpp: the buff popups' advertisement button, grant and close.
#include "screens/PopupBuffs.h"

#include "feedback/AudioAssistant.h"
#include "feedback/QFVibrate.h"
#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "level/BuffController.h"
#include "platform/log/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "screens/RewardedAds.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Runs the shared part of the buff popups: a press grants the buff at once on level 1, and
// otherwise shows a rewarded advertisement and grants from its callback. Both ways end in Grant,
// which starts the buff, runs AfterAdsWatched and closes the popup. SetUp applies the same level
// test to the advertisement icon.
bool BuffPopupParts::FreeLevel(World& /*world*/) {
    GameManager* game = GameManager::Existing();
    return game != nullptr && game->RuntimeData != nullptr && game->RuntimeData->Level.Value() == 1;
}

void BuffPopupParts::SetUp(World& world) {
    if (AdsIcon != nullptr) AdsIcon->SetActive(!FreeLevel(world));
}

void BuffPopupParts::Press(UIPanel& self, Kind kind, const char* placement) {
    AudioAssistant::Shot(TypeSound::Button);
    QFVibrate::Haptic(QfHapticTypes::SoftImpact);
    if (FreeLevel(self.GetWorld())) {
        Grant(self, kind);
        return;
    }
    // Ignores a second tap while an advertisement is up, so one press cannot queue another.
    if (GameManager::AdsShowing()) return;
    log::Info("ads", "rewarded placement ", placement);
    const LifetimeWatch alive = lifetime_.Watch();
    UIPanel* panel = &self;
    ShowRewardedAds(
        self.GetWorld(), placement,
        [this, panel, kind, alive] {
            // The callback may come after the popup is gone, so the watch is checked before either
            // raw pointer is used. It watches these parts, not the panel, so the panel must live
            // at least as long.
            if (alive.Alive()) Grant(*panel, kind);
        },
        &GameManager::OnAdsShow, &GameManager::OnAdsUnShow, alive);
}

void BuffPopupParts::Grant(UIPanel& self, Kind kind) {
    if (BuffController* buffs = self.GetWorld().GetService<BuffController>()) {
        switch (kind) {
            case Kind::Speed:
                buffs->ActiveSpeedBuff();
                break;
            case Kind::Scale:
                buffs->ActiveScaleBuff();
                break;
            case Kind::Capacity:
                buffs->ActiveCapacityBuff();
                break;
        }
    }
    // The pick-up's own callback checks that the pick-up is still there.
    if (const std::function<void()> after = std::move(AfterAdsWatched)) after();
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a later
    // grant then cannot run the same callback again.
    AfterAdsWatched = nullptr;
    self.Close();
}

void BuffPopupParts::AskCloseInterstitial(const char* placement) {
    if (GameManager* gm = GameManager::Existing()) gm->TryShowInterAds(placement);
}

// The placement is captured as a bare pointer, so its text must outlive the listeners, as a string
// literal does.
void BuffPopupParts::Listen(UIPanel& self, Kind kind, const char* placement) {
    if (CloseButton != nullptr) CloseButton->AddListener([panel = &self] { panel->Close(); }, this);
    if (AdsButton != nullptr)
        AdsButton->AddListener([this, panel = &self, kind, placement] { Press(*panel, kind, placement); },
                               this);
}

void BuffPopupParts::StopListening(UIPanel& /*self*/) {
    if (CloseButton != nullptr) CloseButton->RemoveListenersOf(this);
    if (AdsButton != nullptr) AdsButton->RemoveListenersOf(this);
}

}  // namespace sinkhole
