// MemoryEventTable.cpp: rows kept in a vector, oldest first.
#include "platform/prefs/MemoryEventTable.h"

namespace sinkhole {

// Keeps events in id order by adding at the back and erasing at the front, so a plain scan returns
// them oldest first.
bool MemoryEventTable::Append(std::vector<EventRow>& rows) {
    for (EventRow& row : rows) {
        row.id = nextId_++;
        rows_.push_back(row);
    }
    return true;
}

bool MemoryEventTable::Trim(std::int64_t keep) {
    const auto size = static_cast<std::int64_t>(rows_.size());
    // With 5 rows and keep 3, the first 2 go. nextId_ stays as it is, so trimmed ids are not given
    // again.
    if (keep >= 0 && size > keep) rows_.erase(rows_.begin(), rows_.begin() + (size - keep));
    return true;
}

std::vector<EventRow> MemoryEventTable::Read(const EventQuery& query) {
    std::vector<EventRow> found;
    for (const EventRow& row : rows_) {
        if (query.since && row.time < *query.since) continue;
        if (query.name && row.name != *query.name) continue;
        found.push_back(row);
    }
    return found;
}

}  // namespace sinkhole
