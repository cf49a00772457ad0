// SqlitePreferenceStore.h: the preference store on disk, one SQLite database file in the data folder.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/IPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sinkhole {

// Keys and values live in one table; the database runs with a write-ahead log and synchronous=NORMAL, so a
// killed process loses at most the transaction it was writing. Every key and value is bound to a prepared
// statement, never put into SQL text.
class SqlitePreferenceStore final : public IPreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens or creates the database at `file`. A file that is not a database (or fails its integrity check,
    // or holds another schema) is renamed aside together with its -wal and -shm files and a fresh database
    // is made in its place. One that cannot be written is opened for reading only (ReadOnly()). Returns
    // null (and logs why) when no database can be opened there.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(std::string_view key) override;
    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;
    // Every key with its value, in key order (what a recording of a run starts from).
    std::vector<std::pair<std::string, std::string>> Entries();
    // Every committed write is already in the write-ahead log and survives the process being killed, and
    // SQLite copies the log into the database file (with a sync) at its automatic checkpoints and on close;
    // so Flush costs nothing on the main thread beyond the storage sync hook (StorageSync.h; on the web it
    // copies the files to the browser's storage), but every kFlushesPerCheckpoint-th one, which runs Sync().
    bool Flush() override;
    static constexpr int kFlushesPerCheckpoint = 10;
    // Opened for reading only (a read-only folder or file): every write fails.
    bool ReadOnly() const override { return readOnly_; }
    // A passive checkpoint: the log goes into the database file and both reach the disk (about a
    // millisecond or more of disk wait). Safe against power loss afterwards.
    bool Sync();
    bool BeginTransaction() override;
    bool CommitTransaction() override;
    void RollbackTransaction() override;

    const std::filesystem::path& File() const { return file_; }
    // The open connection, for tables that must commit in the store's own transactions (the event log).
    sqlite3* Connection() const { return db_; }
    // Where a damaged file was moved at open, or empty.
    const std::filesystem::path& MovedAside() const { return movedAside_; }

private:
    struct Statements;
    SqlitePreferenceStore(std::filesystem::path file, sqlite3* db, std::unique_ptr<Statements> statements);
    bool RunSimple(sqlite3_stmt* statement, std::string_view what);

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    bool inTransaction_ = false;
    bool readOnly_ = false;
    int flushesSinceCheckpoint_ = 0;
};

// The game's store: <dataDir>/prefs.sqlite3 (making the folder if needed), or a store in memory (with one
// error line) when the database cannot be opened at all, so the game still runs without saving.
std::unique_ptr<IPreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataDir);

}  // namespace sinkhole
