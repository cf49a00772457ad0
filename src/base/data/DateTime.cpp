// DateTime.cpp: civil-date arithmetic, the local offset from the C library, and the ISO 8601 text form.
#include "base/data/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace sinkhole {
namespace {

// Converts between instants counted in 100 ns ticks from 1970 UTC, local wall times and ISO 8601
// text. Calendar dates pass through a day number, so the rest is integer arithmetic on days,
// seconds and ticks, with FloorDiv keeping times before 1970 on the right day. ToIso adds the
// local offset to the instant and formats the sum; FromLocal and ParseIso build a wall time first
// and then subtract an offset, either the written one or one looked up in the C library's zone
// rules. No state is kept between calls, but each such lookup depends on the process's current
// time zone.
constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last in its year.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years: year -1 falls in era -1,
    // not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day within the March-based year: 1 March gives 0, and 1 January gives (153 * 10 + 2) / 5 =
    // 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days; 719468 is the distance from 0000-03-01 to 1970-01-01, which
    // therefore becomes day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month, day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365, or the last days of an era would spill into
    // the next year: day 146096 becomes 145999 and gives year 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0: day 306 gives 10, which the lines below turn into 1 January.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

bool IsLeap(std::int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

unsigned DaysInMonth(std::int64_t y, unsigned m) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the table; ParseIso checks that before it calls.
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Plain division rounds towards zero; this rounds down, so second -1 belongs to day -1 and not
    // to day 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Instants a day inside years 1 to 9999, so that the wall time in any zone is still a four-digit year.
const std::int64_t kMinTicks = DaysFromCivil(1, 1, 2) * kSecondsPerDay * DateTime::kTicksPerSecond;
const std::int64_t kMaxTicks = DaysFromCivil(9999, 12, 31) * kSecondsPerDay * DateTime::kTicksPerSecond - 1;

// The local zone's offset from UTC at this UTC second, in seconds, cut to whole minutes so that the
// written "+HH:MM" and the written wall time always add up to the same instant.
std::int64_t LocalOffsetSeconds(std::int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // A time the C library cannot convert is treated as UTC.
    if (!localtime_r(&t, &local)) return 0;
    const std::int64_t offset = local.tm_gmtoff;
    // Division drops the odd seconds: an offset of 25580 s (+07:06:20) becomes 25560 s (+07:06).
    return offset / 60 * 60;
}

// UTC ticks of a local wall time given as ticks on a UTC-like axis.
std::int64_t LocalWallToUtc(std::int64_t wallTicks) {
    const std::int64_t wallSeconds = FloorDiv(wallTicks, DateTime::kTicksPerSecond);
    // The offset depends on the UTC instant, which is not known yet, so the wall time serves as a
    // first guess and the second lookup corrects it. In a zone going from +1 h to +2 h at 01:00
    // UTC, wall time 01:30 that day first yields +2 h, then 23:30 UTC yields +1 h, and the result
    // is 00:30 UTC.
    std::int64_t offset = LocalOffsetSeconds(wallSeconds);
    const std::int64_t second = LocalOffsetSeconds(wallSeconds - offset);
    if (second != offset) offset = second;
    return wallTicks - offset * DateTime::kTicksPerSecond;
}

// Reads exactly `count` digits.
bool Digits(std::string_view text, size_t& at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // The position moves only after all digits are read, so a failed call leaves `at` and `out`
    // unchanged.
    at += count;
    out = value;
    return true;
}

bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

DateTime DateTime::Now() {
    using namespace std::chrono;
    const auto since = system_clock::now().time_since_epoch();
    return {duration_cast<duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(since).count()};
}

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second,
                             std::int64_t fractionTicks) {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Unlike ParseIso, this does not check the fields: hour 24 simply becomes midnight of the next
    // day.
    const std::int64_t wall = (days * kSecondsPerDay + hour * 3600 + minute * 60 + second) * kTicksPerSecond;
    return {LocalWallToUtc(wall + fractionTicks)};
}

std::int64_t DateTime::LocalWallSeconds() const {
    const std::int64_t utcSeconds = FloorDiv(ticks, kTicksPerSecond);
    return utcSeconds + LocalOffsetSeconds(utcSeconds);
}

std::int64_t DateTime::WallSeconds(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

int DateTime::YearOfWallSeconds(std::int64_t wallSeconds) {
    return static_cast<int>(CivilFromDays(FloorDiv(wallSeconds, kSecondsPerDay)).year);
}

std::string DateTime::ToIso() const {
    const std::int64_t utcSeconds = FloorDiv(ticks, kTicksPerSecond);
    const std::int64_t offset = LocalOffsetSeconds(utcSeconds);
    const std::int64_t wallTicks = ticks + offset * kTicksPerSecond;
    const std::int64_t wallSeconds = FloorDiv(wallTicks, kTicksPerSecond);
    // Never negative, because the seconds were rounded down, so it fits the seven digits written
    // below.
    std::int64_t fraction = wallTicks - wallSeconds * kTicksPerSecond;
    const std::int64_t days = FloorDiv(wallSeconds, kSecondsPerDay);
    const std::int64_t secondOfDay = wallSeconds - days * kSecondsPerDay;
    const Civil civil = CivilFromDays(days);

    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02d:%02d:%02d",
                               static_cast<long long>(civil.year), civil.month, civil.day,
                               static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                               static_cast<int>(secondOfDay % 60));
    std::string text(buffer, static_cast<size_t>(length));
    if (fraction != 0) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(fraction));
        // Leading zeros count and trailing ones do not: 50 ticks become "0000050" and then
        // ".000005". The trimming stops because the fraction is not zero.
        std::string_view kept(digits, 7);
        while (kept.back() == '0') kept.remove_suffix(1);
        text += '.';
        text += kept;
    }
    // The sign is written apart, so hours and minutes are both taken from the positive value:
    // -12600 s gives "-03:30".
    const std::int64_t absOffset = offset < 0 ? -offset : offset;
    length = std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offset < 0 ? '-' : '+',
                           static_cast<int>(absOffset / 3600), static_cast<int>(absOffset / 60 % 60));
    text.append(buffer, static_cast<size_t>(length));
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(text, at, 4, year) || !Expect(text, at, '-') || !Digits(text, at, 2, month) ||
        !Expect(text, at, '-') || !Digits(text, at, 2, day))
        return std::nullopt;
    if (at >= text.size() || (text[at] != 'T' && text[at] != ' ')) return std::nullopt;
    ++at;
    if (!Digits(text, at, 2, hour) || !Expect(text, at, ':') || !Digits(text, at, 2, minute) ||
        !Expect(text, at, ':') || !Digits(text, at, 2, second))
        return std::nullopt;
    // The month is tested before DaysInMonth uses it as an index. A leap second (60) is refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        static_cast<unsigned>(day) > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int count = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // Digits after the seventh are consumed but not added, so a long fraction cannot
            // overflow.
            if (count < 7) fraction = fraction * 10 + (text[at] - '0');
            ++count;
            ++at;
        }
        if (count == 0) return std::nullopt;
        // Scales a short fraction to ticks: ".5" is read as 5 and becomes 5000000.
        for (int i = count; i < 7; ++i) fraction *= 10;
    }

    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t wall =
        (days * kSecondsPerDay + hour * 3600 + minute * 60 + second) * kTicksPerSecond + fraction;

    std::int64_t utc = 0;
    if (at == text.size()) {
        utc = LocalWallToUtc(wall);
    } else if (text[at] == 'Z' && at + 1 == text.size()) {
        utc = wall;
    } else if (text[at] == '+' || text[at] == '-') {
        const int sign = text[at] == '-' ? -1 : 1;
        ++at;
        int offsetHours = 0, offsetMinutes = 0;
        if (!Digits(text, at, 2, offsetHours)) return std::nullopt;
        if (at < text.size()) {
            // The result is ignored because the colon is optional; "+07:30" and "+0730" read the
            // same.
            Expect(text, at, ':');
            if (!Digits(text, at, 2, offsetMinutes)) return std::nullopt;
        }
        if (at != text.size() || offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
        // A positive offset means the wall clock is ahead of UTC: 20:15+07:00 is 13:15 UTC.
        utc = wall - sign * (offsetHours * 3600 + offsetMinutes * 60) * kTicksPerSecond;
    } else {
        return std::nullopt;
    }
    // Tests the instant, not the written date: 9999-12-31T00:00:00Z is refused, but with +14:00 it
    // passes.
    if (utc < kMinTicks || utc > kMaxTicks) return std::nullopt;
    return DateTime{utc};
}

}  // namespace sinkhole
