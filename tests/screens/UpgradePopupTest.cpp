// UpgradePopupTest.cpp: the upgrade popup's three buttons: money purchases at the level's prices, rewarded
// purchases up to the cap, and the states the buttons show, pressed through hit testing.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "base/util/NumberFormatter.h"
#include "game/GameManager.h"
#include "platform/ui/Label.h"
#include "screens/PopupUpgrade.h"
#include "screens/UpgradeCapacityButton.h"
#include "screens/UpgradeScaleButton.h"
#include "screens/UpgradeSpeedButton.h"
#include "screens/popups/PopupNoInternet.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

using State = BaseMixUpgradeButton::State;
using testing::ScreensFixture;

// The buttons stand in the order speed, scale, capacity; the tests index them by it, and
// ExpectStates takes its states in the same order.
struct Popup {
    PopupUpgrade* popup;
    std::array<BaseMixUpgradeButton*, 3> buttons;
};

Popup Open() {
    PopupUpgrade* popup = PopupUpgrade::Show();
    // ASSERT_NE needs a void function, so a missing popup is reported here and a Popup of null
    // pointers is returned.
    EXPECT_NE(popup, nullptr);
    if (popup == nullptr) return {};
    return {popup, {popup->upgradeSpeedButton, popup->upgradeScaleButton, popup->upgradecapacityButton}};
}

// The statistic level passed is the one being bought, not the one already reached: a statistic at
// level 2 is priced with 3.
double Price(int level, int statLevel) {
    return testing::ScreensConfig().Game.GetLevelConfigurationDetailedByLevel(level).GetUpgradePriceByLevel(
        statLevel);
}

void ExpectStates(const Popup& p, State speed, State scale, State capacity) {
    EXPECT_EQ(p.buttons[0]->CurrentState(), speed);
    EXPECT_EQ(p.buttons[1]->CurrentState(), scale);
    EXPECT_EQ(p.buttons[2]->CurrentState(), capacity);
}

TEST(UpgradePopup, MoneyEqualToThePriceBuysExactlyThatAndReevaluatesAllThreeButtons) {
    ScreensFixture f;
    // Speed stands at 2 in this level and at 9 in total, so the next step costs Price(3, 3). Scale
    // and capacity are at 0 and cost Price(3, 1), which the same money also covers.
    f.runtime.Level.Set(3);
    f.runtime.SpeedLevel.Set(2);
    f.runtime.TotalSpeedLevel.Set(9);
    const double price = Price(3, 3);
    ASSERT_GT(price, 0.0);
    ASSERT_LT(Price(3, 1), price);  // the other two statistics are cheaper at level 0
    // Money equal to the price must be enough; if more than the price were required, the speed
    // button would show the advertisement.
    f.runtime.Money.Set(price);
    Popup p = Open();
    ExpectStates(p, State::ByMoney, State::ByMoney, State::ByMoney);
    EXPECT_EQ(p.buttons[0]->moneyText->Text(), NumberFormatter::FormatNumber(price));
    // The label shows the total of 9, not the 2 steps taken in this level.
    EXPECT_EQ(p.buttons[0]->levelText->Text(), "Lvl 9");
    EXPECT_TRUE(p.buttons[0]->moneyUpgradeVisual->ActiveSelf());
    EXPECT_FALSE(p.buttons[0]->adsUpgradeVisual->ActiveSelf());

    f.Frames(30);  // the popup's slide-in is over
    ASSERT_TRUE(f.Tap(*p.buttons[0]->thisButton));
    // The exact comparison with zero holds because the price is subtracted from the very same
    // value.
    EXPECT_EQ(f.runtime.Money.Value(), 0.0);
    // One purchase raises both speed counters, the level's own from 2 to 3 and the total from 9 to
    // 10, and leaves scale alone.
    EXPECT_EQ(f.runtime.SpeedLevel.Value(), 3);
    EXPECT_EQ(f.runtime.TotalSpeedLevel.Value(), 10);
    EXPECT_EQ(f.runtime.ScaleLevel.Value(), 0);
    EXPECT_EQ(f.Played("upgrade"), 1);
    EXPECT_EQ(f.haptics.Pulses().size(), 1u);
    // All three re-evaluated against no money: each now offers the advertisement.
    ExpectStates(p, State::ByAds, State::ByAds, State::ByAds);
    EXPECT_EQ(p.buttons[0]->levelText->Text(), "Lvl 10");
    // Speed now stands at 3, so the button already shows the price of step 4, even though it
    // offers the advertisement.
    EXPECT_EQ(p.buttons[0]->moneyText->Text(), NumberFormatter::FormatNumber(Price(3, 4)));
    EXPECT_FALSE(p.buttons[1]->moneyUpgradeVisual->ActiveSelf());
    EXPECT_TRUE(p.buttons[1]->adsUpgradeVisual->ActiveSelf());
}

TEST(UpgradePopup, MoneyArrivingWhileOpenChangesNothingUntilTheNextShowing) {
    ScreensFixture f;
    f.runtime.Money.Set(0.0);
    // With no money and the advertisement cap reached, neither way to pay is left, so all three
    // buttons are disabled.
    f.runtime.AdsUpgradeWatchedThisStage.Set(BaseMixUpgradeButton::kMaxAdsUpgradesPerStage);
    Popup p = Open();
    ExpectStates(p, State::Disabled, State::Disabled, State::Disabled);
    EXPECT_FALSE(p.buttons[2]->moneyPurchaseButtonBackground->Object().ActiveSelf());
    EXPECT_TRUE(p.buttons[2]->disabledMoneyPurchaseButtonBackground->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(p.buttons[2]->moneyText->colour.a, BaseMixUpgradeButton::kGreyedAlpha);
    // The buttons do not follow the money while the popup is open; their states are worked out
    // when it is shown and again after a purchase.
    f.runtime.Money.Set(1e12);
    ExpectStates(p, State::Disabled, State::Disabled, State::Disabled);
    PopupUpgrade::Unshow();
    EXPECT_EQ(PopupUpgrade::Instance(), nullptr);
    // The new result is dropped and p is read again: the same button objects serve every showing,
    // so the old pointers see the new states.
    Open();
    ExpectStates(p, State::ByMoney, State::ByMoney, State::ByMoney);
    EXPECT_FLOAT_EQ(p.buttons[2]->moneyText->colour.a, 1.0f);
    EXPECT_TRUE(p.buttons[2]->moneyPurchaseButtonBackground->Object().ActiveSelf());
}

TEST(UpgradePopup, TheEighthRewardedUpgradeOfTheLevelDisablesWhatMoneyCannotBuy) {
    ScreensFixture f;
    f.runtime.Level.Set(2);
    f.runtime.AdsUpgradeWatchedThisStage.Set(7);
    // All three statistics are at 0 and share the price Price(2, 1). One less than that rules out
    // money, and 7 watched leaves exactly one rewarded upgrade.
    f.runtime.Money.Set(Price(2, 1) - 1.0);
    Popup p = Open();
    ExpectStates(p, State::ByAds, State::ByAds, State::ByAds);
    f.Frames(30);

    ASSERT_TRUE(f.Tap(*p.buttons[1]->thisButton));
    ASSERT_EQ(f.ads.rewarded, std::vector<std::string>{"UpgradeScale"});
    EXPECT_TRUE(GameManager::AdsShowing());
    // A second press while the advertisement plays asks for nothing more.
    f.Tap(*p.buttons[2]->thisButton);
    // The advertisement for scale is still running, so the press on capacity must not add a second
    // request.
    EXPECT_EQ(f.ads.rewarded.size(), 1u);
    // The upgrade is granted only here, when the advertisement ends with its reward, not when the
    // button is pressed.
    f.ads.End(true);
    EXPECT_FALSE(GameManager::AdsShowing());
    EXPECT_EQ(f.runtime.ScaleLevel.Value(), 1);
    EXPECT_EQ(f.runtime.TotalScaleLevel.Value(), 1);
    EXPECT_EQ(f.runtime.AdsUpgradeWatchedThisStage.Value(), 8);
    EXPECT_EQ(f.runtime.Money.Value(), Price(2, 1) - 1.0);  // no money taken
    // The watched count, 7 + 1 = 8, is shared by the three buttons, so the one taken for scale
    // disables speed and capacity too.
    ExpectStates(p, State::Disabled, State::Disabled, State::Disabled);

    // A disabled button keeps its last handler but cannot be pressed.
    QFButton& scale = *p.buttons[1]->thisButton;
    // Exactly one listener after several evaluations shows that a new handler replaces the old
    // one; if they piled up, one press would run several upgrades.
    EXPECT_EQ(scale.ListenerCount(), 1);
    EXPECT_FALSE(scale.IsUsable());
    f.Tap(scale);
    EXPECT_EQ(f.ads.rewarded.size(), 1u);
    EXPECT_EQ(f.runtime.ScaleLevel.Value(), 1);
}

TEST(UpgradePopup, AnAdvertisementNotWatchedToTheEndGrantsNothing) {
    ScreensFixture f;
    Popup p = Open();
    ASSERT_EQ(p.buttons[0]->CurrentState(), State::ByAds);
    f.Frames(30);
    ASSERT_TRUE(f.Tap(*p.buttons[0]->thisButton));
    f.ads.End(false);
    EXPECT_EQ(f.runtime.SpeedLevel.Value(), 0);
    // An advertisement broken off early does not use up one of the level's rewarded upgrades
    // either.
    EXPECT_EQ(f.runtime.AdsUpgradeWatchedThisStage.Value(), 0);
}

// The paths of a rewarded upgrade that never reach the ad network.
TEST(UpgradePopup, RewardedUpgradeWithAdvertisementsOffOfflineOrAlreadyShowing) {
    struct Case {
        const char* name;
        bool adsEnabled;
        bool online;
        bool adShowing;
        // This is also the expected watched count: an upgrade granted without an advertisement
        // still counts towards the cap.
        int levelsGranted;
        bool noInternetPopup;
    };
    const Case cases[] = {
        {"advertisements off: granted at once", false, true, false, 1, false},
        {"offline: the no-internet popup", true, false, false, 0, true},
        {"another advertisement showing: nothing", true, true, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreensFixture f;
        f.remote.shouldShowAds = c.adsEnabled;
        f.network.online = c.online;
        // The showing flag is reached through static calls and not through the fixture, so it
        // outlives the case; the matching OnAdsUnShow at the end of the loop clears it for the
        // next test.
        if (c.adShowing) GameManager::OnAdsShow();
        Popup p = Open();
        f.Frames(30);
        ASSERT_EQ(p.buttons[2]->CurrentState(), State::ByAds);
        // The press is accepted in all three cases, as the button still shows ByAds; what comes of
        // it is decided only after the click.
        ASSERT_TRUE(f.Tap(*p.buttons[2]->thisButton));
        EXPECT_EQ(f.runtime.CapacityLevel.Value(), c.levelsGranted);
        EXPECT_EQ(f.runtime.AdsUpgradeWatchedThisStage.Value(), c.levelsGranted);
        EXPECT_TRUE(f.ads.rewarded.empty());
        EXPECT_EQ(GameManager::AdsShowing(), c.adShowing);  // no start step ran
        EXPECT_EQ(PopupNoInternet::Instance() != nullptr, c.noInternetPopup);
        EXPECT_EQ(f.Played("button"), 1);  // the click sound, whatever follows
        EXPECT_EQ(f.haptics.Pulses().size(), 1u);
        if (c.adShowing) GameManager::OnAdsUnShow();
    }
}

}  // namespace
}  // namespace sinkhole
