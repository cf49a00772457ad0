// HalloweenEventConfig.h: the seasonal event's yearly window and the countdown to its end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/data/DateTime.h"

namespace sinkhole {

class JsonFields;

// The window comes back every year: from `start` to `end` (month, day and wall time, local), both
// included. The countdown is a difference of wall-clock times, so on a night the clocks change it is off
// by the change, as a player's wall clock would be.
class HalloweenEventConfig {
public:
    struct MonthDayTime {
        int month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };
    struct Remaining {
        std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0;
    };

    static constexpr const char* kFileName = "halloween_event.json";
    static constexpr const char* kFinishedText = "Event finished!";

    std::string sourceFile;
    MonthDayTime start{10, 20, 0, 0, 0};
    MonthDayTime end{11, 6, 23, 59, 59};
    // The event's clock (local wall time) at the start of the run, from the data folder's copy of the
    // file: tests, pictures and players outside the season open the event with it. It runs on from there.
    std::optional<DateTime> clock;

    // "MM-DD HH:MM:SS" for `start` and `end`, and an optional ISO "clock". Throws ConfigError.
    void ReadFields(const JsonFields& fields);
    // <data>/config/halloween_event.json, then the data folder's copy over it (either may be missing:
    // the defaults above stand). Throws ConfigError on a broken file.
    static HalloweenEventConfig Load(const std::filesystem::path& assetsDir,
                                     const std::filesystem::path& dataDir);

    // Wall seconds left until this year's window ends when `now` lies inside a window, else none.
    std::optional<std::int64_t> SecondsLeft(DateTime now) const;
    bool IsOpen(DateTime now) const { return SecondsLeft(now).has_value(); }
    static Remaining Split(std::int64_t seconds);
    // "Event ends in: 1 days 1 hours 1 minutes 29 seconds", or "Event finished!".
    std::string CountdownText(DateTime now) const;
};

}  // namespace sinkhole
