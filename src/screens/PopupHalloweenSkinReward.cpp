// PopupHalloweenSkinReward.cpp: putting the prize skin on.
#include "screens/PopupHalloweenSkinReward.h"

#include "base/data/GameData.h"
#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "game/SkinWardrobe.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"
#include "screens/PopupHalloweenEvent.h"
#include "screens/effects/EffectOverlay.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Presents the prize skin and puts it on with one tap. Appearing lowers the claimed_ latch and
// shows the reward picture again, since a claim hides it. ClaimSkin raises the latch, asks
// WearSkin to put the skin on, sends the picture to the hole and books the close of this popup and
// the event popup in real time.
void PopupHalloweenSkinReward::OnAppear() {
    if (Instance() != this) {
        Show();
        return;
    }
    claimed_ = false;
    if (rewardRoot != nullptr) rewardRoot->SetActive(true);
    UIPanel::OnAppear();
}

void PopupHalloweenSkinReward::ClaimSkin() {
    if (claimed_) return;
    claimed_ = true;
    constexpr int kSkin = PopupHalloweenEvent::kPrizeSkin;
    GameManager* game = GameManager::Existing();
    if (game != nullptr && game->data && game->RuntimeData != nullptr) {
        const UserData& user = game->data->User;
        // A refusal is only logged. The flight and the close below still run, so the player is not
        // left in a popup whose one button no longer answers.
        if (!WearSkin(*game, kSkin)) {
            log::Warn("event", "the prize skin is not owned yet (", user.AdsWatchedForSkin(kSkin), " of ",
                      user.AdsNeededForSkin(kSkin), " pieces): it is not put on");
        }
    }
    EffectOverlay* overlay = EffectOverlay::Instance();
    if (overlay != nullptr && rewardRoot != nullptr) {
        // The hole may have no canvas position, and then there is no flight. The callback is empty
        // because nothing waits for the landing.
        if (const auto hole = overlay->HoleCanvasPosition()) overlay->AnimateGift(*rewardRoot, *hole, {});
    }
    // Hidden only after AnimateGift was given the object, so the flight starts from a picture that
    // is still active.
    if (rewardRoot != nullptr) rewardRoot->SetActive(false);
    GetWorld().Delayed().Cancel(closeLater_);
    DelayedCallOptions options;
    options.clock = TimeKind::Real;
    options.lifetime = lifetime_.Watch();
    closeLater_ = GetWorld().Delayed().After(
        kCloseDelay,
        [this] {
            Close();
            PopupHalloweenEvent::UnShow();
        },
        options);
}

void PopupHalloweenSkinReward::RegisterEvent() {
    if (claimButton) claimButton->AddListener([this] { ClaimSkin(); }, this);
}

void PopupHalloweenSkinReward::UnregisterEvent() {
    if (claimButton) claimButton->RemoveListenersOf(this);
}

}  // namespace sinkhole
