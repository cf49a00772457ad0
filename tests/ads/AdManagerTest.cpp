// AdManagerTest.cpp: the facade and the controller over the simulated network: retries, display failures,
// rewards counted once, the banner, the Secondary network and the app-open ad's watching state.
#include <gtest/gtest.h>

#include <vector>

#include "AdsFixture.h"
#include "platform/core/Lifetime.h"

namespace sinkhole::test {
namespace {

// The tests, apart from the label check, run the ad managers over a simulated network, step the
// world in 0.02 s frames and compare the callbacks, the facade's state and the tally kept per
// format. Settings that must hold from the first load go on the fixture before Start(); later
// changes go to the network's own Settings(). Start() has to come first because it creates the
// network and the stack, and a show's outcome appears only once Run() has advanced the frames. A
// playing ad ends through Close(), which is refused until the countdown is over.
TEST(AdManager, FailedLoadsRetryAfterTwoToTwelveSecondsAndAFillResetsTheDelay) {
    AdsFixture f;
    f.settings.Of(AdKind::Interstitial).fill = 0.0;
    f.Start();  // the first load went with the app-open ad's answer, and failed
    ASSERT_EQ(f.Counts(AdKind::Interstitial).loads, 1);
    std::vector<double> loadsAt;
    int seen = 1;
    // 4000 frames are 80 s, enough for eight retries at 2 + 4 + 6 + 8 + 10 + 12 + 12 + 12 = 66 s;
    // the bound ends the loop if the retries stop.
    for (int i = 0; i < 4000 && loadsAt.size() < 8; ++i) {
        f.Run(0.02);
        if (f.Counts(AdKind::Interstitial).loads != seen) {
            seen = f.Counts(AdKind::Interstitial).loads;
            loadsAt.push_back(f.world.Time());
        }
    }
    ASSERT_EQ(loadsAt.size(), 8u);
    const double expected[] = {4, 6, 8, 10, 12, 12, 12};
    // The first failure came a few frames into the run (start, app-open answer, load, answer).
    EXPECT_NEAR(loadsAt[0], 2.0 + 0.12, 0.05) << "retry 1";
    for (std::size_t i = 0; i + 1 < loadsAt.size(); ++i)
        EXPECT_NEAR(loadsAt[i + 1] - loadsAt[i], expected[i], 0.1) << "retry " << i + 2;
    // One fill resets the schedule: the next failure waits 2 s again.
    f.network->Settings().Of(AdKind::Interstitial).fill = 1.0;
    // The pending delay is at most 12 s, so 13 s is sure to include a retry, which now fills.
    f.Run(13.0);
    ASSERT_TRUE(f.Ads().IsInterstitialAdReady());
    EXPECT_EQ(f.stack->Mediation()._interstitialRetryAttempt, 0);
    // Set while an ad is already loaded: that one can still show, and only the reload after it
    // fails.
    f.network->Settings().Of(AdKind::Interstitial).fill = 0.0;
    f.Ads().ShowInterstitialAd("PlayTimeReached", nullptr, nullptr);
    f.WatchToTheEnd();  // hidden: the reload fails
    EXPECT_EQ(f.stack->Mediation()._interstitialRetryAttempt, 1);
    EXPECT_EQ(MediationController::RetryDelay(1), 2.0);
}

TEST(AdManager, ADisplayFailureEndsTheWatchingStateAndTheNextAdShows) {
    AdsFixture f;
    f.settings.Of(AdKind::Interstitial).displayFailure = 1.0;
    f.Start();
    int starts = 0, finishes = 0;
    // The call accepts a loaded ad and returns true; the display failure arrives in a later frame,
    // so the watching state is on in between.
    ASSERT_TRUE(f.Ads().ShowInterstitialAd(
        "CloseShop", [&] { ++starts; }, [&] { ++finishes; }));
    EXPECT_TRUE(f.Ads().IsWatchingFullscreenAds());
    f.Run(0.1);
    EXPECT_FALSE(f.Ads().IsWatchingFullscreenAds());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(f.Counts(AdKind::Interstitial).displayFailures, 1);

    f.network->Settings().Of(AdKind::Interstitial).displayFailure = 0.0;
    f.Run(0.1);  // reloaded after the failure
    ASSERT_TRUE(f.Ads().ShowInterstitialAd(
        "CloseShop", [&] { ++starts; }, [&] { ++finishes; }));
    f.Run(0.1);
    ASSERT_NE(f.network->Showing(), nullptr);
    EXPECT_FALSE(f.network->Close()) << "no close button before the countdown ended";
    f.WatchToTheEnd();
    // Both totals include the failed show, so a caller that waits for the finish callback goes on
    // after a display failure too.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(f.Counts(AdKind::Interstitial).shown, 1);
    EXPECT_FALSE(f.Ads().IsWatchingFullscreenAds());
}

TEST(AdManager, ARewardIsGrantedOnceHoweverOftenTheNetworkReportsItBeforeOrAfterTheHide) {
    struct Case {
        int reports;
        double beforeHidden;
        int granted;
    };
    // In the first row the reports come before the hide, in the second after it. Six reports still
    // grant 1, and no report grants 0 although the ad was watched to the end.
    const Case cases[] = {{0, 1.0, 0}, {1, 1.0, 1}, {2, 1.0, 1}, {6, 1.0, 1},
                          {0, 0.0, 0}, {1, 0.0, 1}, {2, 0.0, 1}, {6, 0.0, 1}};
    for (const Case& c : cases) {
        AdsFixture f;
        f.settings.rewardReports = c.reports;
        f.settings.rewardBeforeHidden = c.beforeHidden;
        f.Start();
        int granted = 0;
        ASSERT_TRUE(f.Ads().ShowRewardedAd("UpgradeSpeed", nullptr, nullptr, [&] { ++granted; }));
        f.WatchToTheEnd();
        // Leaves time for reports that come after the close, so late duplicates would be counted
        // too.
        f.Run(2.0);
        EXPECT_EQ(granted, c.granted) << c.reports << " reports, before hidden " << c.beforeHidden;
        EXPECT_EQ(f.Counts(AdKind::Rewarded).rewarded, c.granted);
    }
}

TEST(AdManager, NoRewardReachesAnOwnerThatEndedOrAnAdThatFailed) {
    AdsFixture f;
    // Puts the reward report after the hide, so the owner can be gone by the time it comes.
    f.settings.rewardBeforeHidden = 0.0;
    f.Start();
    int granted = 0;
    auto owner = std::make_unique<Lifetime>();
    ASSERT_TRUE(f.Ads().ShowRewardedAd(
        "UpgradeSpeed", nullptr, nullptr, [&] { ++granted; }, owner->Watch()));
    // WatchToTheEnd() does not fit here, since the owner has to go after the countdown and before
    // the close.
    f.Run(6.0);
    owner.reset();  // the panel went while the ad played
    f.network->Close();
    f.Run(2.0);
    EXPECT_EQ(granted, 0);

    f.network->Settings().Of(AdKind::Rewarded).displayFailure = 1.0;
    // No owner is passed this time, so only the display failure can hold the reward back.
    ASSERT_TRUE(f.Ads().ShowRewardedAd("UpgradeSpeed", nullptr, nullptr, [&] { ++granted; }));
    f.Run(2.0);
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(f.Ads().IsWatchingFullscreenAds());
}

TEST(AdManager, TheSecondaryNetworkFallsBackToThePrimaryController) {
    AdsFixture f;
    AdStackSetup setup;
    setup.network = AdsNetwork::Secondary;
    f.Start(setup);
    // Asking for Secondary leaves Primary selected, with the mediation controller behind the
    // facade.
    EXPECT_EQ(f.Ads().network, AdsNetwork::Primary);
    EXPECT_EQ(f.Ads().Controller(), &f.stack->Mediation());
}

TEST(AdManager, ABannerThatFailedToLoadNeverReportsItselfShown) {
    AdsFixture f;
    f.settings.Of(AdKind::Banner).fill = 0.0;
    f.Start();
    f.Run(0.5);
    EXPECT_FALSE(f.Ads().ShowBanner());
    EXPECT_FALSE(f.network->BannerVisible());
    EXPECT_EQ(f.Counts(AdKind::Banner).shown, 0);
    // A filled banner (the network refreshes it) shows and says so.
    f.network->Settings().Of(AdKind::Banner).fill = 1.0;
    f.Run(31.0);
    EXPECT_TRUE(f.Ads().ShowBanner());
    EXPECT_TRUE(f.network->BannerVisible());
    f.Ads().HideBanner();
    EXPECT_FALSE(f.network->BannerVisible());
}

TEST(AppOpenAds, TheFirstAdShowsWatchedSoNothingStacksAndTheStartSettlesWhenItCloses) {
    AdsFixture f;
    // Overrides the fixture's 0, which keeps app-open ads out of the other tests.
    f.settings.Of(AdKind::AppOpen).fill = 1.0;
    f.Start();  // initialised, the app-open ad loaded and asked to show
    AppOpenAdManager& open = f.stack->AppOpen();
    f.Run(0.1);
    ASSERT_NE(f.network->Showing(), nullptr);
    EXPECT_EQ(f.network->Showing()->format, AdKind::AppOpen);
    EXPECT_TRUE(f.Ads().IsWatchingFullscreenAds());
    EXPECT_FALSE(open.FirstOpenSettled());
    // The first loads of the other formats came with the app-open answer; none shows over it.
    ASSERT_TRUE(f.Ads().IsInterstitialAdReady());
    // A resume over the open ad must not bring up another; the shown count of 1 after the close
    // checks it.
    open.OnApplicationResumed();
    f.Run(2.5);
    f.network->Close();
    f.Run(0.1);
    EXPECT_TRUE(open.FirstOpenSettled());
    EXPECT_TRUE(open.ShowedFirstOpenAd());
    EXPECT_FALSE(f.Ads().IsWatchingFullscreenAds());
    EXPECT_EQ(f.Counts(AdKind::AppOpen).shown, 1);
    // Coming back while a rewarded ad plays shows nothing.
    ASSERT_TRUE(f.Ads().ShowRewardedAd("UpgradeSpeed", nullptr, nullptr, nullptr));
    f.Run(0.1);
    open.OnApplicationResumed();
    f.Run(0.1);
    // Requests are compared here, not shows: still 1 means that neither resume even asked for
    // another ad.
    EXPECT_EQ(f.Counts(AdKind::AppOpen).requested, 1);
}

TEST(AppOpenAds, AFailedFirstLoadSettlesTheStartAndStillLoadsTheOtherFormats) {
    AdsFixture f;
    f.settings.Of(AdKind::AppOpen).fill = 0.0;
    f.Start();
    f.Run(0.1);
    EXPECT_TRUE(f.stack->AppOpen().FirstOpenSettled());
    EXPECT_FALSE(f.stack->AppOpen().ShowedFirstOpenAd());
    // The other formats load after the app-open answer, and a failure is an answer just as a fill
    // is.
    EXPECT_TRUE(f.Ads().IsInterstitialAdReady());
    EXPECT_TRUE(f.Ads().IsRewardAdReady());
}

// A bare placement gets the prefix of its format; one that already carries the prefix does not get
// it twice.
TEST(AdManager, PlacementLabels) {
    EXPECT_EQ(AdManager::VerifyInterAdPlacement("ClaimGift"), "Inter_ClaimGift");
    EXPECT_EQ(AdManager::VerifyRewardAdPlacement("OfflineReward"), "Reward_OfflineReward");
    EXPECT_EQ(AdManager::VerifyInterAdPlacement("Inter_ClaimGift"), "");
}

}  // namespace
}  // namespace sinkhole::test
