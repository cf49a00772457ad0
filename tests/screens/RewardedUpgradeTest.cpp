// RewardedUpgradeTest.cpp: the upgrade popup's ad face against the real advertisement managers and the
// simulated network: one upgrade per watched ad whenever the reward comes, the no-internet popup once per
// tap.
#include <gtest/gtest.h>

#include "../ads/AdsFixture.h"
#include "ScreensFixture.h"
#include "game/GameManager.h"
#include "screens/PopupUpgrade.h"
#include "screens/UpgradeSpeedButton.h"
#include "screens/popups/PopupNoInternet.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

using testing::ScreensFixture;

// Runs the upgrade popup's advertisement purchase through a real AdStack over a simulated network
// instead of the fixture's recording stub. RealAds builds the network from the test's settings,
// puts the stack on it, swaps it into the game context and runs half a second of frames so that
// loading can finish. A tap in the popup then goes through GameContext to the stack, and the
// result is read back from RuntimeData. RealAds must be created after the fixture and before the
// popup is shown.
struct RealAds {
    Random random{3};
    std::unique_ptr<SimulatedAdNetwork> network;
    std::unique_ptr<AdStack> stack;

    RealAds(ScreensFixture& f, AdNetworkSettings settings) {
        network = std::make_unique<SimulatedAdNetwork>(f.world.Delayed(), f.world.Clock(), random,
                                                       std::move(settings));
        AdStackSetup setup;
        setup.showNoInternet = [] { PopupNoInternet::Show(); };
        stack = std::make_unique<AdStack>(f.world.Delayed(), *network, std::move(setup));
        f.context.ads = &stack->Ads();
        stack->Ads().Init();
        f.Frames(30);
    }
};

TEST(RewardedUpgrade, TheAdFaceBuysItsUpgradeOnceAfterTheAdWhetherTheRewardComesBeforeOrAfterTheHide) {
    // 1.0 delivers the reward before the advertisement hides and 0.0 after it; both must end in
    // the same state.
    for (const double beforeHidden : {1.0, 0.0}) {
        ScreensFixture f;
        AdNetworkSettings settings = test::AdsFixture::Instant();
        settings.rewardBeforeHidden = beforeHidden;
        // The network reports each reward twice, so the SpeedLevel of 1 below also proves that the
        // second report buys nothing.
        settings.rewardReports = 2;
        RealAds ads(f, settings);
        ASSERT_TRUE(ads.stack->Ads().IsRewardAdReady());
        // With no money the card cannot offer its price, so the tap lands on the advertisement
        // face.
        f.runtime.Money.Set(0.0);
        PopupUpgrade* popup = PopupUpgrade::Show();
        ASSERT_NE(popup, nullptr);
        f.Frames(30);
        ASSERT_TRUE(f.Tap(*popup->upgradeSpeedButton->thisButton));
        EXPECT_TRUE(GameManager::AdsShowing());
        f.Frames(3);
        ASSERT_NE(ads.network->Showing(), nullptr);
        // 3 + 180 frames at 1/60 s is about 3 s into the advertisement, too early for a reward.
        f.Frames(3 * 60);
        EXPECT_EQ(f.runtime.SpeedLevel.Value(), 0) << "nothing before the countdown ended";
        f.Frames(3 * 60);
        ASSERT_TRUE(ads.network->Close());
        // Two more seconds after closing leave time for the reward that arrives after the hide.
        f.Frames(120);
        EXPECT_FALSE(GameManager::AdsShowing());
        EXPECT_EQ(f.runtime.SpeedLevel.Value(), 1) << "before hidden " << beforeHidden;
        EXPECT_EQ(f.runtime.AdsUpgradeWatchedThisStage.Value(), 1);
        EXPECT_EQ(f.runtime.Money.Value(), 0.0);
    }
}

TEST(RewardedUpgrade, OfflineWithNoAdReadyATapOpensTheNoInternetPopupOnceAndNothingRetriesIt) {
    ScreensFixture f;
    AdNetworkSettings settings = test::AdsFixture::Instant();
    // No rewarded request is ever filled, so none can be ready when the button is tapped.
    settings.Of(AdKind::Rewarded).fill = 0.0;
    RealAds ads(f, settings);
    f.network.online = false;
    f.runtime.Money.Set(0.0);
    PopupUpgrade* popup = PopupUpgrade::Show();
    ASSERT_NE(popup, nullptr);
    f.Frames(30);
    ASSERT_TRUE(f.Tap(*popup->upgradeSpeedButton->thisButton));
    ASSERT_NE(PopupNoInternet::Instance(), nullptr);
    f.Frames(4 * 60);  // retries go on loading; no popup comes back by itself
    EXPECT_EQ(PopupNoInternet::Instance(), nullptr);
    EXPECT_EQ(f.runtime.SpeedLevel.Value(), 0);
}

}  // namespace
}  // namespace sinkhole
