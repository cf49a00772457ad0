// MemoryEventTable.h: the event table in memory, beside the in-memory preference store (tests, no data
// folder).
#pragma once

#include "platform/prefs/EventTable.h"

namespace sinkhole {

class MemoryEventTable final : public IEventTable {
public:
    bool Append(std::vector<EventRow>& rows) override;
    bool Trim(std::int64_t keep) override;
    std::int64_t Count() override { return static_cast<std::int64_t>(rows_.size()); }
    std::vector<EventRow> Read(const EventQuery& query) override;

private:
    std::vector<EventRow> rows_;
    std::int64_t nextId_ = 1;
};

}  // namespace sinkhole
