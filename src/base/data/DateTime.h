// DateTime.h: an instant stored to 100 ns, with the ISO 8601 text form the saved records use.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sinkhole {

// An instant as 100-nanosecond ticks since 1970-01-01T00:00:00Z (text form: 0001-01-02 to 9999-12-30 UTC).
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    // The system clock, truncated to whole ticks.
    static DateTime Now();
    static DateTime FromUnixSeconds(std::int64_t seconds) { return {seconds * kTicksPerSecond}; }
    // A wall-clock time in the current local time zone (TZ); `fractionTicks` below one second.
    static DateTime FromLocal(int year, int month, int day, int hour, int minute, int second,
                              std::int64_t fractionTicks = 0);

    // The local wall time of this instant as whole seconds on a clock that never changes (seconds since
    // 1970-01-01 00:00:00 as the wall shows it): two of them differ by the wall-clock difference, which
    // over a change of the clocks is not the time that passed.
    std::int64_t LocalWallSeconds() const;
    // A wall time as such seconds, and its calendar year.
    static std::int64_t WallSeconds(int year, int month, int day, int hour, int minute, int second);
    static int YearOfWallSeconds(std::int64_t wallSeconds);

    // "2024-10-31T20:15:03.1234567+07:00": local wall time, up to seven fraction digits with trailing zeros
    // dropped (no dot when the fraction is zero), and the local offset at that instant.
    std::string ToIso() const;
    // Reads that form; the offset may also be "Z", "+HHMM" or "+HH", and without one the text is local
    // time. Fractions longer than seven digits are cut. Nothing for anything else or out-of-range dates.
    static std::optional<DateTime> ParseIso(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace sinkhole
