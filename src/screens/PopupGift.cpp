// PopupGift.cpp: the gift popup's two looks, its claims and their payout.
#include "screens/PopupGift.h"

#include "base/config/GameConfig.h"
#include "base/util/NumberFormatter.h"
#include "feedback/AudioAssistant.h"
#include "feedback/QFVibrate.h"
#include "game/GameManager.h"
#include "game/MoneyInPlay.h"
#include "game/RuntimeData.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"
#include "platform/ui/Label.h"
#include "screens/GiftButton.h"
#include "screens/PlayLoopLinks.h"
#include "screens/RewardedAds.h"
#include "screens/effects/EffectOverlay.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

// Runs a gift popup driven by the game manager's gift timer: a countdown while seconds remain, and
// at zero an offer with an advertisement, followed later by a smaller free one. Init subscribes to
// the timer and sets the first look, GiftReady switches between the two looks, and Claim and
// ClaimAds both end in Pay, which hands over the money, restarts the timer and books the close.
// rewardReceived_ is the latch between them: Pay sets it, Init and OnDisappear clear it. Delayed
// calls run on real time and carry a watch on lifetime_, and CancelPending drops them when the
// popup appears or goes.
void SetActive(GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

void ShowCoinCounter(World& world, bool show) {
    if (PlayLoopLinks* links = PlayLoopLinks::Of(world)) links->ShowCoinText(show);
}

}  // namespace

void PopupGift::OnAppear() {
    // Opened by id (the main screen's gift button): take the class's own way in.
    if (Instance() != this) {
        Show();
        return;
    }
    UIPanel::OnAppear();
    Init();
}

void PopupGift::Init() {
    // A close still booked from an earlier showing would shut the popup just after it opened
    // again, so both delayed calls go first.
    CancelPending();
    rewardReceived_ = false;
    ShowCoinCounter(GetWorld(), false);
    // Init can run again on the same object; without this the timer would have two subscriptions
    // and do the work twice.
    subscriptions_.Clear();
    GameManager* game = GameManager::Existing();
    if (game == nullptr) {
        log::Warn("gift", "no game manager: the gift has no timer");
        GiftReady(false);
        return;
    }
    SubscribeOptions<int> later;
    later.skipCurrent = true;  // the current value is handled just below
    // Only the value 0 changes the look. The 600 that Pay sets merely rewrites the text, so the
    // ready look stays up until the popup closes.
    subscriptions_.Add(game->GiftTimer.Subscribe(
        [this](const int& seconds) {
            if (giftTimerText != nullptr) giftTimerText->SetText(GiftTimerText(seconds));
            if (seconds == 0) GiftReady(true);
        },
        std::move(later)));
    if (giftTimerText != nullptr) giftTimerText->SetText(GiftTimerText(game->GiftTimer.Value()));
    GiftReady(game->GiftTimer.Value() == 0);
}

// Income of the level being played, read from the runtime data and not from the saved user. It is
// 0 when the links, the config or the runtime data are missing, so the amounts shown and paid are
// then 0 as well.
double PopupGift::Income() const {
    const PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld());
    const GameConfig* config = links != nullptr ? links->Config() : nullptr;
    const RuntimeData* runtime = links != nullptr ? links->Runtime() : nullptr;
    if (config == nullptr || runtime == nullptr) return 0.0;
    return config->GetLevelConfigurationDetailedByLevel(runtime->Level.Value()).totalIncome;
}

void PopupGift::GiftReady(bool ready) {
    SetActive(giftReadyGroup, ready);
    SetActive(giftNotReadyGroup, !ready);
    if (!ready) return;
    // The amount written is the advertisement's; the free claim pays less.
    if (moneyText != nullptr) moneyText->SetText(NumberFormatter::FormatNumber(Income() / 6.0));
    // The free claim starts hidden on both paths. The first-gift path returns before the reveal is
    // booked, so there it stays hidden and the other button is the one that pays.
    if (ClaimButton != nullptr) ClaimButton->Object().SetActive(false);
    const GameManager* game = GameManager::Existing();
    if (game != nullptr && game->data && game->data->User.FirstTimeGift) {
        SetActive(adsIcon, false);  // a new player's first gift pays without an advertisement
        return;
    }
    SetActive(adsIcon, true);
    // Should GiftReady(true) run twice, the 5 s start afresh, and no older call is left to reveal
    // the button early.
    GetWorld().Delayed().Cancel(revealFreeClaim_);
    DelayedCallOptions options;
    options.clock = TimeKind::Real;
    options.lifetime = lifetime_.Watch();
    revealFreeClaim_ = GetWorld().Delayed().After(
        kFreeClaimDelay,
        [this] {
            if (ClaimButton != nullptr) ClaimButton->Object().SetActive(true);
        },
        options);
}

bool PopupGift::FreeClaimPending() const {
    return GetWorld().Delayed().IsPending(revealFreeClaim_);
}

// The free claim. The timer is checked again here because the button's visibility alone does not
// prove the gift is ready. Without a game manager the check and the interstitial are skipped and
// the payout still runs.
void PopupGift::Claim() {
    if (rewardReceived_) return;
    if (GameManager* game = GameManager::Existing()) {
        if (game->GiftTimer.Value() > 0) return;
        game->TryShowInterAds(kClaimInterPlacement);
    }
    Pay(Income() / 10.0);
}

// Unlike the free claim, this one does nothing without a game manager. A first gift pays at once;
// otherwise the payout waits for the advertisement to report its reward through OnAdsWatched.
void PopupGift::ClaimAds() {
    if (rewardReceived_) return;
    GameManager* game = GameManager::Existing();
    if (game == nullptr || game->GiftTimer.Value() > 0) return;
    if (game->data && game->data->User.FirstTimeGift) {
        // OnAdsWatched pays only while this flag is up, so the first gift raises it too and shares
        // the same payout path.
        adClaimPending_ = true;
        OnAdsWatched();
        // Cleared and saved with the coins now on their way (the save counts them), so a restart neither
        // loses them nor gives a second free first gift.
        game->data->User.FirstTimeGift = false;
        game->SaveData();
        return;
    }
    AudioAssistant::Shot(TypeSound::Button);
    QFVibrate::Haptic(QfHapticTypes::SoftImpact);
    // The tap still clicks and vibrates, but while an advertisement is showing it must not ask for
    // a second one.
    if (GameManager::AdsShowing()) return;
    adClaimPending_ = true;
    // The reward may be reported after the popup object is gone. The watch is captured by value,
    // so the callback can test it before it touches `this`.
    const LifetimeWatch alive = lifetime_.Watch();
    ShowRewardedAds(
        GetWorld(), kAdsPlacement,
        [this, alive] {
            if (alive.Alive()) OnAdsWatched();
        },
        &GameManager::OnAdsShow, &GameManager::OnAdsUnShow);
}

void PopupGift::OnAdsWatched() {
    // One payout per advertisement asked for, however often it reports its reward.
    if (!adClaimPending_ || rewardReceived_) return;
    adClaimPending_ = false;
    Pay(Income() / 6.0);
}

void PopupGift::Pay(double money) {
    // Set before any money moves, so a second tap or a late reward report returns early in Claim,
    // ClaimAds or OnAdsWatched.
    rewardReceived_ = true;
    // The coin storm needs both the overlay and a starting point. If either is missing, the money
    // is credited directly, so the payout does not depend on the visuals.
    if (EffectOverlay* overlay = EffectOverlay::Instance();
        overlay != nullptr && moneySpawnTransform != nullptr) {
        overlay->ShowStormOfcoin(*moneySpawnTransform, money);
    } else if (MoneyInPlay* owner = MoneyInPlay::Of(GetWorld())) {
        owner->CreditNow(money, MoneySource::Reward);
    }
    // The timer restarts with the payout, so a popup closed before its 1.3 s cannot pay twice.
    if (GameManager* game = GameManager::Existing()) game->GiftTimer.Set(kGiftSeconds);
    GetWorld().Delayed().Cancel(closeLater_);
    DelayedCallOptions options;
    options.clock = TimeKind::Real;
    options.lifetime = lifetime_.Watch();
    closeLater_ = GetWorld().Delayed().After(
        kCloseDelay, [this] { Close(); }, options);
}

// The close button and the delayed close after a payout both come through here, so either way the
// interstitial is asked for before the panel goes.
void PopupGift::Close() {
    if (GameManager* game = GameManager::Existing()) game->TryShowInterAds(kCloseInterPlacement);
    UIPanel::Close();
}

void PopupGift::OnDisappear() {
    CancelPending();
    rewardReceived_ = false;
    // Undoes the hiding done in Init; without it the coin counter would stay hidden after the
    // popup.
    ShowCoinCounter(GetWorld(), true);
    subscriptions_.Clear();
    Panel::OnDisappear();
}

void PopupGift::CancelPending() {
    GetWorld().Delayed().Cancel(revealFreeClaim_);
    GetWorld().Delayed().Cancel(closeLater_);
    revealFreeClaim_ = {};
    closeLater_ = {};
}

// `this` is passed as the owner of each listener, which is what lets UnregisterEvent remove
// exactly these and leave listeners of others on the same buttons.
void PopupGift::RegisterEvent() {
    if (CloseButton) CloseButton->AddListener([this] { Close(); }, this);
    if (ClaimButton) ClaimButton->AddListener([this] { Claim(); }, this);
    if (ClaimAdsButton) ClaimAdsButton->AddListener([this] { ClaimAds(); }, this);
}

void PopupGift::UnregisterEvent() {
    for (QFButton* button : {CloseButton, ClaimButton, ClaimAdsButton}) {
        if (button != nullptr) button->RemoveListenersOf(this);
    }
}

}  // namespace sinkhole
