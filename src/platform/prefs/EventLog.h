// EventLog.h: the local event log: every event the game's SDKs receive, kept in the preference store's file,
// committed once per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/prefs/EventTable.h"

namespace sinkhole {

class IPreferenceStore;

// Events logged during a frame wait in memory and are written at the end of that frame (CommitFrame), in one
// transaction with any preference writes made through Write in the same frame: a kill loses at most the frame
// in progress and never writes an event twice. The log is bounded: past `maxRows` the oldest rows go.
// Main thread only; the game's SDKs write to it and nothing in the game reads it back.
class EventLog {
public:
    static constexpr std::int64_t kDefaultMaxRows = 200'000;

    // `clock` gives the time of each event as UTC ISO 8601 text (the game's clock); `run` names this run.
    EventLog(IPreferenceStore& store, IEventTable& table, std::string run, std::function<std::string()> clock,
             std::int64_t maxRows = kDefaultMaxRows);

    void Log(std::string_view sdk, std::string_view name, std::string params);
    // A preference write that must land with this frame's events (a revenue cache cleared by its batch).
    void Write(std::string key, std::string value);
    // The value a key will have once this frame commits: a pending write, else the stored value.
    std::optional<std::string> Read(std::string_view key) const;

    // Writes the frame's events and writes together; false (logged once per failing stretch) when the store
    // refused them, in which case they are dropped rather than piled up.
    bool CommitFrame(std::int64_t frame);

    std::size_t PendingEvents() const { return pending_.size(); }
    const std::string& Run() const { return run_; }
    IEventTable& Table() { return table_; }

    // A fresh run name: the time and a random suffix.
    static std::string NewRunId(std::string_view isoTime, std::uint64_t random);
    // The system clock as UTC ISO 8601 with milliseconds.
    static std::string SystemTime();
    // Milliseconds since 1970 as UTC ISO 8601 ("2026-12-25T20:38:36.120Z").
    static std::string UtcIso(std::int64_t unixMillis);

private:
    IPreferenceStore& store_;
    IEventTable& table_;
    std::string run_;
    std::function<std::string()> clock_;
    std::int64_t maxRows_;
    std::int64_t rows_ = 0;
    std::vector<EventRow> pending_;
    std::vector<std::pair<std::string, std::string>> writes_;
    bool failing_ = false;
};

}  // namespace sinkhole
