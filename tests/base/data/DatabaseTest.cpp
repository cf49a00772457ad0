// DatabaseTest.cpp: saving the three records together and loading them back, also from damaged storage.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <functional>

#include <fstream>

#include "base/data/Database.h"
#include "base/data/RecordFixtures.h"
#include "base/data/RecordJson.h"
#include "base/data/TimeZone.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempDir.h"

namespace sinkhole {
namespace {

// Saves the three records through a Database, damages the stored text behind its back, and loads
// again to check the records, the backup keys and the log lines. The fixture's Database works on
// the in-memory store_, which lets tests refuse writes and count commits and flushes. A damaged
// text must survive somewhere: under a backup key, or in place until a later save can copy it. The
// clock is fixed and the zone pinned, so backup key names can be predicted. The last test repeats
// the save and load on real files, across closing and reopening the store.
class DatabaseTest : public ::testing::Test {
protected:
    // Pinned before anything else is built, because FixedNow turns local clock fields into an
    // instant and the backup keys carry that instant as text.
    test::PinnedTimeZone zone_{test::kZone};
    log::Capture capture_;
    MemoryPreferenceStore store_;
    // Declared after store_, which it works on directly. Tests change store_ under it, and even
    // assign a whole new one, and database_ sees the result.
    Database database_{store_, &test::FixedNow};
};

TEST_F(DatabaseTest, AbsentKeysLoadAsNothing) {
    EXPECT_FALSE(database_.LoadData());
    EXPECT_FALSE(database_.LoadTemporalData());
    EXPECT_FALSE(database_.LoadHTemporaHalloweenlData());
    // A missing key is the ordinary first start, so it gives an empty optional without a log line,
    // unlike damaged text.
    EXPECT_TRUE(capture_.Lines().empty());
}

TEST_F(DatabaseTest, SaveWritesAllThreeInOneTransactionAndFlushes) {
    const GameData game = test::ChangedGameData();
    const auto temporal = test::ChangedSnapshot<TemporalData>();
    // Seed 1 makes this snapshot differ from temporal (levelToLoad 6 against 5), so mixing up the
    // two keys would fail the comparison below.
    const auto halloween = test::ChangedSnapshot<TemporalHalloweenData>(1);
    ASSERT_TRUE(database_.SaveData(game, temporal, halloween));
    // Three separate commits would count 3 here. A single one means an interruption cannot leave a
    // new profile beside old snapshots.
    EXPECT_EQ(store_.CommitCount(), 1);
    EXPECT_EQ(store_.FlushCount(), 1);
    EXPECT_EQ(store_.GetString("GameData"), ToJson(game));

    EXPECT_EQ(database_.LoadData(), game);
    EXPECT_EQ(database_.LoadTemporalData(), temporal);
    EXPECT_EQ(database_.LoadHTemporaHalloweenlData(), halloween);
}

TEST_F(DatabaseTest, SnapshotRefreshRunsAfterTheProfileIsTakenAndBeforeTheSnapshots) {
    GameData game(test::FixedNow());
    game.User.IsBonusLevel = true;
    TemporalData temporal;
    TemporalHalloweenData halloween;
    // The callback changes the caller's own records while SaveData runs. SaveData must therefore
    // have fixed the profile's content already, yet read both snapshots only after the callback
    // returns.
    ASSERT_TRUE(database_.SaveData(game, temporal, halloween, [&] {
        game.User.IsBonusLevel = false;  // what the level manager's refresh does to the profile
        temporal.levelToLoad = 9;
        halloween.TotalMoney = 4.5;
    }));
    // Still true although the callback cleared it: the profile was taken first. The 9 and 4.5
    // below show the opposite order for the snapshots.
    EXPECT_TRUE(database_.LoadData()->User.IsBonusLevel);
    EXPECT_EQ(database_.LoadTemporalData()->levelToLoad, 9);
    EXPECT_EQ(database_.LoadHTemporaHalloweenlData()->TotalMoney, 4.5);
}

TEST_F(DatabaseTest, FailedSaveKeepsThePreviousThree) {
    const GameData oldGame(test::FixedNow());
    ASSERT_TRUE(database_.SaveData(oldGame, TemporalData{}, TemporalHalloweenData{}));
    const auto before = store_.Entries();
    // One pass for each of the three writes. With failAt 1 the first write goes through and the
    // second is refused, so unchanged entries prove that the first was undone as well.
    for (int failAt = 0; failAt < 3; ++failAt) {
        store_.FailSetAfter(failAt);
        EXPECT_FALSE(database_.SaveData(test::ChangedGameData(), test::ChangedSnapshot<TemporalData>(),
                                        test::ChangedSnapshot<TemporalHalloweenData>()));
        EXPECT_EQ(store_.Entries(), before) << failAt;
    }
    EXPECT_EQ(capture_.Count("saving the game failed"), 3);
}

TEST_F(DatabaseTest, UnparsableRecordIsKeptUnderABackupKeyAndLoadsAsMissing) {
    // A backup key is the record's key, the kind of damage and the time. The fixed clock makes it
    // predictable, and lets the test occupy the name in advance.
    const std::string backupSuffix = ".unreadable." + test::FixedNow().ToIso();
    for (const char* key : {"GameData", "TemporalData", "TemporalHalloweenData"}) {
        SCOPED_TRACE(key);
        capture_.Clear();
        // Each pass starts with an empty store, since the pass before left backup keys in it.
        store_ = MemoryPreferenceStore();
        ASSERT_TRUE(database_.SaveData(test::ChangedGameData(), test::ChangedSnapshot<TemporalData>(),
                                       test::ChangedSnapshot<TemporalHalloweenData>()));
        store_.SetString(key, "{\"User\":{\"Money\":");
        // Takes the backup name beforehand. The new copy must then go to the same name with "#2"
        // added instead of replacing the earlier one.
        store_.SetString(std::string(key) + backupSuffix, "an earlier backup");

        // Each record is loaded just once and the answer kept, because loading moves an unparsable
        // text away and a second load would find the key absent.
        const bool gameLoaded = database_.LoadData().has_value();
        const bool temporalLoaded = database_.LoadTemporalData().has_value();
        const bool halloweenLoaded = database_.LoadHTemporaHalloweenlData().has_value();
        EXPECT_EQ(gameLoaded, std::string(key) != "GameData");
        EXPECT_EQ(temporalLoaded, std::string(key) != "TemporalData");
        EXPECT_EQ(halloweenLoaded, std::string(key) != "TemporalHalloweenData");

        EXPECT_FALSE(store_.HasKey(key));
        EXPECT_EQ(store_.GetString(std::string(key) + backupSuffix), "an earlier backup");
        EXPECT_EQ(store_.GetString(std::string(key) + backupSuffix + "#2"), "{\"User\":{\"Money\":");
        // One line in total: the damaged record is reported once and the two intact ones stay
        // silent.
        EXPECT_EQ(capture_.Lines().size(), 1u);
        EXPECT_EQ(capture_.Count("does not parse"), 1);
    }
}

TEST_F(DatabaseTest, BadMemberLoadsWithTheRestIntact) {
    ASSERT_TRUE(database_.SaveData(test::ChangedGameData(), TemporalData{}, TemporalHalloweenData{}));
    std::string text = store_.GetString("GameData");
    const std::string level = "\"Level\":17";
    text.replace(text.find(level), level.size(), "\"Level\":[17]");
    store_.SetString("GameData", text);

    GameData expected = test::ChangedGameData();
    // The array in place of 17 costs only this member, which falls back to its default of 1. The
    // others keep their saved values.
    expected.User.Level = 1;
    EXPECT_EQ(database_.LoadData(), expected);
    EXPECT_EQ(capture_.Count("GameData.User.Level: not a whole number"), 1);
    // the text stays where it was, and a copy survives the next save
    EXPECT_EQ(store_.GetString("GameData"), text);
    EXPECT_EQ(store_.GetString("GameData.partly-read." + test::FixedNow().ToIso()), text);
    EXPECT_EQ(capture_.Count("had 1 unreadable member(s)"), 1);

    // clean text keeps no copy
    const size_t keys = store_.Entries().size();
    ASSERT_TRUE(database_.LoadTemporalData());
    EXPECT_EQ(store_.Entries().size(), keys);
}

TEST_F(DatabaseTest, DamagedTextTheStoreWouldNotKeepAsideIsKeptByTheNextSaveBeforeItIsOverwritten) {
    const struct {
        const char* what;
        const char* damage;  // replaces "Level":17 in the saved profile
        const char* kind;
        bool loads;
    } cases[] = {{"unparsable", "\"Level\":", "unreadable", false},
                 {"partly read", "\"Level\":[17]", "partly-read", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store_ = MemoryPreferenceStore();
        // Each case gets a Database of its own, since it remembers damaged texts that could not be
        // copied and would carry them into the next case.
        Database database(store_, &test::FixedNow);
        ASSERT_TRUE(database.SaveData(test::ChangedGameData(), TemporalData{}, TemporalHalloweenData{}));
        std::string damaged = store_.GetString("GameData");
        const std::string level = "\"Level\":17";
        // The first case leaves a key without a value, so the whole text fails to parse. The
        // second puts an array where a number belongs, so just that member is lost.
        damaged.replace(damaged.find(level), level.size(), c.damage);
        store_.SetString("GameData", damaged);
        const std::string backup = std::string("GameData.") + c.kind + "." + test::FixedNow().ToIso();

        store_.FailSetAfter(0);  // the copy aside is refused
        EXPECT_EQ(database.LoadData().has_value(), c.loads);
        // With no copy made, the text stays under its own key even when it cannot be parsed.
        // Removing it here would destroy the only one.
        EXPECT_EQ(store_.GetString("GameData"), damaged);
        EXPECT_FALSE(store_.HasKey(backup));

        // A save the store refuses leaves the damaged text where it was.
        const auto before = store_.Entries();
        // Armed again because the load used up the first refusal. The save further down needs no
        // reset for the same reason.
        store_.FailSetAfter(0);
        EXPECT_FALSE(database.SaveData(GameData(test::FixedNow()), TemporalData{}, TemporalHalloweenData{}));
        EXPECT_EQ(store_.Entries(), before);

        ASSERT_TRUE(database.SaveData(GameData(test::FixedNow()), TemporalData{}, TemporalHalloweenData{}));
        // The same Database recalls the text it could not copy and stores it under the backup key
        // in the save that overwrites GameData.
        EXPECT_EQ(store_.GetString(backup), damaged);
        EXPECT_EQ(store_.GetString("GameData"), ToJson(GameData(test::FixedNow())));
        // The list of texts waiting for a copy empties once a save has stored them.
        EXPECT_TRUE(database.UnkeptTexts().empty());
    }
}

TEST_F(DatabaseTest, LoadTellsWhatItFound) {
    using Outcome = Database::LoadOutcome;
    ASSERT_TRUE(database_.SaveData(test::ChangedGameData(), TemporalData{}, TemporalHalloweenData{}));
    store_.SetString("TemporalData", "{\"levelToLoad\":\"seven\"}");
    store_.SetString("TemporalHalloweenData", "[1,2]");  // parses, but is no record
    // All three start as Absent, so a load that failed to fill in its argument would not pass the
    // checks below.
    Outcome game = Outcome::Absent, temporal = Outcome::Absent, halloween = Outcome::Absent;
    database_.LoadData(&game);
    database_.LoadTemporalData(&temporal);
    database_.LoadHTemporaHalloweenlData(&halloween);
    EXPECT_EQ(game, Outcome::Read);
    EXPECT_EQ(temporal, Outcome::PartlyRead);
    EXPECT_EQ(halloween, Outcome::SetAside);
    store_ = MemoryPreferenceStore();
    database_.LoadData(&game);
    // The variable still held Read from the first load, so Absent here must have been written by
    // this one.
    EXPECT_EQ(game, Outcome::Absent);
}

// A file that is no store of ours (garbage, or a database of another shape) is kept aside and a fresh
// store saves; an empty file becomes the store, with a line saying so. The store is the player's alone.
TEST(DatabaseOnDisk, AFileThatIsNoStoreOfOursStartsFreshAndIsKept) {
    struct Case {
        const char* what;
        // Puts the odd file in place before the store is opened for the first time.
        std::function<void(const std::filesystem::path&)> make;
        const char* logged;
        int keptAside;
    };
    const Case cases[] = {
        {"garbage", [](const auto& file) { std::ofstream(file, std::ios::binary) << std::string(3000, 'G'); },
         "not a usable database", 1},
        {"another schema",
         [](const auto& file) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
             // A valid SQLite file with a table called prefs, so only the columns can show that it
             // has another shape.
             sqlite3_exec(db, "CREATE TABLE prefs(id INTEGER, blob BLOB)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         "another schema", 1},
        {"empty", [](const auto& file) { std::ofstream(file, std::ios::binary).flush(); },
         "is empty (0 bytes)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::PinnedTimeZone zone(test::kZone);
        test::TempDir dir;
        c.make(dir / SqlitePreferenceStore::kFileName);
        // Capturing starts before the store is opened, so messages logged during opening are
        // counted too.
        log::Capture capture;
        {
            // The inner scope closes the store before the directory is inspected and the file is
            // opened again.
            auto store = OpenPreferenceStore(dir.Path());
            Database database(*store, &test::FixedNow);
            EXPECT_FALSE(database.LoadData());
            EXPECT_FALSE(database.LoadTemporalData());
            ASSERT_TRUE(database.SaveData(test::ChangedGameData(), TemporalData{}, TemporalHalloweenData{}));
        }
        EXPECT_EQ(capture.Count(c.logged), 1);
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            // rfind with position 0 tests for a prefix, and each match adds 1.
            kept += entry.path().filename().string().rfind("prefs.broken-", 0) == 0;
        }
        EXPECT_EQ(kept, c.keptAside);
        struct stat info {};
        ASSERT_EQ(::stat((dir / SqlitePreferenceStore::kFileName).c_str(), &info), 0);
        // The mask drops the file type bits. 0600 is reading and writing for the owner and nothing
        // for anyone else.
        EXPECT_EQ(info.st_mode & 0777, 0600u);

        auto store = OpenPreferenceStore(dir.Path());
        Database database(*store, &test::FixedNow);
        // Read through a newly opened store, so the data must have reached the file and the second
        // opening must accept it.
        EXPECT_EQ(database.LoadData(), test::ChangedGameData());
    }
}

}  // namespace
}  // namespace sinkhole
