// PopupSpecialOffer.cpp: the search for the skin to offer, its bonus lines and taking it for an
// advertisement.
#include "screens/PopupSpecialOffer.h"

#include <string>

#include "base/data/GameData.h"
#include "game/GameManager.h"
#include "game/SkinWardrobe.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/RewardedAds.h"
#include "screens/SkinBonusText.h"
#include "screens/SkinIcons.h"
#include "screens/effects/EffectOverlay.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Picks one unowned skin per showing and hands it over once an advertisement has been watched.
// OnAppear runs Init, which asks FindOfferSkin for a candidate, fills in the picture and bonus
// lines and moves currentOfferSkin on through NextOfferStart. ClaimAds requests the advertisement;
// OnAdsWatched grants the skin, sends the picture off and schedules the close. Both check claimed_
// and reward, so one showing grants at most one skin.
int FindOfferSkin(const UserData& user, int start, int skinCount) {
    if (start < 0 || start >= skinCount) return -1;
    const auto open = [&user](int skin) { return user.AdsWatchedForSkin(skin) < user.AdsNeededForSkin(skin); };
    for (int skin = start; skin < skinCount; ++skin) {
        if (open(skin)) return skin;
    }
    // With 20 skins and start 15, this covers 4 to 14 after 15 to 19. Skins 0 to 3 are reached
    // only from a start below 4, and then this loop does nothing.
    for (int skin = kOfferWrapSkin; skin < start; ++skin) {
        if (open(skin)) return skin;
    }
    return -1;
}

int NextOfferStart(int offered, int skinCount) {
    // With 20 skins, 18 leads to 19, and 19 leads back to 4.
    const int next = offered + 1;
    return next < skinCount ? next : kOfferWrapSkin;
}

void PopupSpecialOffer::OnAppear() {
    if (Instance() != this) {
        Show();
        return;
    }
    // The panel's own step runs first, because Init may call Close straight away when there is
    // nothing to offer.
    UIPanel::OnAppear();
    Init();
}

void PopupSpecialOffer::Init() {
    GetWorld().Delayed().Cancel(closeLater_);
    claimed_ = false;
    // OnAdsWatched hid the picture if the last offer was claimed, so it is switched on again.
    if (rewardImage != nullptr) rewardImage->Object().SetActive(true);
    for (ui::Label* line : statText) {
        if (line != nullptr) line->Object().SetActive(false);
    }
    const GameManager* game = GameManager::Existing();
    const int skin = game != nullptr && game->data ? FindOfferSkin(game->data->User, currentOfferSkin, kSkinCount) : -1;
    if (skin < 0) {
        reward = -1;
        Close();
        return;
    }
    reward = skin;
    if (auto* system = ui::WidgetSystem::Of(GetWorld())) AddSkinIcons(system->Icons());
    if (rewardImage != nullptr) rewardImage->picture = SkinIconName(skin);
    const SkinDetail detail = SkinDetailOf(GetWorld(), skin);
    const float values[4] = {detail.increaseCapacity, detail.increaseSpeed, detail.increaseScale,
                             detail.increaseIncome};
    const char* names[4] = {"CAPACITY", "SPEED", "SCALE", "INCOME"};
    // Index i ties label, value and name together, so all three must keep the same order. A bonus
    // of zero or less leaves its line hidden.
    for (std::size_t i = 0; i < statText.size(); ++i) {
        if (statText[i] == nullptr || values[i] <= 0.0f) continue;
        statText[i]->SetText(std::string(names[i]) + ": +" + PercentText(values[i]) + "%");
        statText[i]->Object().SetActive(true);
    }
    // Moved on when the skin is shown, not when it is claimed: refusing skin 15 still starts the
    // next search at 16.
    currentOfferSkin = NextOfferStart(skin, kSkinCount);
}

void PopupSpecialOffer::ClaimAds() {
    if (claimed_ || reward < 0 || GameManager::AdsShowing()) return;
    const LifetimeWatch alive = lifetime_.Watch();
    ShowRewardedAds(
        GetWorld(), kAdsPlacement,
        [this, alive] {
            if (alive.Alive()) OnAdsWatched();
        },
        &GameManager::OnAdsShow, &GameManager::OnAdsUnShow, alive);
}

void PopupSpecialOffer::OnAdsWatched() {
    if (claimed_ || reward < 0) return;
    claimed_ = true;
    // Granted and saved now: a game killed while the picture flies keeps the skin.
    if (GameManager* game = GameManager::Existing()) ClaimSkin(*game, reward);
    if (EffectOverlay* overlay = EffectOverlay::Instance(); overlay != nullptr && rewardImage != nullptr) {
        const glm::vec2 to = overlay->HoleCanvasPosition().value_or(overlay->CanvasSize() * 0.5f);
        overlay->AnimateGift(rewardImage->Object(), to, [] {});
    }
    if (rewardImage != nullptr) rewardImage->Object().SetActive(false);
    DelayedCallOptions options;
    options.clock = TimeKind::Real;
    options.lifetime = lifetime_.Watch();
    // The handle is kept so that Init and OnDisappear can cancel this close before it hits a later
    // showing.
    closeLater_ = GetWorld().Delayed().After(
        kCloseDelay, [this] { Close(); }, options);
}

void PopupSpecialOffer::OnDisappear() {
    GetWorld().Delayed().Cancel(closeLater_);
    closeLater_ = {};
    Panel::OnDisappear();
}

void PopupSpecialOffer::RegisterEvent() {
    // claimButton closes the popup without granting anything; the skin comes only through
    // claimAdsButton.
    if (claimButton) claimButton->AddListener([this] { Close(); }, this);
    if (claimAdsButton) claimAdsButton->AddListener([this] { ClaimAds(); }, this);
}

void PopupSpecialOffer::UnregisterEvent() {
    for (QFButton* button : {claimButton, claimAdsButton}) {
        if (button != nullptr) button->RemoveListenersOf(this);
    }
}

}  // namespace sinkhole
