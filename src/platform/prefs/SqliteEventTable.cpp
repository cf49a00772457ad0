// SqliteEventTable.cpp: creating, appending to, trimming and reading the events table.
#include "platform/prefs/SqliteEventTable.h"

#include <sqlite3.h>

#include "platform/log/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace sinkhole {
namespace {

// Stores event rows through four statements that Open prepares once and the table then reuses. The
// connection is borrowed from the preference store, and Append begins no transaction of its own,
// so its inserts join the one the store has open. Append, Trim, Count and Read each hold a Reset
// guard while they step their statement, which leaves it ready for the next call on every return
// path.
constexpr const char* kCategory = "events";

// One prepared statement, reset after every use.
class Prepared {
public:
    ~Prepared() { sqlite3_finalize(statement_); }
    bool Prepare(sqlite3* db, const char* sql) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) == SQLITE_OK;
    }
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Both steps are needed: a SELECT that is not reset keeps its read open, and bindings survive a
// reset, so one Read's filter would leak into the next.
struct Reset {
    sqlite3_stmt* statement;
    ~Reset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the call.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its byte count, so that the count is that of the UTF-8 form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr
               ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
               : std::string();
}

}  // namespace

struct SqliteEventTable::Statements {
    Prepared insert, trim, count, read;
};

std::unique_ptr<SqliteEventTable> SqliteEventTable::Open(SqlitePreferenceStore& store) {
    sqlite3* db = store.Connection();
    // AUTOINCREMENT makes SQLite remember the highest id given, so deleted ids do not come back.
    const char* schema =
        "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY AUTOINCREMENT, time TEXT NOT NULL, "
        "run TEXT NOT NULL, frame INTEGER NOT NULL, frame_count INTEGER NOT NULL, sdk TEXT NOT NULL, "
        "name TEXT NOT NULL, params TEXT NOT NULL)";
    char* error = nullptr;
    // With a null connection the exec is skipped and error stays null, which selects the "no
    // connection" text below.
    if (db == nullptr || sqlite3_exec(db, schema, nullptr, nullptr, &error) != SQLITE_OK) {
        log::Error(kCategory, store.File().string(),
                   ": cannot create the events table: ", error != nullptr ? error : "no connection");
        sqlite3_free(error);
        return nullptr;
    }
    auto statements = std::make_unique<Statements>();
    // The chain stops at the first failure, so sqlite3_errmsg below still describes that
    // statement.
    const bool prepared =
        statements->insert.Prepare(db,
                                   "INSERT INTO events(time, run, frame, frame_count, sdk, name, params) "
                                   "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)") &&
        statements->trim.Prepare(db, "DELETE FROM events WHERE id <= (SELECT MAX(id) FROM events) - ?1") &&
        statements->count.Prepare(db, "SELECT COUNT(*) FROM events") &&
        statements->read.Prepare(
            db,
            "SELECT id, time, run, frame, frame_count, sdk, name, params FROM events "
            "WHERE (?1 IS NULL OR time >= ?1) AND (?2 IS NULL OR name = ?2) ORDER BY id");
    if (!prepared) {
        log::Error(kCategory, store.File().string(),
                   ": cannot prepare the events statements: ", sqlite3_errmsg(db));
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique here.
    return std::unique_ptr<SqliteEventTable>(new SqliteEventTable(db, std::move(statements)));
}

SqliteEventTable::SqliteEventTable(sqlite3* db, std::unique_ptr<Statements> statements)
    : db_(db), statements_(std::move(statements)) {}

// Defined here because Statements is an incomplete type in the header, where unique_ptr could not
// delete it.
SqliteEventTable::~SqliteEventTable() = default;

// Stops at the first row that fails. Rows inserted before it stay in the open transaction, so the
// caller has to roll back to drop them.
bool SqliteEventTable::Append(std::vector<EventRow>& rows) {
    sqlite3_stmt* insert = statements_->insert.get();
    for (EventRow& row : rows) {
        // Scoped to one pass of the loop: SQLite refuses new bindings on a stepped statement until
        // it is reset.
        const Reset reset{insert};
        BindText(insert, 1, row.time);
        BindText(insert, 2, row.run);
        sqlite3_bind_int64(insert, 3, row.frame);
        sqlite3_bind_int(insert, 4, row.frameCount);
        BindText(insert, 5, row.sdk);
        BindText(insert, 6, row.name);
        BindText(insert, 7, row.params);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            log::Error(kCategory, "cannot write the event \"", row.name, "\": ", sqlite3_errmsg(db_));
            return false;
        }
        // Taken straight after the step, because the next insert on this connection replaces the
        // value.
        row.id = sqlite3_last_insert_rowid(db_);
    }
    return true;
}

// Cuts by distance from the highest id: with ids 1 to 10 and keep 3, rows up to 7 go. On an empty
// table MAX is NULL, the comparison matches nothing, and the call succeeds.
bool SqliteEventTable::Trim(std::int64_t keep) {
    sqlite3_stmt* trim = statements_->trim.get();
    const Reset reset{trim};
    sqlite3_bind_int64(trim, 1, keep);
    if (sqlite3_step(trim) == SQLITE_DONE) return true;
    log::Error(kCategory, "cannot trim the event log: ", sqlite3_errmsg(db_));
    return false;
}

std::int64_t SqliteEventTable::Count() {
    sqlite3_stmt* count = statements_->count.get();
    const Reset reset{count};
    return sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int64(count, 0) : 0;
}

std::vector<EventRow> SqliteEventTable::Read(const EventQuery& query) {
    sqlite3_stmt* read = statements_->read.get();
    const Reset reset{read};
    // A parameter left unbound is NULL, and the "IS NULL" tests in the SQL then let every row
    // through, so one statement serves all four filter combinations.
    if (query.since) BindText(read, 1, *query.since);
    if (query.name) BindText(read, 2, *query.name);
    std::vector<EventRow> rows;
    int code = 0;
    while ((code = sqlite3_step(read)) == SQLITE_ROW) {
        EventRow row;
        row.id = sqlite3_column_int64(read, 0);
        row.time = ColumnText(read, 1);
        row.run = ColumnText(read, 2);
        row.frame = sqlite3_column_int64(read, 3);
        row.frameCount = sqlite3_column_int(read, 4);
        row.sdk = ColumnText(read, 5);
        row.name = ColumnText(read, 6);
        row.params = ColumnText(read, 7);
        rows.push_back(std::move(row));
    }
    if (code != SQLITE_DONE) log::Error(kCategory, "cannot read the event log: ", sqlite3_errmsg(db_));
    return rows;
}

}  // namespace sinkhole
