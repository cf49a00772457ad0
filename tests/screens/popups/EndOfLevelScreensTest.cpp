// EndOfLevelScreensTest.cpp: the victory screen's continue action through the level manager, and the
// defeat screen's reward.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "level/LevelFixture.h"
#include "level/LevelSceneBuilder.h"
#include "platform/ui/Label.h"
#include "screens/popups/DefeatScreen.h"
#include "screens/popups/VictoryScreen.h"
#include "uikit/QFButton.h"

namespace sinkhole::testing {
namespace {

// A level manager that only records how it was asked to end the level.
class RecordingLevelManager final : public LevelManager {
public:
    std::vector<std::string>* journal = nullptr;
    std::vector<bool> ends;

    static Setup SetupFor(GameManager& game) {
        Setup setup;
        setup.context.world = &game.GetWorld();
        setup.context.config = &LevelConfig();
        setup.game = &game;
        return setup;
    }
    explicit RecordingLevelManager(GameManager& game) : LevelManager(SetupFor(game)) {}
    void OnStart() override {}
    void EndCurrentLevel(bool loadBonusLevel) override {
        ends.push_back(loadBonusLevel);
        if (journal != nullptr) journal->push_back(loadBonusLevel ? "end:bonus" : "end:next");
    }
};

// Notes the interstitial requests made since the last look in the journal, leaving out the game
// manager's own play-time requests of every frame.
void JournalInterstitials(test::RecordingAds& ads, std::vector<std::string>& journal, std::size_t& seen) {
    for (; seen < ads.interstitials.size(); ++seen) {
        const std::string& placement = ads.interstitials[seen].placement;
        if (placement != GameManager::kPlayTimePlacement) journal.push_back("inter:" + placement);
    }
}

TEST(VictoryScreen, ContinueLogsTheSavedLevelEndsOnceAndAsksForTheInterstitialLast) {
    struct Case {
        int level;
        bool bonus;
    };
    // After an even level the bonus level follows.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{3, false}, Case{4, true}, Case{7, false}}) {
        SCOPED_TRACE(c.level);
        PopupFixture f;
        GameManager& game = f.Gm();
        auto& manager = f.GetWorld().CreateObject("Level").AddComponent<RecordingLevelManager>(game);
        ASSERT_EQ(game.LevelManager, &manager);
        game.RuntimeData->Level.Set(c.level);
        ASSERT_EQ(game.data->User.Level, c.level);
        // The interstitial countdown has run out; requests are recorded but nothing fills them.
        f.Ads().fill = false;
        game.interTimer = 0.0f;
        f.Run(0.02);

        std::vector<std::string> journal;
        f.analytics->journal = &journal;
        manager.journal = &journal;
        std::size_t seen = f.Ads().interstitials.size();

        VictoryScreen* screen = VictoryScreen::Show();
        ASSERT_NE(screen, nullptr);
        f.Run(0.5);
        ASSERT_TRUE(f.Tap(*screen->nextLevelButton));
        JournalInterstitials(f.Ads(), journal, seen);
        // A second tap before the screen is gone changes nothing.
        ASSERT_TRUE(f.Tap(*screen->nextLevelButton));
        JournalInterstitials(f.Ads(), journal, seen);

        EXPECT_EQ(journal, (std::vector<std::string>{"event:end_level", c.bonus ? "end:bonus" : "end:next",
                                                     "inter:PressContinueButton"}));
        ASSERT_EQ(f.analytics->Count("end_level"), 1);
        EXPECT_EQ(f.analytics->events.back().parameters,
                  nlohmann::json({{"level", std::to_string(c.level)}}));
        EXPECT_TRUE(screen->Continued());
    }
}

TEST(VictoryScreen, NoInterstitialBeforeTheCountdownRunsOutAndAShowingAgainContinuesAgain) {
    PopupFixture f;
    GameManager& game = f.Gm();
    auto& manager = f.GetWorld().CreateObject("Level").AddComponent<RecordingLevelManager>(game);
    game.interTimer = 100.0f;
    f.Run(0.02);
    const std::size_t before = f.Ads().interstitials.size();

    VictoryScreen* screen = VictoryScreen::Show();
    f.Run(0.5);
    ASSERT_TRUE(f.Tap(*screen->nextLevelButton));
    EXPECT_EQ(f.Ads().interstitials.size(), before);
    EXPECT_EQ(manager.ends.size(), 1u);

    VictoryScreen::Unshow();
    EXPECT_EQ(VictoryScreen::Instance(), nullptr);
    f.Run(0.5);
    EXPECT_FALSE(screen->Object().ActiveSelf());
    // The next win shows the same screen, with one set of handlers and its continue ready again.
    EXPECT_EQ(VictoryScreen::Show(), screen);
    EXPECT_EQ(screen->nextLevelButton->ListenerCount(), 2);
    f.Run(0.5);
    ASSERT_TRUE(f.Tap(*screen->nextLevelButton));
    EXPECT_EQ(manager.ends.size(), 2u);
    EXPECT_EQ(f.analytics->Count("end_level"), 2);
}

// Through the real level flow on the shipped maps: continuing on level 1 walks the hole over and loads
// level 2.
TEST(VictoryScreen, ContinueMovesTheRealLevelFlowToTheNextLevel) {
    PopupFixture f;
    GameManager& game = f.Gm();
    StandInHole& hole = f.GetWorld().CreateObject("Hole").AddComponent<StandInHole>();
    const LevelSceneParts parts = BuildLevelScene(f.GetWorld(), game, LevelConfig(), LevelDataDir(), &hole);
    f.Run(0.04);
    ASSERT_EQ(game.LevelManager, parts.manager);
    ASSERT_EQ(game.RuntimeData->Level.Value(), 1);

    VictoryScreen* screen = VictoryScreen::Show();
    f.Run(0.5);
    ASSERT_TRUE(f.Tap(*screen->nextLevelButton));
    ASSERT_TRUE(f.Tap(*screen->nextLevelButton));
    EXPECT_EQ(parts.root->services.calls.closeVictory, 1);
    EXPECT_EQ(hole.sales, 1);
    hole.FinishMove();
    EXPECT_EQ(game.RuntimeData->Level.Value(), 2);
    EXPECT_EQ(game.data->User.Level, 2);
    EXPECT_EQ(f.analytics->Count("end_level"), 1);
}

TEST(DefeatScreen, TheRewardAddsToTheMoneyInPlayAndSurvivesTheNextCredit) {
    PopupFixture f;
    GameManager& game = f.Gm();
    game.RuntimeData->Level.Set(4);
    game.RuntimeData->Money.Set(100.0);

    DefeatScreen* screen = DefeatScreen::Show();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->rewardGold, 150);
    EXPECT_EQ(screen->rewardLb->Text(), "150");
    EXPECT_DOUBLE_EQ(game.RuntimeData->Money.Value(), 250.0);
    EXPECT_DOUBLE_EQ(game.data->User.Money, 250.0);
    // The next money credit goes through the runtime value and keeps the reward.
    game.RuntimeData->Money.Set(game.RuntimeData->Money.Value() + 10.0);
    EXPECT_DOUBLE_EQ(game.data->User.Money, 260.0);
    // The reward was saved with the money.
    const auto saved = Database(f.harness->app->Store()).LoadData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_DOUBLE_EQ(saved->User.Money, 250.0);

    // Every showing grants it again.
    screen->Close();
    EXPECT_EQ(DefeatScreen::Show(), screen);
    EXPECT_DOUBLE_EQ(game.RuntimeData->Money.Value(), 410.0);
}

TEST(DefeatScreen, SkippingNeedsAdvertisementsOffAndRetryChangesNothing) {
    PopupFixture f;
    GameManager& game = f.Gm();
    DefeatScreen* screen = DefeatScreen::Show();
    f.Run(0.5);
    const int level = game.data->User.Level;
    ASSERT_TRUE(f.Tap(*screen->retryButton));
    ASSERT_TRUE(f.Tap(*screen->skipLevelButton));
    EXPECT_EQ(game.data->User.Level, level);

    game.data->User.PurchasedNoAds = true;
    ASSERT_TRUE(f.Tap(*screen->skipLevelButton));
    EXPECT_EQ(game.data->User.Level, level + 1);
    EXPECT_EQ(DefeatScreen::RewardForLevel(std::numeric_limits<int>::max()),
              std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace sinkhole::testing
