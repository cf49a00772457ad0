// AdsInPlayTest.cpp: the whole game over the simulated ad network, headless: the offline switch, the
// interstitial spacing, bought no-ads and the ad unit ids from the account settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdStack.h"
#include "game/EventGlobalManager.h"
#include "game/GameManager.h"
#include "platform/runtime/World.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/ui/WidgetSystem.h"
#include "play/GameApp.h"
#include "play/GameDriver.h"
#include "screens/MainScreen.h"
#include "screens/PopupUpgrade.h"
#include "screens/UpgradeSpeedButton.h"
#include "screens/popups/PopupNoInternet.h"
#include "services/RemoteConfigManager.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

using Prepare = std::function<void(const std::filesystem::path& dataDir, GameAppSetup&)>;

// The shipped game on a fresh data folder, its frames on the game's time scale as an ad stops it; `prepare`
// may write files there and change the setup.
struct AdsInPlay : testing::GameDriver {
    explicit AdsInPlay(const Prepare& prepare = {})
        : GameDriver("ads-in-play", testing::FrameClock::ScaledFrame) {
        GameAppSetup setup = Setup();
        setup.render = false;
        setup.adViewer = true;
        // The notification question was answered on an earlier start, so no prompt takes the first tap.
        std::ofstream(dataDir / "notifications.json") << R"({"permission": 1})";
        if (prepare) prepare(dataDir, setup);
        Launch(std::move(setup));
    }

    // Past the loading cover and the first tap: the main screen, the level playing.
    void Start() {
        Frames(7.0);
        Tap({270, 700});
        ASSERT_NE(MainScreen::Instance(), nullptr);
    }
    SimulatedAdNetwork& Network() { return *app->AdNetwork(); }
    const AdCounts& Counts(AdKind format) { return app->Ads()->Tally().Of(format); }
    // Opens the upgrade popup with no money, so its speed button is the ad face, and taps it.
    void TapTheSpeedAdFace() {
        app->Manager()->RuntimeData->Money.Set(0.0);
        PopupUpgrade* popup = PopupUpgrade::Show();
        ASSERT_NE(popup, nullptr);
        Frames(1.0);
        Tap(*popup->upgradeSpeedButton->thisButton);
    }
    int SpeedLevel() { return app->Manager()->RuntimeData->SpeedLevel.Value(); }
};

bool NoInternetShows() {
    return PopupNoInternet::Instance() != nullptr && PopupNoInternet::Instance()->Object().ActiveSelf();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

// Every format fills and shows; no app-open ad over the start.
const char* kEveryAdShows = R"({"formats": {
    "interstitial": {"fill": 1, "displayFailure": 0}, "rewarded": {"fill": 1, "displayFailure": 0},
    "banner": {"fill": 1}, "appOpen": {"fill": 0}}})";

TEST(AdsInPlay, OfflineByOptionOrSettingNoAdLoadsAndARewardedTapOpensTheNoInternetPopupOnce) {
    const struct {
        const char* name;
        Prepare prepare;
    } cases[] = {
        {"--offline", [](const std::filesystem::path&, GameAppSetup& setup) { setup.offline = true; }},
        {"setting", [](const std::filesystem::path& dir,
                       GameAppSetup&) { WriteFile(dir / "ad_network.json", R"({"offline": true})"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdsInPlay play(c.prepare);
        play.Start();
        EXPECT_FALSE(GameManager::NetworkAvailable());
        for (const AdKind format : {AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen}) {
            EXPECT_GT(play.Counts(format).loadFailures, 0) << AdKindName(format);
            // Every answer was a failure; the latest load may still wait for its answer.
            EXPECT_GE(play.Counts(format).loadFailures, play.Counts(format).loads - 1) << AdKindName(format);
        }
        EXPECT_FALSE(play.Network().BannerVisible());

        int openings = 0;
        play.TapTheSpeedAdFace();
        EXPECT_TRUE(NoInternetShows());
        // It closes after its time and nothing opens it again by itself while the loads keep failing.
        for (int i = 0; i < 5 * 50; ++i) {
            const bool was = NoInternetShows();
            play.Frame();
            if (!was && NoInternetShows()) ++openings;
        }
        EXPECT_FALSE(NoInternetShows());
        EXPECT_EQ(openings, 0);
        EXPECT_EQ(play.SpeedLevel(), 0);
        EXPECT_EQ(play.Counts(AdKind::Rewarded).requested, 0);
    }
}

TEST(AdsInPlay, InterstitialsWaitForTheFirstDelayNeverStackAndKeepTheirInterval) {
    AdsInPlay play([](const std::filesystem::path& dir, GameAppSetup&) {
        WriteFile(dir / "ad_network.json", kEveryAdShows);
    });
    const World& world = play.app->GetWorld();
    const double started = world.Time();
    play.Start();
    const double firstDelay = play.app->Services().remoteConfig->delayFirstInter;
    const double interval = 30.0;  // interAdsInterval of the shipped configuration
    std::vector<double> requestedAt, closedAt;
    int seen = 0;
    bool rewardedDone = false;
    double rewardedFrom = -1.0;
    // About 200 s of play: the screens ask for an interstitial on every frame as well, and one rewarded
    // ad is left on screen for 40 s.
    for (int i = 0; i < 200 * 50; ++i) {
        play.app->Manager()->TryShowInterAds("CloseShop");
        play.Frame();
        const AdScreen* ad = play.Network().Showing();
        if (play.Counts(AdKind::Interstitial).requested != seen) {
            seen = play.Counts(AdKind::Interstitial).requested;
            requestedAt.push_back(world.Time());
            EXPECT_TRUE(rewardedFrom < 0.0 || rewardedDone) << "an interstitial over the rewarded ad";
        }
        if (!rewardedDone && rewardedFrom < 0.0 && requestedAt.size() == 2 && ad == nullptr &&
            play.app->Ads()->Ads().IsRewardAdReady()) {
            ASSERT_TRUE(play.app->Ads()->Ads().ShowRewardedAd("UpgradeSpeed", &GameManager::OnAdsShow,
                                                              &GameManager::OnAdsUnShow, nullptr));
            rewardedFrom = i * 0.02;
        }
        if (ad != nullptr && ad->closable) {
            const bool rewarded = ad->format == AdKind::Rewarded;
            if (rewarded && i * 0.02 - rewardedFrom < 40.0) continue;
            ASSERT_TRUE(play.Network().Close());
            if (rewarded) {
                rewardedDone = true;
            } else {
                closedAt.push_back(world.Time());
            }
        }
    }
    ASSERT_GE(requestedAt.size(), 3u);
    EXPECT_TRUE(rewardedDone);
    EXPECT_GE(requestedAt[0] - started, firstDelay - 0.05);
    for (std::size_t i = 1; i < requestedAt.size(); ++i) {
        ASSERT_LT(i - 1, closedAt.size());
        EXPECT_GE(requestedAt[i] - closedAt[i - 1], interval - 0.05) << "interstitial " << i;
    }
}

TEST(AdsInPlay, BoughtNoAdsTurnsOffInterstitialsAndTheBannerAndRewardedButtonsGrantAtOnce) {
    for (const bool boughtInPlay : {false, true}) {
        SCOPED_TRACE(boughtInPlay ? "bought in play" : "saved before the start");
        AdsInPlay play([](const std::filesystem::path& dir, GameAppSetup&) {
            WriteFile(dir / "ad_network.json", kEveryAdShows);
        });
        if (!boughtInPlay) play.app->Manager()->data->User.PurchasedNoAds = true;
        play.Start();
        if (boughtInPlay) {
            ASSERT_TRUE(play.Network().BannerVisible());
            play.app->Manager()->data->User.PurchasedNoAds = true;
            EventGlobalManager::Existing()->OnPurchaseNoAds.Dispatch();
            play.Frame();
        }
        EXPECT_FALSE(GameManager::EnableAds());
        EXPECT_FALSE(play.Network().BannerVisible());
        play.TapTheSpeedAdFace();
        play.Frame();
        EXPECT_EQ(play.SpeedLevel(), 1);
        EXPECT_EQ(play.Network().Showing(), nullptr);
        play.Frames(120.0);
        EXPECT_EQ(play.Counts(AdKind::Interstitial).requested, 0);
        EXPECT_EQ(play.Counts(AdKind::Rewarded).requested, 0);
        EXPECT_FALSE(play.Network().BannerVisible());
    }
}

TEST(AdsInPlay, TheAdUnitsComeFromTheDataFoldersSdkSettings) {
    AdsInPlay play([](const std::filesystem::path& dir, GameAppSetup&) {
        WriteFile(dir / "sdk_settings.json",
                  R"({"interstitialAdUnit": "unit-i", "rewardedAdUnit": "unit-r", "bannerAdUnit": "unit-b",
                      "appOpenAdUnit": "unit-a"})");
    });
    play.Frames(1.0);
    const MediationController& mediation = play.app->Ads()->Mediation();
    EXPECT_EQ(mediation._interstitialAdUnitId, "unit-i");
    EXPECT_EQ(mediation._rewardedAdUnitId, "unit-r");
    EXPECT_EQ(mediation._bannerAdUnitId, "unit-b");
    EXPECT_EQ(mediation.units.appOpen, "unit-a");
}

}  // namespace
}  // namespace sinkhole
