// DefeatScreen.cpp: the defeat screen's reward and its two buttons.
#include "screens/popups/DefeatScreen.h"

#include <algorithm>
#include <limits>

#include "base/util/Utils.h"
#include "game/GameManager.h"
#include "game/MoneyInPlay.h"
#include "platform/log/Log.h"
#include "platform/ui/Label.h"
#include "screens/popups/PopupContext.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Grants a consolation reward on each appearance and wires up the retry and skip buttons. Init
// works out the amount from the saved level, shows it, credits it and saves. The sum is done in 64
// bits and clamped, so level 4 gives 4 x 25 + 50 = 150, while a level near the 32-bit limit gives
// the largest 32-bit value instead of overflowing.
std::int32_t DefeatScreen::RewardForLevel(int savedLevel) {
    const std::int64_t reward = static_cast<std::int64_t>(savedLevel) * 25 + 50;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        reward, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void DefeatScreen::OnAppear() {
    UIPanel::OnAppear();
    Init();
}

void DefeatScreen::Init() {
    GameManager* game = popups::GameWithData();
    if (game == nullptr) {
        log::Warn("ui", "defeat screen: no game manager, no reward");
        return;
    }
    // Without a game manager the method has already returned, so rewardGold and the label keep
    // their earlier values.
    rewardGold = RewardForLevel(game->data->User.Level);
    if (rewardLb != nullptr) rewardLb->SetText(Utils::ToFormatString(rewardGold));
    // Through the money owner into the runtime money, which writes itself back into the saved money.
    game->Money().CreditNow(rewardGold, MoneySource::DefeatReward);
    // Saving has to follow the credit, or the saved money would lack this reward.
    game->SaveData();
}

void DefeatScreen::RegisterEvent() {
    if (retryButton != nullptr) retryButton->AddListener([this] { Retry(); }, this);
    if (skipLevelButton != nullptr) skipLevelButton->AddListener([this] { SkipLevel(); }, this);
}

void DefeatScreen::UnregisterEvent() {
    // Listeners are removed by the owner passed to AddListener, so other owners' listeners stay.
    if (retryButton != nullptr) retryButton->RemoveListenersOf(this);
    if (skipLevelButton != nullptr) skipLevelButton->RemoveListenersOf(this);
}

void DefeatScreen::Retry() {
    log::Info("ui", "defeat screen: retry has nothing to play again");
}

void DefeatScreen::SkipLevel() {
    if (GameManager::EnableAds()) {
        log::Info("ui", "defeat screen: skipping a level needs advertisements off");
        return;
    }
    OnCompleteAds();
}

void DefeatScreen::OnCompleteAds() {
    GameManager* game = popups::GameWithData();
    if (game == nullptr) return;
    // This raises the saved level and neither closes the screen nor ends a level.
    ++game->data->User.Level;
    game->SaveData();
}

}  // namespace sinkhole
