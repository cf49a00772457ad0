// EventLog.cpp: the frame's pending events and writes, their one transaction, the bound on rows.
#include "platform/prefs/EventLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/log/Log.h"
#include "platform/prefs/IPreferenceStore.h"

namespace sinkhole {

// Queues events and preference writes in memory, then hands both to the store in one transaction
// when CommitFrame runs. Log stamps each row with its time and run at once, while the frame number
// and event count are known only at the commit. Both queues are emptied after each attempt,
// whether or not it succeeded. The row total is read from the table once, here, and then tracked
// in memory.
EventLog::EventLog(IPreferenceStore& store, IEventTable& table, std::string run,
                   std::function<std::string()> clock, std::int64_t maxRows)
    : store_(store),
      table_(table),
      run_(std::move(run)),
      clock_(clock ? std::move(clock) : std::function<std::string()>(&EventLog::SystemTime)),
      maxRows_(maxRows > 0 ? maxRows : kDefaultMaxRows),
      rows_(table.Count()) {
    pending_.reserve(16);
}

void EventLog::Log(std::string_view sdk, std::string_view name, std::string params) {
    EventRow row;
    row.time = clock_();
    row.run = run_;
    row.sdk = std::string(sdk);
    row.name = std::string(name);
    row.params = std::move(params);
    pending_.push_back(std::move(row));
}

void EventLog::Write(std::string key, std::string value) {
    // A key is queued at most once: a later write in the same frame replaces the earlier value and
    // keeps its place.
    for (auto& write : writes_) {
        if (write.first == key) {
            write.second = std::move(value);
            return;
        }
    }
    writes_.emplace_back(std::move(key), std::move(value));
}

std::optional<std::string> EventLog::Read(std::string_view key) const {
    for (const auto& write : writes_) {
        if (write.first == key) return write.second;
    }
    return store_.Get(key);
}

bool EventLog::CommitFrame(std::int64_t frame) {
    // An idle frame opens no transaction and leaves the failing state as it was.
    if (pending_.empty() && writes_.empty()) return true;
    for (EventRow& row : pending_) {
        row.frame = frame;
        row.frameCount = static_cast<int>(pending_.size());
    }
    bool written = false;
    {
        PreferenceTransaction transaction(store_);
        bool ok = transaction.Active();
        // The first refusal short-circuits the rest, so no later write, append, trim or commit is
        // tried.
        for (const auto& [key, value] : writes_) ok = ok && store_.Set(key, value);
        ok = ok && table_.Append(pending_);
        const std::int64_t rows = rows_ + static_cast<std::int64_t>(pending_.size());
        if (ok && rows > maxRows_) ok = table_.Trim(maxRows_);
        written = ok && transaction.Commit();
        // The count moves only after a commit. With a limit of 200000, 199990 rows plus 16 make
        // 200006, so the table is trimmed and the count becomes 200000.
        if (written) rows_ = rows > maxRows_ ? maxRows_ : rows;
    }
    // Must run before the queues are cleared, since the message reports their sizes.
    if (!written && !failing_) {
        log::Error("events", "the event log cannot be written; frame ", frame, "'s ", pending_.size(),
                   " events and ", writes_.size(), " writes are dropped (and so on until it can)");
    } else if (written && failing_) {
        log::Info("events", "the event log is written again");
    }
    failing_ = !written;
    pending_.clear();
    writes_.clear();
    return written;
}

std::string EventLog::NewRunId(std::string_view isoTime, std::uint64_t random) {
    char suffix[20];
    // The mask keeps 32 bits, so the suffix is exactly eight hex digits.
    std::snprintf(suffix, sizeof suffix, "%08llx", static_cast<unsigned long long>(random & 0xffffffffULL));
    std::string id;
    for (const char c : isoTime) {
        if (c >= '0' && c <= '9') id.push_back(c);
        if (id.size() == 14) break;  // yyyymmddhhmmss
    }
    return id + "-" + suffix;
}

std::string EventLog::SystemTime() {
    const auto now = std::chrono::system_clock::now();
    return UtcIso(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
}

std::string EventLog::UtcIso(std::int64_t unixMillis) {
    // Keeps the remainder in 0 to 999 for times before 1970: -1 gives 999, and the seconds become
    // (-1 - 999) / 1000 = -1.
    const std::int64_t millis = ((unixMillis % 1000) + 1000) % 1000;
    const std::time_t seconds = static_cast<std::time_t>((unixMillis - millis) / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

}  // namespace sinkhole
