// SeasonalModeTest.cpp: the seasonal mode in the whole game: the door between the modes, each mode's own
// money, levels and snapshot across a restart, the event popup's tasks and its prize.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "base/data/GameData.h"
#include "game/GameManager.h"
#include "game/ILevelManager.h"
#include "game/RuntimeData.h"
#include "game/SceneIndex.h"
#include "level/LevelLoader.h"
#include "level/LevelManager.h"
#include "level/MapFlow.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/Ticks.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"
#include "platform/ui/Label.h"
#include "play/GameApp.h"
#include "screens/HalloweenEventTask.h"
#include "screens/PopupHalloweenEvent.h"
#include "screens/PopupHalloweenSkinReward.h"
#include "services/GameServiceSet.h"
#include "services/ServiceInterfaces.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

// Makes a new empty folder for one test. mkdtemp fills in the trailing XXXXXX in place, so the
// pattern has to be a writable string of our own. An empty path comes back when no folder could be
// made.
std::filesystem::path FreshDir(const std::string& name) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("sinkhole-season-" + name + "-XXXXXX")).string();
    const char* made = ::mkdtemp(pattern.data());
    return made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
}

// Stands in for the analytics service and keeps event names only, in logged order. Parameters and
// user properties are dropped, so tests can ask how often an event was sent but not with what.
class CountingAnalytics final : public IAnalytics {
public:
    std::vector<std::string> names;
    // The name arrives as a view, so it is copied into an owned string that can outlive the call.
    void LogEvent(std::string_view name, const nlohmann::json&) override { names.emplace_back(name); }
    void SetUserProperty(std::string_view, std::string_view) override {}
    int Count(std::string_view name) const {
        int n = 0;
        for (const std::string& e : names) n += e == name;
        return n;
    }
};

// The whole game on the shipped data over a data folder, with the event's clock set by the folder's file.
struct Season {
    std::unique_ptr<GameApp> app;
    // Built on *app, so it is declared after it: members are destroyed in reverse order and the
    // loop goes first.
    std::unique_ptr<FrameLoop> loop;
    // Not owned: the service set holds the object, so the pointer must not be used once app is
    // gone.
    CountingAnalytics* analytics = nullptr;
    InputFrame input;

    // Both JSON files are written before GameApp is built. Each stream is a temporary, closed at
    // the end of its statement, so the contents are on disk by then. With startLevel left at 0 the
    // saved level stands: the restart test comes back on level 3 that way.
    Season(const std::filesystem::path& dir, const char* eventClock, int startLevel = 0) {
        std::ofstream(dir / "halloween_event.json") << nlohmann::json{{"clock", eventClock}}.dump();
        std::ofstream(dir / "ad_network.json") << R"({"formats": {"appOpen": {"fill": 0.0}}})";
        GameAppSetup setup;
        setup.assetsDir = std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data";
        setup.dataDir = dir;
        setup.render = false;
        setup.startLevel = startLevel;
        // The game's own clock stands still, so two launches on one folder see no time between
        // them. The event reads its date from the file above instead.
        setup.now = [] { return DateTime::FromUnixSeconds(1'700'000'000); };
        setup.adjustServices = [this](GameServiceSet& services) {
            auto counting = std::make_unique<CountingAnalytics>();
            // The raw pointer is taken before the move, which leaves the unique_ptr empty.
            analytics = counting.get();
            services.analytics = std::move(counting);
        };
        app = std::make_unique<GameApp>(std::move(setup));
        loop = std::make_unique<FrameLoop>(*app);
        // EXPECT and not ASSERT, because gtest's fatal checks return from the function and cannot
        // be used in a constructor. A failed load is recorded and the test goes on.
        EXPECT_TRUE(RunUntil([this] { return InScene(SceneIndex::Gameplay); }, 20.0));
    }
    // Quitting is what ends a session here, so closing a Season's scope acts as the player leaving
    // the game. The loop and app still exist while this body runs.
    ~Season() {
        if (app) app->OnAppEvent(AppEvent::Quit);
    }

    GameManager& Gm() { return *app->Manager(); }
    RuntimeData& Runtime() { return *Gm().RuntimeData; }
    // The active scene index alone is not enough: the level must be of the matching mode, have its
    // main map, and be the one the game manager points to. Only then may a test read level state.
    bool InScene(SceneIndex scene) {
        const LevelManager* level = app->Level();
        return app->GetWorld().Scenes().ActiveIndex() == static_cast<int>(scene) && level != nullptr &&
               level->IsHalloween() == (scene == SceneIndex::Halloween) && level->Loader().MainMap() != nullptr &&
               Gm().LevelManager == level;
    }
    // Steps the game in fixed 1/60 s frames, so 20 seconds is at most 1200 frames whatever the
    // machine's speed. The condition is tested before each frame and once after the last, so a
    // change made by the final frame still counts.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done()) return true;
            loop->RunFrame(SecondsToTicks(1.0 / 60.0), input);
        }
        return done();
    }
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    bool Switch(bool toHalloween) {
        const bool asked = toHalloween ? Gm().EnterHalloweenMode() : Gm().ExitHalloweenMode();
        const SceneIndex target = toHalloween ? SceneIndex::Halloween : SceneIndex::Gameplay;
        // A refused request returns false at once, without running a frame.
        return asked && RunUntil([&] { return InScene(target); }, 20.0);
    }
};

constexpr const char* kInSeason = "2022-11-01T12:00:00";
constexpr const char* kAfterSeason = "2022-11-07T00:00:01";

TEST(SeasonalMode, EachModeKeepsItsOwnMoneyLevelAndSnapshotAcrossARestart) {
    const auto dir = FreshDir("apart");
    {
        // Level 3 tells the modes apart: the seasonal mode starts on level 1.
        Season game(dir, kInSeason, 3);
        game.Gm().Money().CreditNow(500.0, MoneySource::Reward);
        ASSERT_EQ(game.Runtime().Level.Value(), 3);

        ASSERT_TRUE(game.Switch(true));
        EXPECT_EQ(game.Runtime().Level.Value(), 1);
        EXPECT_EQ(game.Runtime().Money.Value(), 0.0);
        const LevelManager* level = game.app->Level();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Loader().MainMap()->Object().Name(), "halloween_map_01(Clone)");
        // While the seasonal mode runs, RuntimeData holds its values and the normal mode's 500 and
        // level 3 wait in TemporalData.
        EXPECT_EQ(game.Gm().TemporalData.TotalMoney, 500.0);
        EXPECT_EQ(game.Gm().TemporalData.levelToLoad, 3);

        game.Gm().Money().CreditNow(77.0, MoneySource::Reward);
        game.Run(1.0);
        // Quitting in the seasonal mode saves its money into its own snapshot only.
    }
    {
        Season game(dir, kInSeason);
        EXPECT_EQ(game.Runtime().Level.Value(), 3) << "a restart starts in the normal mode";
        EXPECT_EQ(game.Runtime().Money.Value(), 500.0);
        // Both snapshots are loaded at launch, although only the normal one is in play.
        EXPECT_EQ(game.Gm().TemporalHalloweenData.TotalMoney, 77.0);
        EXPECT_EQ(game.Gm().TemporalData.TotalMoney, 500.0);

        ASSERT_TRUE(game.Switch(true));
        EXPECT_EQ(game.Runtime().Money.Value(), 77.0);
        EXPECT_EQ(game.Runtime().Level.Value(), 1);
        ASSERT_TRUE(game.Switch(false));
        EXPECT_EQ(game.Runtime().Money.Value(), 500.0);
        EXPECT_EQ(game.Runtime().Level.Value(), 3);
        EXPECT_EQ(game.Gm().TemporalHalloweenData.TotalMoney, 77.0);
        EXPECT_TRUE(game.app->BrokenInvariants().empty());
    }
    std::filesystem::remove_all(dir);
}

TEST(SeasonalMode, AfterTheEventTheDoorIsClosedAndThePopupSaysSo) {
    const auto dir = FreshDir("closed");
    Season game(dir, kAfterSeason);
    PopupHalloweenEvent* popup = PopupHalloweenEvent::Show();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->eventCountDown, nullptr);
    EXPECT_EQ(popup->eventCountDown->Text(), "Event finished!");
    EXPECT_FALSE(popup->toEventButton->interactable);
    // Asked directly as well, since the disabled button alone would not show that the manager
    // refuses.
    EXPECT_FALSE(game.Gm().EnterHalloweenMode());
    // Sixty frames give a switch that had started anyway time to show.
    game.Run(1.0);
    EXPECT_TRUE(game.InScene(SceneIndex::Gameplay));
    std::filesystem::remove_all(dir);
}

TEST(SeasonalMode, TasksOpenAtTheirGoalAndTheFourthClaimCompletesTheEventOnce) {
    const auto dir = FreshDir("tasks");
    Season game(dir, kInSeason);
    PopupHalloweenEvent* popup = PopupHalloweenEvent::Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->eventCountDown->Text(), "Event finished!");
    std::vector<HalloweenEventTask*> rows = popup->Object().GetComponentsInChildren<HalloweenEventTask>(true);
    ASSERT_EQ(rows.size(), 4u);
    RuntimeData& runtime = game.Runtime();
    ObservableValue<int>* counts[] = {&runtime.FirstTokenCount, &runtime.SecondTokenCount,
                                      &runtime.ThirdTokenCount, &runtime.ForthTokenCount};
    for (HalloweenEventTask* row : rows) {
        // PrizeKey runs from 1 to 4, so key 1 picks FirstTokenCount at index 0. Going by key keeps
        // the test independent of the order in which the rows are found.
        ObservableValue<int>& count = *counts[row->PrizeKey() - 1];
        count.Set(row->requiredToken - 1);
        EXPECT_FALSE(row->claimButton->interactable) << "one token short";
        row->OnClaim();
        EXPECT_FALSE(row->isFinished) << "a claim below the goal does nothing";
        count.Set(row->requiredToken);
        // No frame has run since the count was set, so the row has to react to the value's change
        // itself and not wait for an update.
        EXPECT_TRUE(row->claimButton->interactable);
    }
    const int skin = PopupHalloweenEvent::kPrizeSkin;
    UserData& user = game.Gm().data->User;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->OnClaim();
        rows[i]->OnClaim();  // a second tap on the same row grants nothing more
        // Each claim adds one to the count otherwise used for advertisements watched for a skin: 1
        // after the first row, 4 after the last.
        EXPECT_EQ(user.AdsWatchedForSkin(skin), static_cast<int>(i) + 1);
        EXPECT_EQ(game.analytics->Count(PopupHalloweenEvent::kCompleteEvent), i + 1 == rows.size() ? 1 : 0);
    }
    // Granted and saved at the claims, with the pieces still in flight.
    EXPECT_GE(user.AdsWatchedForSkin(skin), user.AdsNeededForSkin(skin));
    // Lets the flying pieces land; the completion event must still have been sent just once.
    game.Run(3.0);
    EXPECT_EQ(game.analytics->Count(PopupHalloweenEvent::kCompleteEvent), 1);
    PopupHalloweenSkinReward* reward = PopupHalloweenSkinReward::Instance();
    ASSERT_NE(reward, nullptr) << "the skin popup opens once the pieces landed";
    reward->ClaimSkin();
    EXPECT_EQ(user.CurrentOutfit, skin);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sinkhole
