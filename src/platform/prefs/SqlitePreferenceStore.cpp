// SqlitePreferenceStore.cpp: opening, checking and moving aside the database, and the prepared statements.
#include "platform/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/log/Log.h"
#include "platform/prefs/StorageSync.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace sinkhole {
namespace {

// Opens or recovers the database file, then serves preferences through statements prepared once
// for the store's life. Open checks the header, opens and checks the database, moves a damaged
// file aside and tries again, and falls back to a read-only connection when the file cannot be
// written. Key accesses and transaction steps run under a Use guard that resets the statement
// afterwards. inTransaction_ gates the transaction calls and makes Flush and Sync refuse while it
// is set. OpenPreferenceStore substitutes an in-memory store when Open returns null.
constexpr const char* kCategory = "prefs";

// Owns one prepared statement.
class Statement {
public:
    Statement() = default;
    // Finalizing null does nothing, so a statement whose Prepare failed or never ran needs no
    // check.
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepare(sqlite3* db, const char* sql) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) == SQLITE_OK;
    }
    sqlite3_stmt* Get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Resets a statement and drops its bindings when the use ends.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
    // A SELECT left without a reset would keep its read open. Clearing also drops the pointers
    // that Bind handed over without a copy.
    ~Use() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    bool Bind(int index, std::string_view text) {
        // An empty view may have no data pointer, which SQLite would bind as NULL rather than "".
        const char* data = text.data() ? text.data() : "";
        // SQLITE_STATIC means SQLite keeps the pointer and copies nothing, so the text must stay
        // valid until this Use is destroyed.
        return sqlite3_bind_text64(statement_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
               SQLITE_OK;
    }
    int Step() { return sqlite3_step(statement_); }

private:
    sqlite3_stmt* statement_;
};

// Extended result codes keep the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff
// is 11, SQLITE_CORRUPT.
bool IsDamaged(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    // Appends to the full name instead of replacing the extension, because SQLite names its side
    // files that way: "a.db" has "a.db-wal".
    return std::filesystem::path(file.string() + std::string(suffix));
}

// Renames file, file-wal and file-shm to <stem>.broken-<time>[-n]<ext>(-wal|-shm). Returns the new main name.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error) {
    const std::string stamp = UtcStamp();
    std::filesystem::path target;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = file.stem().string() + ".broken-" + stamp;
        if (attempt > 0) {
            name += '-';
            name += std::to_string(attempt);
        }
        target = file.parent_path() / (name + file.extension().string());
        std::error_code ec;
        // The -wal name is checked too, since a rename onto a leftover log would replace it.
        if (!std::filesystem::exists(target, ec) && !std::filesystem::exists(WithSuffix(target, "-wal"), ec))
            break;
    }
    // The log moves under the matching name because it may hold commits that the main file lacks.
    // Left behind, it would sit beside the fresh database that takes over the old name.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const auto from = WithSuffix(file, suffix);
        std::error_code ec;
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, WithSuffix(target, suffix), ec);
        if (ec) {
            error = "cannot rename " + from.string() + ": " + ec.message();
            return {};
        }
    }
    return target;
}

// A null db with SQLITE_OK is no verdict: CheckHeader returns it to let Open go on. Whoever holds
// a non-null db has to close it.
struct OpenResult {
    sqlite3* db = nullptr;
    int code = SQLITE_OK;
    std::string error;
};

void Close(sqlite3* db) {
    // Accepts null, and puts off the real close while statements on the connection remain, such as
    // those of an event table that outlives the store.
    sqlite3_close_v2(db);
}

// Runs one statement that returns at most one text row; gives its first column in `row`.
int ExecOne(sqlite3* db, const char* sql, std::string* row = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        if (row) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // Copied now, because the text belongs to the statement and goes away when it is
            // finalized.
            row->assign(text ? text : "");
        }
        // A row and no row both count as success, so callers compare with SQLITE_OK alone. Further
        // rows are not read.
        code = SQLITE_OK;
    } else if (code == SQLITE_DONE) {
        code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code;
}

// Looks at the main file's header alone, so that a file that is plainly not a database is moved aside before
// SQLite touches its -wal and -shm files. (The rest of the main file is not checked on its own: after a
// crash it may be mid-checkpoint and only consistent together with its write-ahead log.)
OpenResult CheckHeader(const std::filesystem::path& file) {
    OpenResult result;
    std::ifstream in(file, std::ios::binary);
    if (!in) return result;  // absent: a fresh database
    char header[16] = {};
    in.read(header, sizeof header);
    const auto got = in.gcount();
    if (got == 0) {  // empty: SQLite makes it a database
        log::Warn(kCategory, file.string(), " is empty (0 bytes): starting a fresh store in it");
        return result;
    }
    static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                        'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    // A file shorter than 16 bytes fails on its length alone. The comparison includes the closing
    // zero byte of the header text.
    if (got < static_cast<std::streamsize>(sizeof header) ||
        std::memcmp(header, kMagic, sizeof header) != 0) {
        result.code = SQLITE_NOTADB;
        result.error = "no database header";
    }
    return result;
}

#ifdef __EMSCRIPTEN__
// The browser's files live in memory and reach IndexedDB as whole files after each save (StorageSync.h): a
// rollback journal leaves the database file complete after every commit, with no shared-memory index.
constexpr const char* kJournalPragma = "PRAGMA journal_mode=DELETE";
constexpr const char* kJournalMode = "delete";
#else
constexpr const char* kJournalPragma = "PRAGMA journal_mode=WAL";
constexpr const char* kJournalMode = "wal";
#endif

// Opens the database and brings it to the shape the store needs. `code` tells a damaged file apart.
OpenResult OpenAndCheck(const std::filesystem::path& file) {
    OpenResult result;
    // SQLITE_OPEN_NOMUTEX drops the connection's own lock, so two threads must not use it at the
    // same time. SQLITE_OPEN_CREATE makes a missing file.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    result.code = sqlite3_open_v2(file.c_str(), &result.db, flags, nullptr);
    auto fail = [&](std::string what) {
        // The message is read before the close because it belongs to the connection. SQLite
        // usually gives a handle even when opening fails, and that handle has to be closed as
        // well.
        result.error = what + ": " + (result.db ? sqlite3_errmsg(result.db) : sqlite3_errstr(result.code));
        Close(result.db);
        result.db = nullptr;
        return result;
    };
    if (result.code != SQLITE_OK) return fail("cannot open");
    // From here on codes may carry extended bits, which is why IsDamaged masks them.
    sqlite3_extended_result_codes(result.db, 1);
    // Waits up to 2 seconds for another connection's lock before a statement gives up with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(result.db, 2000);

    std::string mode;
    if ((result.code = ExecOne(result.db, kJournalPragma, &mode)) != SQLITE_OK) return fail("cannot read");
    if (mode != kJournalMode) log::Warn(kCategory, file.string(), ": journal mode is '", mode, "', not ", kJournalMode);
    // In WAL mode NORMAL syncs at checkpoints and not at each commit: a power cut may lose the
    // latest commits but does not corrupt the database.
    if ((result.code = ExecOne(result.db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK)
        return fail("cannot set up");
    std::string check;
    if ((result.code = ExecOne(result.db, "PRAGMA quick_check", &check)) != SQLITE_OK)
        return fail("cannot check");
    if (check != "ok") {
        // quick_check reports damage as a row of text while the statement itself succeeds, so the
        // code is set by hand. Without it Open would not move the file aside.
        result.code = SQLITE_CORRUPT;
        result.error = "integrity check failed: " + check.substr(0, 200);
        Close(result.db);
        result.db = nullptr;
        return result;
    }
    const char* schema =
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
    if ((result.code = ExecOne(result.db, schema)) != SQLITE_OK) return fail("cannot create the table");
    // A database of another program (or another shape of ours) is kept aside like a damaged one.
    if (ExecOne(result.db, "SELECT key, value FROM prefs LIMIT 1") != SQLITE_OK) {
        // IF NOT EXISTS accepts a prefs table with other columns, and this query exposes it.
        // SQLite's own code would be a general error that IsDamaged does not match, so
        // SQLITE_NOTADB is set to send the file down the same path as a damaged one.
        result.code = SQLITE_NOTADB;
        result.error = std::string("another schema: ") + sqlite3_errmsg(result.db);
        Close(result.db);
        result.db = nullptr;
    }
    return result;
}

// Opens an existing database for reading only, as unchanging (no -shm file is needed, none is made).
OpenResult OpenReadOnly(const std::filesystem::path& file) {
    OpenResult result;
    std::error_code ec;
    // Leaves db null, so Open reports the error from its earlier attempt to open for writing.
    if (!std::filesystem::is_regular_file(file, ec)) return result;
    char* uri = sqlite3_mprintf("file:%q?immutable=1", file.c_str());
    result.code = sqlite3_open_v2(uri, &result.db,
                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_free(uri);
    // Opening alone proves little, as SQLite reads lazily; the query shows that the table can
    // really be read.
    if (result.code == SQLITE_OK && ExecOne(result.db, "SELECT key, value FROM prefs LIMIT 1") == SQLITE_OK)
        return result;
    Close(result.db);
    result.db = nullptr;
    return result;
}

}  // namespace

struct SqlitePreferenceStore::Statements {
    Statement get, has, set, remove, begin, commit, rollback, checkpoint;

    // Needs the prefs table to exist, since preparing resolves table and column names. The chain
    // stops at the first failure, which keeps sqlite3_errmsg accurate for Open. BEGIN IMMEDIATE
    // takes the write lock at once, so a conflict with another writer shows at begin and not at a
    // later Set.
    bool Prepare(sqlite3* db) {
        return get.Prepare(db, "SELECT value FROM prefs WHERE key = ?1") &&
               has.Prepare(db, "SELECT 1 FROM prefs WHERE key = ?1") &&
               set.Prepare(db,
                           "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value") &&
               remove.Prepare(db, "DELETE FROM prefs WHERE key = ?1") &&
               begin.Prepare(db, "BEGIN IMMEDIATE") && commit.Prepare(db, "COMMIT") &&
               rollback.Prepare(db, "ROLLBACK") && checkpoint.Prepare(db, "PRAGMA wal_checkpoint(PASSIVE)");
    }
};

// Returns null only after logging why. The connection has one owner at each point: the OpenResult
// first, then the store, so each early return below has either closed it or never had one.
std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::filesystem::path& file) {
    OpenResult opened = CheckHeader(file);
    if (!IsDamaged(opened.code)) opened = OpenAndCheck(file);
    std::filesystem::path movedAside;
    // Only damage leads to a rename. A locked file or a missing permission gives other codes, and
    // the player's file then stays where it is.
    if (!opened.db && IsDamaged(opened.code)) {
        std::string error;
        movedAside = MoveAside(file, error);
        // Gives up here instead of opening a new database over a damaged file that could not be
        // moved.
        if (movedAside.empty()) {
            log::Error(kCategory, file.string(), " is not a usable database (", opened.error, ") and ",
                       error);
            return nullptr;
        }
        log::Warn(kCategory, file.string(), " is not a usable database (", opened.error, "); moved it to ",
                  movedAside.string(), " (with any -wal and -shm files) and started a fresh one");
        // The old name is free now, so this attempt creates the file and its table.
        opened = OpenAndCheck(file);
    }
    bool readOnly = false;
    if (!opened.db && !IsDamaged(opened.code)) {
        // A read-only folder or file (or a disk that takes no more): the saves can still be read.
        OpenResult read = OpenReadOnly(file);
        if (read.db) {
            // Logged before opened is replaced, because the reason comes from the failed attempt
            // to open for writing.
            log::Error(kCategory, file.string(), " cannot be written (", opened.error,
                       "); the saved game is read, but progress cannot be saved");
            opened = read;
            readOnly = true;
        }
    }
    if (!opened.db) {
        log::Error(kCategory, file.string(), ": ", opened.error);
        return nullptr;
    }
    auto statements = std::make_unique<Statements>();
    if (!statements->Prepare(opened.db)) {
        log::Error(kCategory, file.string(), ": cannot prepare statements: ", sqlite3_errmsg(opened.db));
        // The statements go before the connection they belong to, and after the message above has
        // been read from it.
        statements.reset();
        Close(opened.db);
        return nullptr;
    }
    std::unique_ptr<SqlitePreferenceStore> store(
        new SqlitePreferenceStore(file, opened.db, std::move(statements)));
    store->movedAside_ = std::move(movedAside);
    store->readOnly_ = readOnly;
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, sqlite3* db,
                                             std::unique_ptr<Statements> statements)
    : file_(std::move(file)), db_(db), statements_(std::move(statements)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // The order matters: the rollback needs its prepared statement, and the statements are
    // finalized before the connection closes.
    if (inTransaction_) RollbackTransaction();
    statements_.reset();
    Close(db_);
}

bool SqlitePreferenceStore::RunSimple(sqlite3_stmt* statement, std::string_view what) {
    Use use(statement);
    const int code = use.Step();
    if (code == SQLITE_DONE || code == SQLITE_ROW) return true;
    log::Error(kCategory, file_.string(), ": ", what, " failed: ", sqlite3_errmsg(db_));
    return false;
}

// False means absent or unreadable; only a failed step is logged.
bool SqlitePreferenceStore::HasKey(std::string_view key) {
    Use use(statements_->has.Get());
    if (!use.Bind(1, key)) return false;
    const int code = use.Step();
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE)
        log::Error(kCategory, file_.string(), ": reading '", key, "' failed: ", sqlite3_errmsg(db_));
    return false;
}

std::optional<std::string> SqlitePreferenceStore::Get(std::string_view key) {
    sqlite3_stmt* statement = statements_->get.Get();
    Use use(statement);
    if (!use.Bind(1, key)) return std::nullopt;
    const int code = use.Step();
    if (code == SQLITE_ROW) {
        // SQLite returns a null pointer for a zero-length blob, so null on a found row becomes an
        // empty string and not "absent". The copy is complete before use resets the statement.
        const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        const int size = sqlite3_column_bytes(statement, 0);
        return text ? std::string(text, static_cast<size_t>(size)) : std::string();
    }
    if (code != SQLITE_DONE)
        log::Error(kCategory, file_.string(), ": reading '", key, "' failed: ", sqlite3_errmsg(db_));
    return std::nullopt;
}

bool SqlitePreferenceStore::Set(std::string_view key, std::string_view value) {
    Use use(statements_->set.Get());
    // Outside a transaction this statement commits by itself; inside one it waits for
    // CommitTransaction.
    if (!use.Bind(1, key) || !use.Bind(2, value) || use.Step() != SQLITE_DONE) {
        log::Error(kCategory, file_.string(), ": writing '", key, "' failed: ", sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::Delete(std::string_view key) {
    Use use(statements_->remove.Get());
    // Deleting an absent key also ends with SQLITE_DONE, so it returns true.
    if (!use.Bind(1, key) || use.Step() != SQLITE_DONE) {
        log::Error(kCategory, file_.string(), ": deleting '", key, "' failed: ", sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

// Prepares its own statement and finalizes it before returning. The order is by key bytes,
// SQLite's default for text.
std::vector<std::pair<std::string, std::string>> SqlitePreferenceStore::Entries() {
    std::vector<std::pair<std::string, std::string>> entries;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs ORDER BY key", -1, &statement, nullptr) != SQLITE_OK) {
        log::Error(kCategory, file_.string(), ": listing the keys failed: ", sqlite3_errmsg(db_));
        return entries;
    }
    auto column = [statement](int i) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, i));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, i))) : std::string();
    };
    while (sqlite3_step(statement) == SQLITE_ROW) entries.emplace_back(column(0), column(1));
    sqlite3_finalize(statement);
    return entries;
}

bool SqlitePreferenceStore::Flush() {
    // Refused mid-transaction, so the sync hook does not run on half-finished writes.
    if (inTransaction_) return false;
    // Now and then the log goes into the database file, so that it stays small while the game runs.
    if (!readOnly_ && ++flushesSinceCheckpoint_ >= kFlushesPerCheckpoint) {
        // Cleared before the attempt, so a failed checkpoint waits for another full round of
        // flushes. Its result does not affect the return value, because the commits remain in the
        // log.
        flushesSinceCheckpoint_ = 0;
        Sync();
    }
    RunStorageSyncHook();
    return true;
}

// A passive checkpoint copies what it can without waiting for other readers or writers, so true
// does not promise that the whole log was moved.
bool SqlitePreferenceStore::Sync() {
    if (inTransaction_) return false;
    return RunSimple(statements_->checkpoint.Get(), "checkpoint");
}

bool SqlitePreferenceStore::BeginTransaction() {
    if (inTransaction_) return false;
    // The flag follows the result, so after a failed begin there is nothing to commit or roll
    // back.
    inTransaction_ = RunSimple(statements_->begin.Get(), "begin");
    return inTransaction_;
}

bool SqlitePreferenceStore::CommitTransaction() {
    if (!inTransaction_) return false;
    if (RunSimple(statements_->commit.Get(), "commit")) {
        inTransaction_ = false;
        return true;
    }
    // A commit that fails, for instance because the database is busy, can leave the transaction
    // open. PreferenceTransaction has already cleared its own flag by then, so the rollback has to
    // happen here.
    RollbackTransaction();
    return false;
}

void SqlitePreferenceStore::RollbackTransaction() {
    if (!inTransaction_) return;
    // Cleared first, so the store counts as outside a transaction on every path below.
    inTransaction_ = false;
    if (sqlite3_get_autocommit(db_)) return;  // SQLite already rolled back after an error
    RunSimple(statements_->rollback.Get(), "rollback");
}

// Does not return null: when the database cannot be opened, the caller gets a working store whose
// contents end with the process.
std::unique_ptr<IPreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);  // a failure shows when the database cannot open
    if (auto store = SqlitePreferenceStore::Open(dataDir / SqlitePreferenceStore::kFileName)) {
        // Saves are the player's own: readable by no one else.
        for (const char* suffix : {"", "-wal", "-shm"})
            ::chmod((dataDir / (std::string(SqlitePreferenceStore::kFileName) + suffix)).c_str(), 0600);
        // By now the mode has been set on the main file and its side files. A side file that does
        // not exist makes chmod fail, and that result is ignored.
        return store;
    }
    log::Error(kCategory, "keeping preferences in memory only; nothing will be saved this run");
    return std::make_unique<MemoryPreferenceStore>();
}

}  // namespace sinkhole
