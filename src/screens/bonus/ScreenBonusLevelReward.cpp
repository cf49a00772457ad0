// ScreenBonusLevelReward.cpp: working out the bonus reward, paying it and ending the bonus level.
#include "screens/bonus/ScreenBonusLevelReward.h"

#include <string>

#include "base/config/GameConfig.h"
#include "base/util/NumberFormatter.h"
#include "game/GameManager.h"
#include "game/MoneyInPlay.h"
#include "game/RuntimeData.h"
#include "gameplay/MobController.h"
#include "level/BonusLevelMapController.h"
#include "level/LevelLoader.h"
#include "level/LevelManager.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"
#include "platform/ui/Label.h"
#include "screens/PlayLoopLinks.h"
#include "screens/popups/PopupContext.h"
#include "services/ServiceInterfaces.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Works out the bonus level's reward, pays it and ends the level. OnAppear computes and shows the
// amount and clears claimed_; the two buttons lead through Claim or ClaimAds to Pay, which credits
// the money and goes on to NextLevel. The claimed_ flag is what ties these together, letting one
// payment through per showing.
ScreenBonusLevelReward::ScreenBonusLevelReward() {
    openSound = TypeSound::OpenPopup;
    closeSound = TypeSound::ClosePopup;
}

// For 20 creatures and an income of 3000, one creature is worth 3000 / 300 = 10 and ten are
// counted, so the reward is 100; a count of 30 gives nothing.
double ScreenBonusLevelReward::RewardFor(int mobsCount, double nextLevelIncome) {
    return nextLevelIncome / kIncomeShare * static_cast<double>(kCreatureWorth - mobsCount);
}

int ScreenBonusLevelReward::StageMobsCount() const {
    // The stage of the bonus map in play; with none to ask, the count every bonus map is made with.
    GameManager* game = GameManager::Existing();
    // A cast to the wrong type gives null, so a map that is not a bonus map falls through to the
    // default count.
    auto* level = game != nullptr ? dynamic_cast<LevelManager*>(game->LevelManager) : nullptr;
    auto* bonus =
        level != nullptr ? dynamic_cast<BonusLevelMapController*>(level->Loader().MainMap()) : nullptr;
    if (bonus != nullptr && bonus->mobController != nullptr) return bonus->mobController->mobsCount;
    return MobController{}.mobsCount;
}

// Prefers the runtime data of the world's links and falls back to the game manager's. The result
// can be null, so callers test it.
RuntimeData* ScreenBonusLevelReward::Runtime() const {
    if (const PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld());
        links != nullptr && links->Runtime() != nullptr)
        return links->Runtime();
    GameManager* game = GameManager::Existing();
    return game != nullptr ? game->RuntimeData.get() : nullptr;
}

void ScreenBonusLevelReward::OnAppear() {
    Root().SetActive(true);
    UIPanel::OnAppear();
    claimed_ = false;
    monsterCount = kCreatureWorth - StageMobsCount();
    if (monsterClaimed != nullptr) monsterClaimed->SetText("x" + std::to_string(monsterCount));
    // Stays zero when the runtime data or the configuration is absent; the screen then still
    // opens, with a reward of zero.
    double income = 0.0;
    const RuntimeData* runtime = Runtime();
    const PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld());
    const GameConfig* config = links != nullptr ? links->Config() : nullptr;
    // Uses the level after the current one: at level 4 it reads the total income of level 5.
    if (runtime != nullptr && config != nullptr)
        income = config->GetLevelConfigurationDetailedByLevel(runtime->Level.Value() + 1).totalIncome;
    // The unrounded amount is kept for paying; the labels get a formatted copy.
    moneyClaim = RewardFor(StageMobsCount(), income);
    const std::string amount = NumberFormatter::FormatNumber(moneyClaim);
    if (moneyText != nullptr) moneyText->SetText(amount);
    if (claimText != nullptr) claimText->SetText("Just " + amount);
}

void ScreenBonusLevelReward::RegisterEvent() {
    if (claim != nullptr) claim->AddListener([this] { Claim(); }, this);
    if (claimAds != nullptr) claimAds->AddListener([this] { ClaimAds(); }, this);
}

void ScreenBonusLevelReward::UnregisterEvent() {
    for (QFButton* button : {claim, claimAds}) {
        if (button != nullptr) button->RemoveListenersOf(this);
    }
}

void ScreenBonusLevelReward::Claim() {
    Pay(moneyClaim);
}

void ScreenBonusLevelReward::ClaimAds() {
    Pay(kAdsFactor * moneyClaim);
}

void ScreenBonusLevelReward::Pay(double amount) {
    if (claimed_) return;  // one payment per showing, however many taps reach it
    // Set before any money moves, so a second tap on either button finds it and returns.
    claimed_ = true;
    // The money goes to one place: the world's MoneyInPlay when there is one, otherwise straight
    // into the runtime data. With neither, the level is still ended.
    if (MoneyInPlay* owner = MoneyInPlay::Of(GetWorld())) {
        owner->CreditNow(amount, MoneySource::Reward);
    } else if (RuntimeData* runtime = Runtime()) {
        runtime->Money.Set(runtime->Money.Value() + amount);
    }
    NextLevel();
}

void ScreenBonusLevelReward::NextLevel() {
    GameManager* game = popups::GameWithData();
    if (game == nullptr) {
        log::Warn("ui", "bonus reward screen: no game manager, the bonus level is not ended");
        return;
    }
    // Logged before the level is ended, so the event carries the saved level as it stands at this
    // point.
    if (IAnalytics* analytics = popups::Analytics(GetWorld()))
        analytics->LogEvent("end_level_bonus", {{"level", std::to_string(game->data->User.Level)}});
    popups::EndCurrentLevel(*game, false);
}

}  // namespace sinkhole
