// PopupHalloweenEvent.cpp: the event popup's set-up, countdown, piece claims and the mode switches.
#include "screens/PopupHalloweenEvent.h"

#include "base/data/GameData.h"
#include "game/GameManager.h"
#include "game/ILevelManager.h"
#include "game/RuntimeData.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "screens/PopupHalloweenSkinReward.h"
#include "screens/effects/EffectOverlay.h"
#include "screens/popups/PopupContext.h"
#include "services/ServiceInterfaces.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Drives the seasonal event popup. Init chooses which mode button shows, starts the one-second
// countdown and draws the four prize pieces from the claimed keys in the runtime data. ClaimPiece
// records and saves a claim before it sends the piece flying, and PieceLanded then draws it and
// opens the skin popup once the set is complete. rewardWaits_ carries that completion from the
// claim to the landing. The mode switches themselves are left to the game manager.
void PopupHalloweenEvent::OnAppear() {
    // Opened by id (the main screens' event buttons): take the class's own way in.
    if (Instance() != this) {
        Show();
        return;
    }
    UIPanel::OnAppear();
    Init();
}

void PopupHalloweenEvent::Init() {
    firstTimeInit = false;
    GameManager* game = GameManager::Existing();
    // Without a game or level manager this is false, so the enter button is the one shown, and the
    // line that sets its interactable leaves it disabled.
    const bool seasonal = game != nullptr && game->LevelManager != nullptr && game->LevelManager->IsHalloween();
    if (exitEventButton != nullptr) exitEventButton->Object().SetActive(seasonal);
    if (toEventButton != nullptr) {
        toEventButton->Object().SetActive(!seasonal);
        toEventButton->interactable = game != nullptr && game->HalloweenEventOpen();
    }
    // Appearing again would otherwise leave the old routine running beside the new one.
    GetWorld().Delayed().Cancel(countDownRoutine);
    // Called once directly, so the text and the door are right at opening, whenever the routine
    // first ticks.
    UpdateCountdown();
    countDownRoutine = EverySecond(GetWorld().Delayed(), lifetime_.Watch(), [this] { UpdateCountdown(); },
                                   TimeKind::Real);
    const RuntimeData* runtime = game != nullptr ? game->RuntimeData.get() : nullptr;
    // Piece keys count from 1. A key never stored reads as false, and without runtime data all
    // four pieces are drawn as not yet claimed.
    for (int key = 1; key <= 4; ++key)
        ShowPiece(key, runtime != nullptr && runtime->CollectedEventPrize.Get(key, false));
}

// Runs at opening and on each tick. Without a game manager it leaves both the text and the button
// as they are.
void PopupHalloweenEvent::UpdateCountdown() {
    const GameManager* game = GameManager::Existing();
    if (eventCountDown != nullptr && game != nullptr) eventCountDown->SetText(game->HalloweenCountdownText());
    // The window may close while the popup shows: the door closes with it.
    if (toEventButton != nullptr && game != nullptr) toEventButton->interactable = game->HalloweenEventOpen();
}

// Turns a key into an array index: key 3 reads index 2, the third piece. A key outside 1 to 4
// gives null, as does a piece that was not set.
ui::Image* PopupHalloweenEvent::PieceImage(int key) const {
    const std::array<ui::Image*, 4> images{firstPiece, secondPiece, thirdPiece, forthPiece};
    return key >= 1 && key <= 4 ? images[static_cast<std::size_t>(key - 1)] : nullptr;
}

void PopupHalloweenEvent::ShowPiece(int key, bool collected) {
    const std::array<const std::string*, 4> active{&firstPieceActive, &secondPieceActive, &thirdPieceActive,
                                                   &forthPieceActive};
    const std::array<const std::string*, 4> inactive{&firstPieceInactive, &secondPieceInactive,
                                                     &thirdPieceInactive, &forthPieceInactive};
    // PieceImage returns null for a key out of range, so the name arrays are indexed only with 0
    // to 3. Keep the lookup inside this test.
    if (ui::Image* image = PieceImage(key))
        image->picture = *(collected ? active : inactive)[static_cast<std::size_t>(key - 1)];
}

// The stored key is the guard against a double grant: a repeated claim returns before the skin's
// count is raised. The order is key, count, completion check, save, and only then the animation.
void PopupHalloweenEvent::ClaimPiece(int key, GameObject* pieceObject) {
    GameManager* game = popups::GameWithData();
    if (game == nullptr || game->RuntimeData == nullptr || key < 1 || key > 4) return;
    RuntimeData& runtime = *game->RuntimeData;
    if (runtime.CollectedEventPrize.Get(key, false)) return;
    // Granted and saved now: a game killed while the piece flies loses neither the piece nor the skin.
    runtime.CollectedEventPrize.Set(key, true);
    UserData& user = game->data->User;
    // Each new piece adds one to the prize skin's watched count, so a count of 2 becomes 3. The
    // skin popup's warning reports this same count as pieces.
    user.SetAdsWatchedForSkin(kPrizeSkin, user.AdsWatchedForSkin(kPrizeSkin) + 1);
    bool complete = true;
    // With keys 1, 2 and 4 stored, key 3 makes this false; claiming 3 makes it true. The current
    // key was stored above, so it counts here.
    for (int k = 1; k <= 4; ++k) complete = complete && runtime.CollectedEventPrize.Get(k, false);
    if (complete) {
        rewardWaits_ = true;
        if (IAnalytics* analytics = popups::Analytics(GetWorld())) analytics->LogEvent(kCompleteEvent, {{"count", "1"}});
        log::Info("event", "the seasonal event is complete: the prize skin is owned");
    }
    game->SaveData();

    EffectOverlay* overlay = EffectOverlay::Instance();
    ui::Image* image = PieceImage(key);
    ui::RectTransform* target = image != nullptr ? image->Object().GetComponent<ui::RectTransform>() : nullptr;
    // With nothing to animate, the landing runs at once, so the piece is still drawn and a
    // completed set still opens the skin popup.
    if (overlay == nullptr || pieceObject == nullptr || target == nullptr) {
        PieceLanded(key);
        return;
    }
    const glm::vec2 to = EffectOverlay::CanvasPositionOf(*target);
    const LifetimeWatch alive = lifetime_.Watch();
    // The flight may outlast the popup. The landing is then skipped, which costs only the drawing
    // and the skin popup, as the grant is already saved.
    overlay->AnimateGift(*pieceObject, to, [this, alive, key] {
        if (alive.Alive()) PieceLanded(key);
    });
}

void PopupHalloweenEvent::PieceLanded(int key) {
    ShowPiece(key, true);
    // However many claims were in flight, the skin popup opens once.
    if (!rewardWaits_) return;
    // Lowered before the popup opens. If pieces 3 and 4 are both flying when the set completes,
    // the first to land opens it and the second finds the flag down.
    rewardWaits_ = false;
    PopupHalloweenSkinReward::Show();
}

void PopupHalloweenEvent::EnterHalloweenMode() {
    if (GameManager* game = GameManager::Existing()) game->EnterHalloweenMode();
}

void PopupHalloweenEvent::ExitHalloweenMode() {
    if (GameManager* game = GameManager::Existing()) game->ExitHalloweenMode();
}

// Stops the countdown with the popup; Init books a new one at the next appearance.
void PopupHalloweenEvent::OnDisappear() {
    GetWorld().Delayed().Cancel(countDownRoutine);
    countDownRoutine = {};
    Panel::OnDisappear();
}

void PopupHalloweenEvent::RegisterEvent() {
    if (closeButton) closeButton->AddListener([this] { Close(); }, this);
    if (toEventButton) toEventButton->AddListener([this] { EnterHalloweenMode(); }, this);
    if (exitEventButton) exitEventButton->AddListener([this] { ExitHalloweenMode(); }, this);
}

void PopupHalloweenEvent::UnregisterEvent() {
    for (QFButton* button : {closeButton, toEventButton, exitEventButton}) {
        if (button != nullptr) button->RemoveListenersOf(this);
    }
}

}  // namespace sinkhole
