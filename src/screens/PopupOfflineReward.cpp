// PopupOfflineReward.cpp: the reward for time away, its two claims and their payout.
#include "screens/PopupOfflineReward.h"

#include "base/config/GameConfig.h"
#include "base/util/NumberFormatter.h"
#include "feedback/AudioAssistant.h"
#include "feedback/QFVibrate.h"
#include "game/GameManager.h"
#include "game/MoneyInPlay.h"
#include "game/OfflineReward.h"
#include "game/RuntimeData.h"
#include "platform/runtime/World.h"
#include "platform/ui/Label.h"
#include "screens/PlayLoopLinks.h"
#include "screens/RewardedAds.h"
#include "screens/effects/EffectOverlay.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Offers money for time away and pays it once, either as it stands or doubled after an
// advertisement. Init fixes reward_ from the saved level and the hours the game manager reports,
// and both claims work from that stored value. Claim and OnAdsWatched meet in Pay, which raises
// claimed_, hands over the money, tells the game the reward is paid and books the close.
void PopupOfflineReward::OnAppear() {
    if (Instance() != this) {
        Show();
        return;
    }
    UIPanel::OnAppear();
    Init();
}

void PopupOfflineReward::Init() {
    GetWorld().Delayed().Cancel(closeLater_);
    claimed_ = false;
    // An advertisement asked for in an earlier showing may still report its reward; with the flag
    // down, OnAdsWatched ignores it.
    adClaimPending_ = false;
    const GameManager* game = GameManager::Existing();
    const PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld());
    const GameConfig* config = links != nullptr ? links->Config() : nullptr;
    // Taken from the saved user, as opposed to the runtime level, with level 1 when no data is
    // loaded.
    const int level = game != nullptr && game->data ? game->data->User.Level : 1;
    const double hours = game != nullptr ? game->OfflineReward.Hours() : 0.0;
    // No config means no income, and no game manager means 0 hours; the popup still opens with the
    // sum worked out from those zeros.
    const double income =
        config != nullptr ? config->GetLevelConfigurationDetailedByLevel(level).totalIncome : 0.0;
    reward_ = OfflineRewardFor(income, hours);
    if (moneyText != nullptr) moneyText->SetText(NumberFormatter::FormatNumber(reward_));
}

void PopupOfflineReward::Claim() {
    if (claimed_) return;
    Pay(reward_);
}

void PopupOfflineReward::ClaimAds() {
    if (claimed_) return;
    AudioAssistant::Shot(TypeSound::Button);
    QFVibrate::Haptic(QfHapticTypes::SoftImpact);
    // Returns after the click and the vibration but before the flag is raised, so a tap during an
    // advertisement leaves the pending state unchanged.
    if (GameManager::AdsShowing()) return;
    adClaimPending_ = true;
    // Guards the callback against a popup destroyed while the advertisement was running.
    const LifetimeWatch alive = lifetime_.Watch();
    ShowRewardedAds(
        GetWorld(), kAdsPlacement,
        [this, alive] {
            if (alive.Alive()) OnAdsWatched();
        },
        &GameManager::OnAdsShow, &GameManager::OnAdsUnShow);
}

void PopupOfflineReward::OnAdsWatched() {
    // Both tests matter: the first stops a second report of the same advertisement, the second
    // stops a report that arrives after the plain claim has paid.
    if (!adClaimPending_ || claimed_) return;
    adClaimPending_ = false;
    // A reward_ of 800 shown in the popup pays 1600 here. The text keeps the single amount.
    Pay(2.0 * reward_);
}

void PopupOfflineReward::Pay(double money) {
    // Raised first, so neither button nor a late report can start another payout during the 1.5 s
    // before the close.
    claimed_ = true;
    // Falls back to a direct credit when the overlay or the coins' starting point is missing.
    if (EffectOverlay* overlay = EffectOverlay::Instance(); overlay != nullptr && moneyFrom != nullptr) {
        overlay->ShowStormOfcoin(*moneyFrom, money);
    } else if (MoneyInPlay* owner = MoneyInPlay::Of(GetWorld())) {
        owner->CreditNow(money, MoneySource::Reward);
    }
    // The coins wait in the money owner now (a save counts them, a quit or scene load pays them).
    if (GameManager* game = GameManager::Existing()) game->OfflineReward.Paid();
    DelayedCallOptions options;
    options.clock = TimeKind::Real;
    options.lifetime = lifetime_.Watch();
    closeLater_ = GetWorld().Delayed().After(
        kCloseDelay, [this] { Close(); }, options);
}

void PopupOfflineReward::OnDisappear() {
    // If the popup goes before its delayed close is due, that close must not hit a later showing.
    GetWorld().Delayed().Cancel(closeLater_);
    closeLater_ = {};
    Panel::OnDisappear();
}

void PopupOfflineReward::RegisterEvent() {
    if (claimButton) claimButton->AddListener([this] { Claim(); }, this);
    if (claimAdsButton) claimAdsButton->AddListener([this] { ClaimAds(); }, this);
}

void PopupOfflineReward::UnregisterEvent() {
    for (QFButton* button : {claimButton, claimAdsButton}) {
        if (button != nullptr) button->RemoveListenersOf(this);
    }
}

}  // namespace sinkhole
