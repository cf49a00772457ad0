// StartupTest.cpp: first launch, binding a saved snapshot, and saving when the player leaves (on SQLite).
#include <gtest/gtest.h>

#include "game/GameContext.h"
#include "game/GameFixture.h"
#include "game/ILevelManager.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace sinkhole::test {
namespace {

// Starts whole games over different stores and checks what they resume and what they leave behind.
// Building the harness runs the startup: the records are loaded, the mode's snapshot is bound over
// the profile, and a first launch stores all three records. Tests that need an earlier run write
// the store first and close it, then open a game on the same folder. Stored results are read
// through a separate Database, not from the manager's memory. Folders are deleted only after the
// game or store using them has been closed.
TEST(Startup, FirstLaunchStoresAllThreeRecordsAndBindsLevelOne) {
    log::Capture capture;
    GameHarness game;
    GameManager& gm = game.Gm();
    EXPECT_TRUE(gm.gameInited);
    for (std::string_view key :
         {Database::kGameDataKey, Database::kTemporalDataKey, Database::kTemporalHalloweenDataKey}) {
        EXPECT_TRUE(game.app->Store().HasKey(key)) << key;
    }
    // Reads the records back from the store, so the comparison below is between what was written
    // and what the manager holds.
    Database db(game.app->Store());
    const std::optional<GameData> saved = db.LoadData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, *gm.data);
    EXPECT_EQ(db.LoadTemporalData(), TemporalData{});
    EXPECT_EQ(db.LoadHTemporaHalloweenlData(), TemporalHalloweenData{});
    EXPECT_EQ(gm.RuntimeData->Level.Value(), 1);
    EXPECT_EQ(gm.data->User.Level, 1);
    // The first launch asks for notification permission instead of scheduling.
    EXPECT_EQ(game.notifications->requests, 1);
    EXPECT_TRUE(game.notifications->scheduledSeconds.empty());
    EXPECT_EQ(capture.Count("No tmp"), 0);
}

// Saves a profile and a normal snapshot into a SQLite store in `dir`, as an earlier run would have.
void SaveEarlierRun(const std::filesystem::path& dir, const GameData& data, const TemporalData& temporal) {
    // Both locals end with the function, the database before the store it refers to, so the
    // connection is closed when the game opens the folder.
    auto store = OpenPreferenceStore(dir);
    Database db(*store);
    ASSERT_TRUE(db.SaveData(data, temporal, TemporalHalloweenData{}));
}

// A store holding a saved game that takes no writes: a read-only data folder, or a full disk.
class UnwritableStore final : public IPreferenceStore {
public:
    // The flag separates two kinds of failure: a store that says in advance that it is read-only,
    // and one where just the failing writes show it.
    explicit UnwritableStore(bool readOnly) : readOnly_(readOnly) {}
    bool HasKey(std::string_view key) override { return held_.HasKey(key); }
    std::optional<std::string> Get(std::string_view key) override { return held_.Get(key); }
    // Refuses without touching held_, so the saved game stays readable however often the game
    // tries to save.
    bool Set(std::string_view, std::string_view) override { return false; }
    bool Delete(std::string_view) override { return false; }
    bool Flush() override { return false; }
    bool BeginTransaction() override { return false; }
    bool CommitTransaction() override { return false; }
    void RollbackTransaction() override {}
    bool ReadOnly() const override { return readOnly_; }
    // Puts the saved game in place past the refusing Set; used before the store is handed to the
    // game.
    void Fill(std::string_view key, std::string_view value) { held_.Set(key, value); }

private:
    MemoryPreferenceStore held_;
    bool readOnly_;
};

// The saved level and money are played; the player hears once that progress cannot be saved.
TEST(Startup, AStoreThatTakesNoWritesStillLoadsTheSavedGameAndSaysSo) {
    MemoryPreferenceStore saved;
    GameData earlier(At(1'600'000'000));
    TemporalData snapshot;
    // The profile keeps its default level and money, so finding 12 and 4321 after startup proves
    // that the snapshot was bound.
    snapshot.levelToLoad = 12;
    snapshot.TotalMoney = 4321.0;
    // Must succeed before the stores below are filled, since they copy the three records out of
    // this one without checking that they exist.
    ASSERT_TRUE(Database(saved).SaveData(earlier, snapshot, TemporalHalloweenData{}));
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only folder" : "full disk");
        GameAppSetup setup;
        std::vector<std::string> told;
        // Called while the harness is built. It refers to the saved store, which is declared
        // outside the loop and outlives each game, and copies the flag.
        setup.makeStore = [&saved, readOnly] {
            auto store = std::make_unique<UnwritableStore>(readOnly);
            for (std::string_view key :
                 {Database::kGameDataKey, Database::kTemporalDataKey, Database::kTemporalHalloweenDataKey})
                store->Fill(key, *saved.Get(key));
            return store;
        };
        log::Capture capture;
        GameHarness game(setup);
        // Installed once the game is already up; the notice still arrives because it is given
        // later, during Run.
        game.Gm().GetWorld().GetService<GameContext>()->tellPlayer = [&told](const std::string& m) {
            told.push_back(m);
        };
        EXPECT_EQ(game.Gm().data->User.Level, 12);
        EXPECT_DOUBLE_EQ(game.Gm().RuntimeData->Money.Value(), 4321.0);
        // Checked before the first save attempt: a read-only store is known at startup, while a
        // full disk is found out only when a write fails.
        EXPECT_EQ(game.Gm().CannotSave(), readOnly);
        // Two failed saves on purpose: together they must still give a single log line and a
        // single message to the player.
        EXPECT_FALSE(game.Gm().SaveData());
        EXPECT_FALSE(game.Gm().SaveData());
        EXPECT_TRUE(game.Gm().CannotSave());
        game.Run(10.0);  // past the loading cover
        EXPECT_EQ(capture.Count("progress cannot be saved"), 1);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], GameManager::kCannotSaveText);
    }
}

TEST(Startup, SnapshotBindingResetsTheLevelOnlyWhenItStartsAfresh) {
    TemporalData snapshot;
    snapshot.levelToLoad = 7;
    snapshot.TotalMoney = 1234.5;
    snapshot.LevelProgressPercentage = 0.4f;
    // The stage levels and the totals are all non-zero and the totals differ from the stage
    // levels, so a reset or a mixed-up field can be told from a kept one.
    snapshot.ScaleLevel = 2;
    snapshot.SpeedLevel = 3;
    snapshot.CapacityLevel = 4;
    snapshot.AdsUpgradeWatchedThisStage = 1;
    snapshot.TotalScaleLevel = 5;
    snapshot.TotalSpeedLevel = 6;
    snapshot.TotalCapacityLevel = 8;
    snapshot.obstaclesData = std::vector<Obstacledata>{Obstacledata{}};
    for (bool afresh : {true, false}) {
        SCOPED_TRACE(afresh ? "loadCompleteNewLevel" : "level in progress");
        snapshot.loadCompleteNewLevel = afresh;
        const auto dir = MakeTempDir("bind");
        GameData earlier(At(1'600'000'000));
        earlier.User.Money = 1.0;  // overwritten by the snapshot's money
        // Replaced by the snapshot's levelToLoad, 7, just as the money is.
        earlier.User.Level = 99;
        // Marks the permission question as already asked, which sends startup to scheduling the
        // reminder instead of asking.
        earlier.setting.RequestedPN = true;
        SaveEarlierRun(dir, earlier, snapshot);

        GameAppSetup setup;
        setup.dataDir = dir;
        // Opened before the harness because the binding, and its resetdata line, happen during
        // construction.
        log::Capture capture;
        GameHarness game(setup);
        const UserData& user = game.Gm().data->User;
        const RuntimeData& runtime = *game.Gm().RuntimeData;
        EXPECT_EQ(user.Level, 7);
        EXPECT_DOUBLE_EQ(runtime.Money.Value(), 1234.5);
        // The three totals come from the snapshot in both rounds; only progress, the stage's
        // upgrade levels and its watched ads go back to zero on a fresh level.
        EXPECT_EQ(runtime.TotalScaleLevel.Value(), 5);
        EXPECT_EQ(runtime.TotalSpeedLevel.Value(), 6);
        EXPECT_EQ(runtime.TotalCapacityLevel.Value(), 8);
        EXPECT_FLOAT_EQ(runtime.LevelProgressPercentage.Value(), afresh ? 0.0f : 0.4f);
        EXPECT_EQ(runtime.ScaleLevel.Value(), afresh ? 0 : 2);
        EXPECT_EQ(runtime.SpeedLevel.Value(), afresh ? 0 : 3);
        EXPECT_EQ(runtime.CapacityLevel.Value(), afresh ? 0 : 4);
        EXPECT_EQ(runtime.AdsUpgradeWatchedThisStage.Value(), afresh ? 0 : 1);
        EXPECT_EQ(capture.Count("resetdata"), afresh ? 1 : 0);
        // Permission was asked before: the reminder is replaced at once, 720 minutes and half an hour out.
        EXPECT_EQ(game.notifications->requests, 0);
        EXPECT_EQ(game.notifications->cancelled,
                  std::vector<PushNotificationType>{PushNotificationType::RemindComeback});
        // 720 minutes are 43200 seconds, and the half hour adds 1800, which makes 45000.
        EXPECT_EQ(game.notifications->scheduledSeconds, std::vector<int>{45000});
        EXPECT_EQ(game.notifications->texts,
                  std::vector<std::string>{"More funny challenges ahead. Play now!"});
        // Closes the game and its store before the folder with the database file is removed.
        game.app.reset();
        std::filesystem::remove_all(dir);
    }
}

// One stored record is damaged: it is kept aside under a backup key and the other two still count.
TEST(Startup, ADamagedRecordIsKeptAsideAndCostsNoneOfTheOthers) {
    const std::string_view keys[] = {Database::kGameDataKey, Database::kTemporalDataKey,
                                     Database::kTemporalHalloweenDataKey};
    for (const std::string_view damagedKey : keys) {
        SCOPED_TRACE(damagedKey);
        const auto dir = MakeTempDir("damaged");
        GameData earlier(At(1'600'000'000));
        // Profile and snapshot disagree on purpose, 12 against 7, 55.5 against 1234.5 and 3
        // against 5, so each value read later tells which record it came from.
        earlier.User.Level = 12;
        earlier.User.Money = 55.5;
        earlier.User.TotalScaleLevel = 3;
        earlier.User.Name = "Kept";
        TemporalData snapshot;
        snapshot.levelToLoad = 7;
        snapshot.TotalMoney = 1234.5;
        snapshot.TotalScaleLevel = 5;
        TemporalHalloweenData halloween;
        halloween.levelToLoad = 4;
        // Cut off in the middle of a number and never closed, as a half-written record would be,
        // so it cannot be parsed as JSON.
        const std::string damaged = "{\"levelToLoad\": 7, \"TotalMoney\": 1234.";
        {
            // Kept in a block of its own so that this connection is closed before the game opens
            // the same folder.
            auto store = OpenPreferenceStore(dir);
            Database db(*store);
            ASSERT_TRUE(db.SaveData(earlier, snapshot, halloween));
            // Goes past Database and straight into the store, after a good save, so exactly one of
            // the three records is damaged.
            ASSERT_TRUE(store->Set(damagedKey, damaged));
        }

        GameAppSetup setup;
        setup.dataDir = dir;
        // A damaged game record must not make the folder look like a first launch, or this level
        // would be applied over the player's progress.
        setup.startLevel = 3;  // the folder holds a saved game: ignored
        log::Capture capture;
        GameHarness game(setup);
        const GameManager& gm = game.Gm();
        const bool gameDamaged = damagedKey == Database::kGameDataKey;
        const bool temporalDamaged = damagedKey == Database::kTemporalDataKey;
        // The normal snapshot binds; without it the profile's own level and money carry on.
        EXPECT_EQ(gm.RuntimeData->Level.Value(), temporalDamaged ? 12 : 7);
        EXPECT_DOUBLE_EQ(gm.RuntimeData->Money.Value(), temporalDamaged ? 55.5 : 1234.5);
        EXPECT_EQ(gm.RuntimeData->TotalScaleLevel.Value(), temporalDamaged ? 3 : 5);
        // Only the profile record holds the name, so losing it brings back the default Player; the
        // other two rounds keep the saved one.
        EXPECT_EQ(gm.data->User.Name, gameDamaged ? "Player" : "Kept");
        // The Halloween snapshot has no second source: if it is the damaged one, its level falls
        // back to the default 1.
        EXPECT_EQ(gm.TemporalHalloweenData.levelToLoad, damagedKey == keys[2] ? 1 : 4);

        // The key is built from the damaged record's key and the harness clock, and the text under
        // it has to match the damaged bytes unchanged.
        const std::string backup = std::string(damagedKey) + ".unreadable." + game.clock->ToIso();
        EXPECT_EQ(game.app->Store().GetString(backup), damaged);
        EXPECT_EQ(capture.Count("stored " + std::string(damagedKey) + " does not parse"), 1);
        EXPECT_EQ(capture.Count("ignored: this data folder already has a saved game"), 1);
        // What the folder holds from now on is what the player resumed.
        Database db(game.app->Store());
        // With the profile damaged, startup has to store a rebuilt one: level 7 comes from the
        // snapshot, and the snapshot record itself is left as it was.
        if (gameDamaged) {
            EXPECT_EQ(db.LoadData()->User.Level, 7);
            EXPECT_EQ(db.LoadTemporalData(), snapshot);
        }
        game.app.reset();
        std::filesystem::remove_all(dir);
    }
}

TEST(Startup, AStartLevelAppliesToAFirstLaunchOnly) {
    const auto dir = MakeTempDir("startlevel");
    {
        // The first game ends with this block, which closes the folder and leaves behind the saved
        // game that the second part needs.
        GameAppSetup setup;
        setup.dataDir = dir;
        setup.startLevel = 6;
        GameHarness game(setup);
        EXPECT_EQ(game.Gm().data->User.Level, 6);
        // The chosen level is started from its beginning, so it carries the fresh-level flag and
        // no progress.
        EXPECT_TRUE(game.Gm().TemporalData.loadCompleteNewLevel);
        EXPECT_FLOAT_EQ(game.Gm().RuntimeData->LevelProgressPercentage.Value(), 0.0f);
    }
    // The folder now holds a saved game: a start level no longer moves the player.
    GameAppSetup again;
    again.dataDir = dir;
    again.startLevel = 9;
    log::Capture capture;
    GameHarness game(again);
    // Level 6 is what the first launch saved; the requested 9 was dropped with the log line
    // checked below.
    EXPECT_EQ(game.Gm().data->User.Level, 6);
    EXPECT_EQ(capture.Count("ignored: this data folder already has a saved game"), 1);
    game.app.reset();
    std::filesystem::remove_all(dir);
}

// A level manager that stamps its mode's snapshot when asked for it.
class StampingLevelManager final : public ILevelManager {
public:
    // Keeps a reference to the manager, whose snapshots it writes, so it must not be used after
    // the game has gone.
    StampingLevelManager(GameManager& gm, bool halloween) : gm_(gm), halloween_(halloween) {}
    bool IsHalloween() const override { return halloween_; }
    void EndCurrentLevel(bool) override {}
    void SaveTemporalProgress() override {
        ++calls;
        if (halloween_) {
            // The stamps 5 and 4 both differ from the default level 1, so a record shows whether
            // its mode was asked.
            gm_.TemporalHalloweenData.levelToLoad = 5;
        } else {
            gm_.TemporalData.levelToLoad = 4;
        }
    }
    int calls = 0;

private:
    GameManager& gm_;
    bool halloween_;
};

TEST(Startup, SavingAsksOnlyTheActiveModesLevelManagerForItsSnapshot) {
    for (bool halloween : {false, true}) {
        GameHarness game;
        GameManager& gm = game.Gm();
        // Declared after the game, so it is destroyed first at the end of each round.
        StampingLevelManager level(gm, halloween);
        gm.LevelManager = &level;
        ASSERT_TRUE(gm.SaveData());
        // One save asks for the snapshot exactly once; a second request would be seen here even
        // though the stored result would be the same.
        EXPECT_EQ(level.calls, 1);
        Database db(game.app->Store());
        // The record of the mode that is not active is written too, but with its untouched default
        // level 1.
        EXPECT_EQ(db.LoadTemporalData()->levelToLoad, halloween ? 1 : 4);
        EXPECT_EQ(db.LoadHTemporaHalloweenlData()->levelToLoad, halloween ? 5 : 1);
        // Cleared while the level manager still exists; otherwise the game, which is torn down
        // after it, would be left holding a dangling pointer.
        gm.LevelManager = nullptr;
    }
}

// The delay is the configured minutes plus thirty, in seconds: 0 gives 30 * 60 = 1800, 120 gives
// 150 * 60 = 9000, and 720 gives 750 * 60 = 45000.
TEST(Startup, ReminderDelayFollowsTheConfiguredMinutes) {
    const struct {
        int minutes;
        int seconds;
    } cases[] = {{0, 1800}, {120, 9000}, {720, 45000}};
    for (const auto& c : cases) {
        GameAppSetup setup;
        setup.timings = GameTimings{30, c.minutes};
        GameHarness game(setup);
        EXPECT_EQ(game.Gm().secondToRemindComeback, c.seconds) << c.minutes;
    }
}

TEST(Startup, LeavingSavesTheLogoutTimeThroughTheAppEvents) {
    // Losing focus, pausing and quitting must each save without help from the others, since they
    // are tried in separate games; coming back must not save.
    const struct {
        AppEvent event;
        bool saves;
    } cases[] = {{AppEvent::FocusLost, true},
                 {AppEvent::Pause, true},
                 {AppEvent::Quit, true},
                 {AppEvent::FocusGained, false},
                 {AppEvent::Resume, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(AppEventName(c.event));
        const auto dir = MakeTempDir("logout");
        {
            GameAppSetup setup;
            setup.dataDir = dir;
            GameHarness game(setup);
            game.Run(1.0);
            // Reaches the profile at once through the write-back, but the disk only when a save
            // happens, which is what the event is tested for.
            game.Gm().RuntimeData->Money.Set(77.0);
            *game.clock = At(1'700'000'500);
            game.app->OnAppEvent(c.event);
        }
        // A fresh connection sees what the game left on disk.
        auto store = OpenPreferenceStore(dir);
        Database db(*store);
        const std::optional<GameData> saved = db.LoadData();
        ASSERT_TRUE(saved.has_value());
        // Without a save the folder still holds the first launch's record, with its time of
        // 1700000000 and no money.
        EXPECT_EQ(saved->User.LastTimeLogOut, c.saves ? At(1'700'000'500) : At(1'700'000'000));
        EXPECT_DOUBLE_EQ(saved->User.Money, c.saves ? 77.0 : 0.0);
        // The connection has to go before the folder, as its database file is inside.
        store.reset();
        std::filesystem::remove_all(dir);
    }
}

TEST(Startup, QuitSavesAndThenTheManagerIsNoLongerHandedOut) {
    GameHarness game;
    game.app->OnAppEvent(AppEvent::Quit);
    // Opened after the quit, so the counted warning can only come from the lookup below.
    log::Capture capture;
    // The game object still exists at this point, yet the lookup gives null, so callers that run
    // after a quit have to expect it.
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_EQ(capture.Count("Instance 'GameManager' already destroyed on application quit"), 1);
}

}  // namespace
}  // namespace sinkhole::test
