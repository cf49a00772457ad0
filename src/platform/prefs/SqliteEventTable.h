// SqliteEventTable.h: the event log's table in the preference store's own SQLite file.
#pragma once

#include <memory>

#include "platform/prefs/EventTable.h"

struct sqlite3;

namespace sinkhole {

class SqlitePreferenceStore;

// One table beside the preferences, so a frame's events and the preference writes made with them commit in
// one transaction (a write-ahead log gives no atomic commit across attached files). Ids never repeat, also
// after the oldest rows were trimmed. Every value is bound, never put into SQL text.
class SqliteEventTable final : public IEventTable {
public:
    // Creates the table when it is missing; null (logged) when it cannot.
    static std::unique_ptr<SqliteEventTable> Open(SqlitePreferenceStore& store);
    ~SqliteEventTable() override;
    SqliteEventTable(const SqliteEventTable&) = delete;
    SqliteEventTable& operator=(const SqliteEventTable&) = delete;

    bool Append(std::vector<EventRow>& rows) override;
    bool Trim(std::int64_t keep) override;
    std::int64_t Count() override;
    std::vector<EventRow> Read(const EventQuery& query) override;

private:
    struct Statements;
    SqliteEventTable(sqlite3* db, std::unique_ptr<Statements> statements);
    sqlite3* db_;
    std::unique_ptr<Statements> statements_;
};

}  // namespace sinkhole
