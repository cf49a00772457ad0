// SqlitePreferenceStoreTest.cpp: what only the database store does: persisting, its journal and its
// checkpoints, damaged files.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempDir.h"

namespace sinkhole {
namespace {

namespace fs = std::filesystem;

// Checks the SQLite store from outside by looking at the files it leaves on disk. The helpers read
// and write whole files as raw bytes and ask SQLite about a database over a separate connection,
// so the results do not depend on what the store says of itself. Tests plant or inspect files in a
// temporary folder, open the store on them and compare. Closing the store at the right moment
// matters, because SQLite merges its write-ahead log into the database file when the last
// connection closes.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so it is flushed and closed by the end of the statement and the bytes
// are on disk before a store opens the file.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Returns the first column of the first row as text, or an empty string when the statement gives
// no row.
std::string Pragma(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    std::string value;
    if (sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one. The text was copied into value above, because SQLite's own buffer ends with the
    // statement.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

TEST(SqlitePreferenceStore, KeepsValuesAcrossReopenInWalMode) {
    test::TempDir dir;
    const fs::path file = dir / "prefs.sqlite3";
    {
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_NE(store, nullptr);
        store->SetString("GameData", "{\"a\":1}");
        store->SetFloat("revenueAdbanner", 0.25f);
        // Checked while the store is open, since SQLite normally deletes this file when the last
        // connection closes.
        EXPECT_TRUE(fs::exists(dir / "prefs.sqlite3-wal"));
        EXPECT_TRUE(store->Flush());
        EXPECT_TRUE(store->Sync());
    }
    // WAL mode is recorded in the database file itself, so a plain connection that sets nothing
    // still reports it.
    EXPECT_EQ(Pragma(file, "PRAGMA journal_mode"), "wal");
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("GameData"), "{\"a\":1}");
    EXPECT_EQ(store->GetFloat("revenueAdbanner"), 0.25f);
    EXPECT_TRUE(store->MovedAside().empty());
}

// Saves go to the write-ahead log; every tenth flush copies the log into the database file itself, so a
// long session does not leave all its progress in the log alone.
TEST(SqlitePreferenceStore, EveryTenthFlushCheckpointsTheLogIntoTheDatabaseFile) {
    test::TempDir dir;
    const fs::path file = dir / "prefs.sqlite3";
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    // Two full rounds show that the count starts again after a checkpoint.
    for (int save = 1; save <= 2 * SqlitePreferenceStore::kFlushesPerCheckpoint; ++save) {
        SCOPED_TRACE(save);
        // Adding 1000 keeps the markers the same length. Without it "save-number-1" would also be
        // found inside "save-number-10", and a search could match the wrong save.
        const std::string marker = "save-number-" + std::to_string(1000 + save);
        store->SetString("GameData", marker);
        ASSERT_TRUE(store->Flush());
        const bool checkpointed = save % SqlitePreferenceStore::kFlushesPerCheckpoint == 0;
        // The raw file is searched because a query would also read the log and find the value
        // either way.
        EXPECT_EQ(ReadFile(file).find(marker) != std::string::npos, checkpointed);
        EXPECT_NE(ReadFile(dir / "prefs.sqlite3-wal").find(marker), std::string::npos);
    }
}

TEST(SqlitePreferenceStore, DamagedFileIsMovedAsideWithItsJournalAndReplaced) {
    struct Case {
        const char* name;
        std::string content;
        bool
            withJournal;  // junk -wal and -shm beside it; SQLite itself may drop these once it reads the file
    };
    std::string truncatedDatabase;
    {
        test::TempDir source;
        {
            auto store = SqlitePreferenceStore::Open(source / "p.sqlite3");
            // 200 values of 500 bytes make about 100,000 bytes, enough to spread over many pages.
            // The block then closes the store, which brings the log's content into the file read
            // next.
            for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(500, 'v'));
        }
        truncatedDatabase = ReadFile(source / "p.sqlite3");
        // More than 8192 bytes means the half that is kept is longer than 4096, so the loop below
        // has bytes to damage.
        ASSERT_GT(truncatedDatabase.size(), 8192u);
        truncatedDatabase.resize(truncatedDatabase.size() / 2);
        // keep the header, damage the pages after it
        for (size_t i = 4096; i < truncatedDatabase.size(); i += 7) truncatedDatabase[i] = '\x5a';
    }
    const Case cases[] = {
        {"text", "this is not a database at all, just some text\n", true},
        {"zeros", std::string(8192, '\0') + "x", true},
        {"damaged pages", truncatedDatabase, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path file = dir / "prefs.sqlite3";
        WriteFile(file, c.content);
        if (c.withJournal) {
            WriteFile(dir / "prefs.sqlite3-wal", "wal junk");
            WriteFile(dir / "prefs.sqlite3-shm", "shm junk");
        }

        log::Capture capture;
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(capture.Count("not a usable database"), 1);
        EXPECT_EQ(capture.Count(store->MovedAside().string()), 1);

        const fs::path aside = store->MovedAside();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(aside.parent_path(), dir.Path());
        EXPECT_NE(aside.filename().string().find("prefs.broken-"), std::string::npos);
        EXPECT_EQ(aside.extension(), ".sqlite3");
        // The file is moved as it was, byte for byte, so whatever it held can still be looked at
        // later.
        EXPECT_EQ(ReadFile(aside), c.content);
        if (c.withJournal) {
            EXPECT_EQ(ReadFile(aside.string() + "-wal"), "wal junk");
            EXPECT_EQ(ReadFile(aside.string() + "-shm"), "shm junk");
        }

        // The damaged database once held key1, so not finding it shows that the new store starts
        // empty and takes nothing over from the old file.
        EXPECT_FALSE(store->HasKey("key1"));
        EXPECT_TRUE(store->SetString("fresh", "yes"));
        EXPECT_EQ(store->GetString("fresh"), "yes");
    }
}

TEST(SqlitePreferenceStore, TwoDamagedOpensInOneSecondKeepBothFiles) {
    test::TempDir dir;
    const fs::path file = dir / "prefs.sqlite3";
    log::Capture capture;
    WriteFile(file, "first garbage, long enough to be read as a header.....................................");
    // The store is a temporary and is destroyed at the end of this statement, so the database is
    // closed before the next line overwrites its file.
    fs::path first = SqlitePreferenceStore::Open(file)->MovedAside();
    WriteFile(file, "second garbage, long enough to be read as a header....................................");
    fs::path second = SqlitePreferenceStore::Open(file)->MovedAside();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // Two opens in a row usually fall within the same second, so a name that told files apart by
    // the second alone would let the second move replace the first file.
    EXPECT_NE(first, second);
    EXPECT_NE(ReadFile(first).find("first"), std::string::npos);
    EXPECT_NE(ReadFile(second).find("second"), std::string::npos);
}

TEST(SqlitePreferenceStore, OpeningMakesTheDataFolder) {
    test::TempDir dir;
    const fs::path nested = dir / "a/b";
    auto store = OpenPreferenceStore(nested);
    // The cast tells the database store from the memory fallback, which would also be a non-null
    // pointer. Neither "a" nor "a/b" exists before the call.
    ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    EXPECT_TRUE(fs::exists(nested / SqlitePreferenceStore::kFileName));
}

TEST(SqlitePreferenceStore, UnopenableFolderFallsBackToMemory) {
    test::TempDir dir;
    const fs::path notAFolder = dir / "file";
    // A plain file stands where the folder should be, so no folder can be made there and no
    // database opened below it.
    WriteFile(notAFolder, "x");
    log::Capture capture;
    EXPECT_EQ(SqlitePreferenceStore::Open(notAFolder / "prefs.sqlite3"), nullptr);

    // Open reports the failure as null, while this function always has to hand back a store that
    // works, here with one log line saying that nothing will be saved.
    auto store = OpenPreferenceStore(notAFolder);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(capture.Count("in memory only"), 1);
    EXPECT_TRUE(store->SetString("k", "v"));
    EXPECT_EQ(store->GetString("k"), "v");
}

}  // namespace
}  // namespace sinkhole
