// EventTable.h: rows of the local event log (what an analytics back end would have received), and the table
// interface the event log commits them through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sinkhole {

struct EventRow {
    std::int64_t id = 0;  // unique, increasing; given by the table
    std::string time;  // UTC, ISO 8601 with milliseconds ("2026-12-25T20:38:36.120Z")
    std::string run;  // the run that logged it
    std::int64_t frame = 0;  // the frame of that run
    int frameCount = 0;  // how many events that frame logged (a frame is whole or absent)
    std::string sdk;  // who received it: "analytics" or "attribution"
    std::string name;
    std::string params;  // a JSON object
};

struct EventQuery {
    std::optional<std::string> since;  // rows whose time sorts at or after this ISO 8601 text
    std::optional<std::string> name;  // rows of this name only
};

// Where committed events live. Append is called inside the store's open transaction, so the rows land
// together with the preference writes of the same frame or not at all.
class IEventTable {
public:
    virtual ~IEventTable() = default;
    // Gives each row its id. False (logged) when the rows could not be written.
    virtual bool Append(std::vector<EventRow>& rows) = 0;
    // Keeps the newest `keep` rows; the oldest go first.
    virtual bool Trim(std::int64_t keep) = 0;
    virtual std::int64_t Count() = 0;
    virtual std::vector<EventRow> Read(const EventQuery& query) = 0;
};

}  // namespace sinkhole
