// BaseMixUpgradeButton.cpp: the three states of an upgrade button, its labels and the two ways to buy.
#include "screens/BaseMixUpgradeButton.h"

#include "base/config/GameConfig.h"
#include "base/util/NumberFormatter.h"
#include "feedback/AudioAssistant.h"
#include "feedback/QFVibrate.h"
#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/IUpgradeButtonHolder.h"
#include "screens/RewardedAds.h"
#include "uikit/QFButton.h"
#include "uikit/UiTweens.h"

namespace sinkhole {
namespace {

// Sells one level of a statistic by whichever means the player has. UpdateButtonStatus tries money
// first, then an advertisement, then disables the button, and installs the click handler that
// fits. Both purchase paths run RestartUpgradeFx, AddLevel and AfterPurchase in that order, and
// the last refreshes the state again. Money, levels and the advertisement count live in
// RuntimeData, which OnEnable must have found before a purchase can go through.
constexpr float kFxPopScale = 1.3f;
constexpr float kFxPopSeconds = 0.35f;

void SetActive(GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

}  // namespace

void BaseMixUpgradeButton::OnCreate() {
    if (thisButton == nullptr) thisButton = GetComponent<QFButton>();
    if (const PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld())) gameConfig = links->Config();
}

// The runtime data is fetched anew on every showing, while the configuration is looked up again
// only if OnCreate did not find it.
void BaseMixUpgradeButton::OnEnable() {
    if (const PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld())) {
        runtimeData = links->Runtime();
        if (gameConfig == nullptr) gameConfig = links->Config();
    }
}

IUpgradeButtonHolder* BaseMixUpgradeButton::Holder() {
    if (holder == nullptr) holder = GetComponentInParent<IUpgradeButtonHolder>();
    return holder;
}

// Depends on the current game level as well as the statistic's level. It checks no pointers, so
// callers must first make sure that runtimeData and gameConfig are set.
double BaseMixUpgradeButton::PriceOf(int statLevel) const {
    return gameConfig->GetLevelConfigurationDetailedByLevel(runtimeData->Level.Value())
        .GetUpgradePriceByLevel(statLevel);
}

double BaseMixUpgradeButton::NextPrice() const {
    if (runtimeData == nullptr || gameConfig == nullptr) return 0.0;
    // Prices are indexed by the level being bought: a statistic at 3 asks for the price of 4.
    return PriceOf(StatLevel(*runtimeData).Value() + 1);
}

bool BaseMixUpgradeButton::CanUpgradeByMoney() const {
    // This test is needed although NextPrice has its own: the 0 returned there for missing data
    // would make the upgrade look affordable.
    if (runtimeData == nullptr || gameConfig == nullptr) return false;
    return runtimeData->Money.Value() >= NextPrice();
}

bool BaseMixUpgradeButton::CanUpgradeByAds() const {
    // The count is of advertisements already watched: at 7 one more is allowed, at 8 none.
    return runtimeData != nullptr &&
           runtimeData->AdsUpgradeWatchedThisStage.Value() < kMaxAdsUpgradesPerStage;
}

void BaseMixUpgradeButton::UseOnly(void (BaseMixUpgradeButton::*handler)()) {
    if (thisButton == nullptr) return;
    thisButton->interactable = true;
    // Every refresh comes through here, so without the removal the handlers would pile up and one
    // click would buy several times.
    thisButton->RemoveAllListeners();
    thisButton->AddListener([this, handler] { (this->*handler)(); }, this);
}

void BaseMixUpgradeButton::UpdateButtonStatus() {
    if (CanUpgradeByMoney()) {
        state_ = State::ByMoney;
        SetActive(moneyUpgradeVisual, true);
        SetActive(adsUpgradeVisual, false);
        GrayedOutComponent(false);
        UseOnly(&BaseMixUpgradeButton::OnUpgradeByMoneyButtonClicked);
    } else if (CanUpgradeByAds()) {
        state_ = State::ByAds;
        SetActive(moneyUpgradeVisual, false);
        SetActive(adsUpgradeVisual, true);
        GrayedOutComponent(false);
        UseOnly(&BaseMixUpgradeButton::OnUpgradeByAdsButtonClicked);
    } else {
        // The last click handler stays; the button just cannot be pressed.
        state_ = State::Disabled;
        SetActive(moneyUpgradeVisual, true);
        SetActive(adsUpgradeVisual, false);
        GrayedOutComponent(true);
        if (thisButton != nullptr) thisButton->interactable = false;
    }
    // With data missing the state and visuals above are still set, but the labels keep their old
    // text.
    if (runtimeData == nullptr || gameConfig == nullptr) return;
    if (moneyText != nullptr) moneyText->SetText(NumberFormatter::FormatNumber(NextPrice()));
    // The label shows the total level, while the price above follows the statistic's own level;
    // the two can differ.
    if (levelText != nullptr) levelText->SetText("Lvl " + std::to_string(TotalLevel(*runtimeData).Value()));
}

void BaseMixUpgradeButton::GrayedOutComponent(bool grayedOut) {
    if (moneyText != nullptr)
        moneyText->colour = glm::vec4(kPriceRed, kPriceGreen, kPriceBlue, grayedOut ? kGreyedAlpha : 1.0f);
    if (moneyPurchaseButtonBackground != nullptr)
        moneyPurchaseButtonBackground->Object().SetActive(!grayedOut);
    if (disabledMoneyPurchaseButtonBackground != nullptr)
        disabledMoneyPurchaseButtonBackground->Object().SetActive(grayedOut);
}

void BaseMixUpgradeButton::RestartUpgradeFx() {
    if (upgradeFX == nullptr) return;
    Transform& fx = upgradeFX->GetTransform();
    // A purchase within 0.35 seconds of the last finds its pop still running; left alive, that
    // tween would fight over the scale and hide the burst early.
    KillTweens(GetWorld(), &fx);
    upgradeFX->SetActive(true);
    fx.SetLocalScale(glm::vec3(kFxPopScale));
    UiTween how;
    how.target = &fx;
    how.owner = lifetime_.Watch();
    how.duration = kFxPopSeconds;
    how.ease.type = tween::EasingType::OutBack;
    how.onComplete = [object = upgradeFX] { object->SetActive(false); };
    TweenVec3(
        GetWorld(), [&fx] { return fx.LocalScale(); }, [&fx](const glm::vec3& s) { fx.SetLocalScale(s); },
        glm::vec3(1.0f), how);
}

// Raises both counters together and does not check runtimeData; both purchase paths test it
// beforehand.
void BaseMixUpgradeButton::AddLevel() {
    TotalLevel(*runtimeData).Set(TotalLevel(*runtimeData).Value() + 1);
    StatLevel(*runtimeData).Set(StatLevel(*runtimeData).Value() + 1);
}

void BaseMixUpgradeButton::AfterPurchase() {
    if (PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld())) links->ShowUpgradeFx(Stat());
    // A purchase changes money or the advertisement count, which other buttons may depend on, so
    // the holder refreshes them all. Without a holder the button refreshes itself alone.
    if (IUpgradeButtonHolder* popup = Holder()) {
        popup->UpdateAllButtonStatus();
    } else {
        UpdateButtonStatus();
    }
}

void BaseMixUpgradeButton::OnUpgradeByMoneyButtonClicked() {
    if (runtimeData == nullptr || gameConfig == nullptr) return;
    AudioAssistant::Shot(TypeSound::UPGRADE);
    QFVibrate::Haptic(QfHapticTypes::SoftImpact);
    RestartUpgradeFx();
    // Must come before the charge. At level 3 the button showed PriceOf(4); after this the level
    // is 4, so PriceOf(4) is what gets deducted.
    AddLevel();
    // The price shown: that of the level just bought.
    runtimeData->Money.Set(runtimeData->Money.Value() - PriceOf(StatLevel(*runtimeData).Value()));
    AfterPurchase();
}

void BaseMixUpgradeButton::OnUpgradeByAdsButtonClicked() {
    AudioAssistant::Shot(TypeSound::Button);
    QFVibrate::Haptic(QfHapticTypes::SoftImpact);
    if (GameManager::AdsShowing()) return;
    log::Info("ads", "rewarded placement ", adsPlacement);
    // Lets the reward callback find out whether the button still exists when the advertisement
    // ends.
    const LifetimeWatch alive = lifetime_.Watch();
    ShowRewardedAds(
        GetWorld(), adsPlacement,
        [this, alive] {
            if (alive.Alive()) OnAdsWatched();
        },
        &GameManager::OnAdsShow, &GameManager::OnAdsUnShow);
}

void BaseMixUpgradeButton::OnAdsWatched() {
    if (runtimeData == nullptr) return;
    RestartUpgradeFx();
    AddLevel();
    // Counted before AfterPurchase so the refresh sees it: the eighth advertisement takes the
    // count to 8, and the button no longer offers another.
    runtimeData->AdsUpgradeWatchedThisStage.Set(runtimeData->AdsUpgradeWatchedThisStage.Value() + 1);
    AfterPurchase();
}

}  // namespace sinkhole
