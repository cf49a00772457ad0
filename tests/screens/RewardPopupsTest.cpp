// RewardPopupsTest.cpp: the gift and the offline reward in the running game on the shipped data: what they
// pay, that each claim pays once, and that a quit or a scene load during the coin storm loses nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "game/GameContext.h"
#include "game/LoadingManager.h"
#include "game/MoneyInPlay.h"
#include "game/RuntimeData.h"
#include "game/SceneIndex.h"
#include "gameplay/hole/HoleBehavior.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetSystem.h"
#include "play/LevelHole.h"
#include "screens/GiftButton.h"
#include "screens/MainScreen.h"
#include "screens/PlayLoopLinks.h"
#include "screens/PopupGameFixture.h"
#include "screens/PopupGift.h"
#include "screens/PopupOfflineReward.h"
#include "screens/effects/CoinShares.h"
#include "uikit/QFButton.h"

namespace sinkhole::test {
namespace {

constexpr std::int64_t kStart = 1'700'000'000;

// Rewarded advertisements that report their reward `reports` times, counting the requests.
class RepeatingRewardAds final : public IAdManager {
public:
    int reports = 1;
    std::vector<std::string> rewarded;
    void Init() override {}
    bool ShowInterstitialAd(std::string_view, Callback, Callback) override { return false; }
    // Reports the reward `reports` times whatever the owner: the popups themselves must pay once.
    bool ShowRewardedAd(std::string_view placement, Callback onStart, Callback onFinish, Callback onReward,
                        LifetimeWatch) override {
        rewarded.emplace_back(placement);
        if (onStart) onStart();
        for (int i = 0; i < reports; ++i) {
            if (onReward) onReward();
        }
        if (onFinish) onFinish();
        return true;
    }
    void HideBanner() override {}
};

// The game on the shipped data, launched again and again on one data folder with a clock the test sets.
struct RewardGame : PopupGame {
    RepeatingRewardAds ads;
    GameConfig income3200;  // the shipped economy, with level 1 earning 3200

    RewardGame() : PopupGame("rewards") { income3200.LevelConfigList.clear(); }

    // Starts the game at `unixSeconds` and runs it past the loading cover (the first level waits).
    void Launch(std::int64_t unixSeconds) {
        PopupGame::Launch([&](GameHarness& started) {
            *started.clock = At(unixSeconds);
            started.GetWorld().GetService<GameContext>()->ads = &ads;
        });
    }
    double Money() { return Gm().RuntimeData->Money.Value(); }
    bool Playing() {
        return game->app->Hole() != nullptr && game->app->Hole()->Parts().behavior->IsPlaying();
    }
    double LevelIncome() {
        return PlayLoopLinks::Of(GetWorld())->Config()->GetLevelConfigurationDetailedByLevel(1).totalIncome;
    }
    // Level 1 earns 3200 from now on, and the offline popup is shown again to compute with it.
    PopupOfflineReward* OfflineAt3200() {
        const GameConfig* shipped = PlayLoopLinks::Of(GetWorld())->Config();
        income3200 = *shipped;
        for (LevelConfigurationDetailed& level : income3200.LevelConfigList) {
            if (level.level == 1) level.totalIncome = 3200.0;
        }
        PlayLoopLinks::Of(GetWorld())->Hooks().config = [this] { return &income3200; };
        return PopupOfflineReward::Show();
    }
};

TEST(GiftTimerText, MinutesAndSecondsInTwoDigitsEach) {
    EXPECT_EQ(GiftTimerText(65), "01:05");
    EXPECT_EQ(GiftTimerText(600), "10:00");
    EXPECT_EQ(GiftTimerText(0), "00:00");
    EXPECT_EQ(GiftTimerText(-3), "00:00");
}

// Three hours away on a level earning 3200: 300 claimed as it is, 600 with the advertisement, each paid
// once however often it is claimed or the advertisement reports its reward; 59 minutes offer nothing.
TEST(OfflineReward, PaysIncomeTimesHoursOver32OnceForEachClaim) {
    const struct Case {
        const char* what;
        int minutesAway;
        bool withAd;
        double credited;
    } cases[] = {
        {"59 minutes", 59, false, 0.0},
        {"3 hours, claimed twice", 180, false, 300.0},
        {"3 hours, an advertisement that reports twice", 180, true, 600.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RewardGame r;
        r.Launch(kStart);
        r.Quit();
        r.Launch(kStart + c.minutesAway * 60);
        if (c.credited == 0.0) {
            EXPECT_EQ(PopupOfflineReward::Instance(), nullptr);
            EXPECT_FALSE(r.Gm().OfflineReward.Offered());
            continue;
        }
        ASSERT_NE(PopupOfflineReward::Instance(), nullptr);
        PopupOfflineReward* popup = r.OfflineAt3200();
        ASSERT_NE(popup, nullptr);
        EXPECT_DOUBLE_EQ(popup->Reward(), 300.0);
        EXPECT_EQ(popup->moneyText->Text(), "300");
        const double before = r.Money();
        r.ads.reports = 2;
        if (c.withAd) {
            popup->ClaimAds();
            popup->ClaimAds();
            EXPECT_EQ(r.ads.rewarded, std::vector<std::string>{PopupOfflineReward::kAdsPlacement});
        } else {
            r.Tap(*popup->claimButton);
            popup->Claim();
            popup->ClaimAds();
            EXPECT_TRUE(r.ads.rewarded.empty());
        }
        r.Frames(3.0);
        EXPECT_DOUBLE_EQ(r.Money() - before, c.credited);
        EXPECT_EQ(PopupOfflineReward::Instance(), nullptr) << "closed 1.5 s after the claim";
        EXPECT_FALSE(r.Gm().OfflineReward.Unpaid());
    }
}

// The coins still flying when the game quits or a scene loads are paid then: the whole reward arrives,
// and the next launch offers nothing more.
TEST(OfflineReward, AQuitOrASceneLoadDuringTheStormLeavesTheWholeRewardCredited) {
    for (const bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "quit and restart" : "scene load");
        RewardGame r;
        r.Launch(kStart);
        r.Quit();
        r.Launch(kStart + 3 * 3600);
        PopupOfflineReward* popup = r.OfflineAt3200();
        ASSERT_NE(popup, nullptr);
        const double before = r.Money();
        popup->Claim();
        r.Frames(0.3);
        ASSERT_GT(r.Gm().Money().Count(MoneyState::ToCounter), 0) << "the storm is under way";
        ASSERT_LT(r.Money() - before, 300.0);
        if (quit) {
            r.Quit();
            r.Launch(kStart + 3 * 3600 + 60);
            EXPECT_EQ(PopupOfflineReward::Instance(), nullptr) << "paid, so not offered again";
        } else {
            LoadingManager::Instance()->LoadScene(SceneIndex::Gameplay);
            r.Frames(8.0);
            ASSERT_NE(r.game->app->Hole(), nullptr);
        }
        EXPECT_DOUBLE_EQ(r.Money() - before, 300.0);
    }
}

// Leaving with the popup open keeps the old log-out time: the next launch offers the reward again, for
// the whole time away.
TEST(OfflineReward, LeavingWithItUnclaimedOffersItAgainNextLaunch) {
    RewardGame r;
    r.Launch(kStart);
    r.Quit();
    r.Launch(kStart + 3 * 3600);
    ASSERT_NE(PopupOfflineReward::Instance(), nullptr);
    r.Quit();
    EXPECT_EQ(r.Gm().data->User.LastTimeLogOut, At(kStart)) << "the first launch's";
    r.Launch(kStart + 4 * 3600);
    ASSERT_NE(PopupOfflineReward::Instance(), nullptr);
    EXPECT_NEAR(r.Gm().OfflineReward.Hours(), 4.0, 0.01);
}

// Over the initial screen the popup takes its own taps: neither a tap on it nor its claim starts play;
// the first tap after it closed does.
TEST(OfflineReward, ThePopupOverTheInitialScreenTakesItsOwnTaps) {
    RewardGame r;
    r.Launch(kStart);
    r.Quit();
    r.Launch(kStart + 2 * 3600);
    PopupOfflineReward* popup = PopupOfflineReward::Instance();
    ASSERT_NE(popup, nullptr);
    r.TapAt({270.0f, 480.0f});
    r.Frames(0.2);
    EXPECT_FALSE(r.Playing());
    r.Tap(*popup->claimButton);
    r.Frames(2.0);
    EXPECT_EQ(PopupOfflineReward::Instance(), nullptr);
    EXPECT_FALSE(r.Playing());
    r.TapAt({270.0f, 700.0f});
    EXPECT_TRUE(r.Playing());
}

GiftButton& MainGiftButton() {
    MainScreen* main = MainScreen::Instance();
    EXPECT_NE(main, nullptr);
    return *main->giftButton->Object().GetComponent<GiftButton>();
}

// A new player's first gift: the button counts down and then turns ready, the popup pays a sixth of the
// level's income from the advertisement button without an advertisement, through the overlay's coin storm,
// and the cleared flag is saved with it.
TEST(Gift, TheFirstGiftPaysASixthWithoutAnAdvertisementThroughTheCoinStorm) {
    RewardGame r;
    r.Launch(kStart);
    r.TapAt({270.0f, 700.0f});
    ASSERT_TRUE(r.Playing());
    GiftButton& button = MainGiftButton();
    r.Frames(0.1);
    EXPECT_FALSE(button.giftReady);
    EXPECT_EQ(button.timerText->Text(), GiftTimerText(r.Gm().GiftTimer.Value()));
    EXPECT_TRUE(button.IdleTween().IsPlaying());
    EXPECT_FALSE(button.ActiveTween().IsPlaying());
    EXPECT_TRUE(button.giftNotReadyGroup->ActiveSelf());

    r.Tap(*MainScreen::Instance()->giftButton);
    PopupGift* popup = PopupGift::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->giftNotReadyGroup->ActiveSelf());
    EXPECT_FALSE(popup->giftReadyGroup->ActiveSelf());
    popup->Close();
    r.Frames(1.0);

    r.Gm().GiftTimer.Set(0);
    r.Frames(0.1);
    EXPECT_TRUE(button.giftReady);
    EXPECT_TRUE(button.ActiveTween().IsPlaying());
    EXPECT_FALSE(button.IdleTween().IsPlaying());
    EXPECT_TRUE(button.giftReadyGroup->ActiveSelf());
    EXPECT_FALSE(button.timerText->Object().ActiveSelf());

    r.Tap(*MainScreen::Instance()->giftButton);
    popup = PopupGift::Instance();
    ASSERT_NE(popup, nullptr);
    r.Frames(0.5);
    EXPECT_TRUE(popup->giftReadyGroup->ActiveSelf());
    EXPECT_FALSE(popup->adsIcon->ActiveSelf()) << "the first gift needs no advertisement";
    const double before = r.Money();
    r.Tap(*popup->ClaimAdsButton);
    EXPECT_TRUE(r.ads.rewarded.empty());
    r.Frames(3.0);
    EXPECT_DOUBLE_EQ(r.Money() - before, kStormCoins * StormCoinShare(r.LevelIncome() / 6.0));
    EXPECT_EQ(PopupGift::Instance(), nullptr);
    EXPECT_GE(r.Gm().GiftTimer.Value(), PopupGift::kGiftSeconds - 4);

    r.Quit();
    r.Launch(kStart + 60);
    EXPECT_FALSE(r.Gm().data->User.FirstTimeGift) << "saved with the payout";
}

// Later gifts: the advertisement's payout or, from 5 s later, the free tenth; either pays once however often
// it is pressed or the advertisement reports.
TEST(Gift, EachClaimPaysOnce) {
    for (const bool withAd : {false, true}) {
        SCOPED_TRACE(withAd ? "advertisement reporting twice" : "free claim pressed twice");
        RewardGame r;
        r.Launch(kStart);
        r.Gm().data->User.FirstTimeGift = false;
        r.Gm().GiftTimer.Set(0);
        PopupGift* popup = PopupGift::Show();
        ASSERT_NE(popup, nullptr);
        r.Frames(0.5);
        EXPECT_TRUE(popup->adsIcon->ActiveSelf());
        EXPECT_FALSE(popup->ClaimButton->Object().ActiveSelf());
        r.Frames(5.0);
        ASSERT_TRUE(popup->ClaimButton->Object().ActiveSelf());
        const double before = r.Money();
        r.ads.reports = 2;
        if (withAd) {
            r.Tap(*popup->ClaimAdsButton);
            popup->ClaimAds();
        } else {
            r.Tap(*popup->ClaimButton);
            r.Tap(*popup->ClaimButton);
            popup->ClaimAds();
        }
        r.Frames(3.0);
        const double share = withAd ? r.LevelIncome() / 6.0 : r.LevelIncome() / 10.0;
        EXPECT_DOUBLE_EQ(r.Money() - before, kStormCoins * StormCoinShare(share));
        EXPECT_EQ(r.ads.rewarded.size(), withAd ? 1u : 0u);
        EXPECT_EQ(PopupGift::Instance(), nullptr);
    }
}

// The free claim's 5 s reveal belongs to one showing: closed before it, the popup shown again keeps the
// claim hidden for a full 5 s of its own.
TEST(Gift, ClosingThePopupCancelsItsPendingFreeClaim) {
    RewardGame r;
    r.Launch(kStart);
    r.Gm().data->User.FirstTimeGift = false;
    r.Gm().GiftTimer.Set(0);
    PopupGift* popup = PopupGift::Show();
    ASSERT_NE(popup, nullptr);
    r.Frames(2.0);
    ASSERT_TRUE(popup->FreeClaimPending());
    popup->Close();
    EXPECT_FALSE(popup->FreeClaimPending());
    r.Frames(1.0);
    popup = PopupGift::Show();
    ASSERT_NE(popup, nullptr);
    r.Frames(3.0);  // 6 s after the first showing, 3 s into this one
    EXPECT_FALSE(popup->ClaimButton->Object().ActiveSelf());
    r.Frames(2.5);
    EXPECT_TRUE(popup->ClaimButton->Object().ActiveSelf());
}

}  // namespace
}  // namespace sinkhole::test
