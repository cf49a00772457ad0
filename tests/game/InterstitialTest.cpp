// InterstitialTest.cpp: the interstitial countdown on the game clock: first delay, interval after each ad,
// flags.
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "services/RemoteConfigManager.h"

namespace sinkhole::test {
namespace {

// Plays out the interstitial countdown on the harness clock and reads the outcome from the fake ad
// service, which records each attempt with its placement and time. Run advances the game, Finish
// ends the ad on screen, and the manager's countdown starts again from that end, not from the
// moment the ad appeared. The later cases change one condition at a time: no fill, a rewarded ad,
// a screen asking by itself, and the two switches that turn advertisements off.
TEST(Interstitial, FirstTryAfterTheFirstDelayThenAfterEachIntervalFromTheAdsEnd) {
    GameHarness game;  // delayFirstInter 60, interAdsInterval 30
    game.Run(59.9);
    EXPECT_TRUE(game.ads->interstitials.empty());
    EXPECT_FALSE(GameManager::CanShowInter());
    game.Run(0.2);
    ASSERT_EQ(game.ads->interstitials.size(), 1u);
    EXPECT_EQ(game.ads->interstitials[0].placement, "PlayTimeReached");
    EXPECT_NEAR(game.ads->interstitials[0].at, 60.0, 0.03);
    EXPECT_TRUE(GameManager::AdsShowing());

    // While it is on screen nothing else is tried, however long it lasts.
    game.Run(45.0);
    EXPECT_EQ(game.ads->interstitials.size(), 1u);
    const double endedAt = game.GetWorld().Time();
    game.ads->Finish();
    EXPECT_FALSE(GameManager::AdsShowing());
    game.Run(29.9);
    EXPECT_EQ(game.ads->interstitials.size(), 1u);
    game.Run(0.2);
    ASSERT_EQ(game.ads->interstitials.size(), 2u);
    EXPECT_NEAR(game.ads->interstitials[1].at - endedAt, 30.0, 0.03);
}

TEST(Interstitial, NoFillIsTriedAgainEveryFrame) {
    GameHarness game;
    game.ads->fill = false;
    // Frames last 0.02 s, so 0.2 s past the first delay leaves about ten frames, each with one
    // failed try. The bounds of 9 and 11 absorb rounding in which frame first crosses 60 s.
    game.Run(60.0 + 10 * 0.02);
    EXPECT_GE(game.ads->interstitials.size(), 9u);
    EXPECT_LE(game.ads->interstitials.size(), 11u);
}

TEST(Interstitial, ARewardedAdAlsoRestartsTheCountdown) {
    GameHarness game;
    game.Run(10.0);
    // The rewarded ad is given the manager's own show and unshow callbacks, and the countdown
    // restarts through them. At 10 s there were still 50 s to go; after Finish there are 30.
    game.ads->ShowRewardedAd("UpgradeSpeed", &GameManager::OnAdsShow, &GameManager::OnAdsUnShow, nullptr);
    game.Run(5.0);
    game.ads->Finish();
    EXPECT_FLOAT_EQ(game.Gm().interTimer, 30.0f);
    game.Run(29.9);
    EXPECT_TRUE(game.ads->interstitials.empty());
    game.Run(0.2);
    EXPECT_EQ(game.ads->interstitials.size(), 1u);
}

TEST(Interstitial, ScreensCanOnlyShowOnceTheCountdownRanOutAndNoAdIsShowing) {
    GameHarness game;
    game.Gm().TryShowInterAds("CloseShop");
    EXPECT_TRUE(game.ads->interstitials.empty());
    game.Run(60.1);
    // The countdown's own try at 60 s is already recorded, so it is cleared here; the next check
    // then sees only what CloseShop adds.
    game.ads->interstitials.clear();
    ASSERT_TRUE(GameManager::AdsShowing());
    game.Gm().TryShowInterAds("CloseShop");
    EXPECT_TRUE(game.ads->interstitials.empty());
}

TEST(Interstitial, AdvertisementsAreEnabledUnlessTurnedOffOrBoughtOff) {
    const struct {
        bool remoteOn;
        bool purchased;
        bool enabled;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}, {false, true, false}};
    for (const auto& c : cases) {
        GameHarness game;
        game.app->Services().remoteConfig->shouldShowAds = c.remoteOn;
        game.Gm().data->User.PurchasedNoAds = c.purchased;
        EXPECT_EQ(GameManager::EnableAds(), c.enabled) << c.remoteOn << c.purchased;
    }
}

}  // namespace
}  // namespace sinkhole::test
