// HalloweenEventTask.cpp: a task row's progress, its three looks and its claim.
#include "screens/HalloweenEventTask.h"

#include <string>

#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "gameplay/HalloweenTokens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/MainScreen.h"
#include "screens/MainScreenHalloween.h"
#include "screens/PopupHalloweenEvent.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

// Binds one task row to one token counter and moves it from collecting to claimable to finished.
// OnEnable reads the saved prize flag, subscribes to the counter and wires the claim button.
// Counts then go through UpdateTokenCount, which keeps the button's interactable flag in step with
// the goal. Claimable and Claim both read that flag, so it is the claimable state itself. Claim
// passes the prize key and piece on to the popup.
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kGreyLabel{0.3f, 0.3f, 0.3f, 1.0f};
constexpr glm::vec4 kLiveLabel{0.7f, 0.3f, 0.0f, 1.0f};

// Pairs the two enums by number alone: Tast2 is 1, so it counts the token type whose value is 1.
// Reordering one enum without the other would make rows count the wrong token.
HalloweenTokenType TokenOf(HalloweenTask task) {
    return static_cast<HalloweenTokenType>(static_cast<int>(task));
}

}  // namespace

bool HalloweenEventTask::Claimable() const {
    return !isFinished && claimButton != nullptr && claimButton->interactable;
}

void HalloweenEventTask::OnEnable() {
    // The row can be enabled many times and has no OnDisable, so the previous subscription is
    // dropped here before a new one is added.
    disposables.Clear();
    GameManager* game = GameManager::Existing();
    runtimeData = game != nullptr ? game->RuntimeData.get() : nullptr;
    if (runtimeData == nullptr) return;
    // Read before subscribing, because UpdateTokenCount ignores counts once the row is finished.
    isFinished = runtimeData->CollectedEventPrize.Get(PrizeKey(), false);
    disposables.Add(TokenCount(*runtimeData, TokenOf(task)).Subscribe([this](const int& value) {
        UpdateTokenCount(value);
    }));
    OnClaim = [this] { Claim(); };
    // Held weakly so that the debug hook neither keeps the runtime data alive nor touches it after
    // it is gone.
    const std::weak_ptr<RuntimeData> runtime = game->RuntimeData;
    const HalloweenTokenType type = TokenOf(task);
    OnDebugAddToken = [runtime, type] {
        if (const std::shared_ptr<RuntimeData> live = runtime.lock()) {
            ObservableValue<int>& count = TokenCount(*live, type);
            count.Set(count.Value() + 100);
        }
    };
    if (isFinished) {
        ShowFinishedTask();
    } else {
        if (claimButton != nullptr) claimButton->Object().SetActive(true);
        if (finishedGroup != nullptr) finishedGroup->SetActive(false);
    }
    if (claimButton != nullptr) {
        // Clears listeners from earlier enables, which would otherwise stack up and run the claim
        // several times per tap. It also removes listeners that others put on this button.
        claimButton->RemoveAllListeners();
        claimButton->AddListener([this] {
            if (OnClaim) OnClaim();
        });
    }
}

void HalloweenEventTask::OnDestroy() {
    disposables.Clear();
}

void HalloweenEventTask::UpdateTokenCount(int count) {
    if (isFinished) return;
    // Both sides are cast before dividing, since whole-number division would stay at 0 until the
    // goal: 5 of 20 gives 0.25. The goal must not be 0.
    if (progressFill != nullptr) progressFill->SetFillAmount(static_cast<float>(count) / static_cast<float>(requiredToken));
    if (tokenCountText != nullptr) tokenCountText->SetText(std::to_string(count) + "/" + std::to_string(requiredToken));
    if (count < requiredToken) {
        if (claimButton != nullptr) claimButton->interactable = false;
        if (claimText != nullptr) claimText->colour = kGreyLabel;
        return;
    }
    if (tokenCountText != nullptr) tokenCountText->colour = kGreen;
    if (claimButton != nullptr) claimButton->interactable = true;
    if (claimText != nullptr) claimText->colour = kLiveLabel;
    // Runs for each count at or above the goal, not just the one that reaches it, so further
    // tokens raise the badge again.
    if (MainScreen* screen = MainScreen::Instance()) screen->NotifyEventReward();
    if (MainScreenHalloween* screen = MainScreenHalloween::Instance()) screen->NotifyEventReward();
}

void HalloweenEventTask::ShowFinishedTask() {
    if (tokenCountText != nullptr) {
        tokenCountText->SetText(kCompletedText);
        tokenCountText->colour = kGreen;
    }
    if (claimButton != nullptr) claimButton->Object().SetActive(false);
    if (finishedGroup != nullptr) finishedGroup->SetActive(true);
}

void HalloweenEventTask::Claim() {
    // A claim below the goal (a tap the greyed button let through) or a second one does nothing.
    if (isFinished || runtimeData == nullptr || claimButton == nullptr || !claimButton->interactable) return;
    PopupHalloweenEvent* popup = PopupHalloweenEvent::Instance();
    if (popup == nullptr) return;
    // Set only once the popup is known to exist, so a claim without it leaves the row claimable.
    // It comes before ClaimPiece so that another claim during that call stops at the guard.
    isFinished = true;
    ShowFinishedTask();
    popup->ClaimPiece(PrizeKey(), prizePieceGameObject);
}

void HalloweenEventTask::DebugAddToken() {
    if (OnDebugAddToken) OnDebugAddToken();
}

}  // namespace sinkhole
