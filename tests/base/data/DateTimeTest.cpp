// DateTimeTest.cpp: the ISO 8601 text of saved date-times, written in local time with its offset.
#include <gtest/gtest.h>

#include <random>

#include "base/data/DateTime.h"
#include "base/data/TimeZone.h"

namespace sinkhole {
namespace {

// Converts date-times to ISO text and back under a pinned time zone and compares the results as
// instants. Writing depends on the zone in force, so each test pins one before it builds or prints
// a value. Reading uses the offset in the text and needs the zone only when there is none. This
// rule string gives five hours behind UTC, and four from the second Sunday in March to the first
// Sunday in November.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

TEST(DateTime, WritesLocalTimeWithOffsetAndTrimmedFraction) {
    struct Case {
        // POSIX zone strings count westward, so the sign is the reverse of the ISO offset: "UTC-7"
        // writes +07:00 and "UTC+3:30" writes -03:30.
        const char* tz;
        int y, mo, d, h, mi, s;
        // Counted in ten-millionths of a second: 1000000 is .1 and 120 is .000012. Trailing zeros
        // are cut, and a fraction of 0 drops the point too.
        std::int64_t fraction;
        const char* text;
    };
    const Case cases[] = {
        {"UTC-7", 2024, 10, 31, 20, 15, 3, 1234567, "2024-10-31T20:15:03.1234567+07:00"},
        {"UTC-7", 2024, 10, 31, 20, 15, 3, 1000000, "2024-10-31T20:15:03.1+07:00"},
        {"UTC-7", 2024, 10, 31, 20, 15, 3, 120, "2024-10-31T20:15:03.000012+07:00"},
        {"UTC-7", 2024, 10, 31, 20, 15, 3, 0, "2024-10-31T20:15:03+07:00"},
        {"UTC0", 2000, 2, 29, 0, 0, 0, 0, "2000-02-29T00:00:00+00:00"},
        {"UTC+3:30", 1969, 12, 31, 23, 59, 59, 9999999, "1969-12-31T23:59:59.9999999-03:30"},
        {kNewYork, 2024, 1, 15, 8, 0, 0, 0, "2024-01-15T08:00:00-05:00"},
        {kNewYork, 2024, 7, 15, 8, 0, 0, 0, "2024-07-15T08:00:00-04:00"},
    };
    for (const Case& c : cases) {
        // Must exist before FromLocal runs, which reads the fields as local time in this zone.
        test::PinnedTimeZone zone(c.tz);
        const DateTime t = DateTime::FromLocal(c.y, c.mo, c.d, c.h, c.mi, c.s, c.fraction);
        EXPECT_EQ(t.ToIso(), c.text);
        EXPECT_EQ(DateTime::ParseIso(c.text), t) << c.text;
    }
}

TEST(DateTime, ReadsOtherOffsetsAsTheSameInstant) {
    test::PinnedTimeZone zone("UTC-7");
    const DateTime t = DateTime::FromUnixSeconds(1730380503);  // 2024-10-31T13:15:03Z
    const std::int64_t tick = 1;
    const struct {
        // Each offset is subtracted to reach UTC: 09:45:03-03:30 becomes 13:15:03Z, the same
        // instant as 20:15:03+07:00.
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2024-10-31T13:15:03Z", t},
        {"2024-10-31T20:15:03+07:00", t},
        {"2024-10-31T20:15:03+0700", t},
        {"2024-10-31T20:15:03+07", t},
        {"2024-10-31T09:45:03-03:30", t},
        {"2024-10-31T20:15:03", t},  // no offset: local
        {"2024-10-31 20:15:03+07:00", t},
        {"2024-10-31T13:15:03.0000001Z", {t.ticks + tick}},
        {"2024-10-31T13:15:03.00000019999Z", {t.ticks + tick}},  // past seven digits: cut
    };
    for (const auto& c : cases) EXPECT_EQ(DateTime::ParseIso(c.text), c.expected) << c.text;
}

TEST(DateTime, RejectsMalformedAndOutOfRangeText) {
    // Covers impossible dates, fields past their range, missing digits and trailing characters.
    // The first day of year 1 and the last of year 9999 are refused as well, although the calendar
    // has them.
    for (const char* text :
         {"", "2024-10-31", "2024-13-01T00:00:00Z", "2023-02-29T00:00:00Z", "2024-04-31T00:00:00Z",
          "2024-10-31T24:00:00Z", "2024-10-31T23:60:00Z", "2024-10-31T23:59:60Z", "2024-10-31T20:15:03+15:00",
          "2024-10-31T20:15:03.Z", "2024-10-31T20:15:03Zjunk", "2024-10-31T20:15:03+07:00 ",
          "0000-06-01T00:00:00Z", "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z", "2024-1-31T20:15:03Z",
          "20241031T201503Z", "2024-10-31T20:15:03+7:00"}) {
        EXPECT_EQ(DateTime::ParseIso(text), std::nullopt) << text;
    }
}

TEST(DateTime, TextRoundTripsAnyInstantInAZoneWithSummerTime) {
    test::PinnedTimeZone zone(kNewYork);
    // The fixed seed repeats the same instants on every run, so a failure can be reproduced.
    std::mt19937_64 random(7);
    // The bounds keep a day away from the refused ends, as the local text may fall on another
    // date: this one prints as the evening of 0001-01-01.
    const std::int64_t low = DateTime::ParseIso("0001-01-02T00:00:00Z")->ticks;
    const std::int64_t high = DateTime::ParseIso("9999-12-30T00:00:00Z")->ticks;
    std::uniform_int_distribution<std::int64_t> pick(low, high);
    for (int i = 0; i < 2000; ++i) {
        const DateTime t{pick(random)};
        EXPECT_EQ(DateTime::ParseIso(t.ToIso()), t) << t.ToIso();
    }
    // the hour that repeats when summer time ends
    const DateTime before = *DateTime::ParseIso("2024-11-03T05:30:00Z");
    const DateTime after = *DateTime::ParseIso("2024-11-03T06:30:00Z");
    // Both instants read 01:30 on the local clock, and only the offset tells them apart. Without
    // it, reading back could not recover both.
    EXPECT_EQ(before.ToIso(), "2024-11-03T01:30:00-04:00");
    EXPECT_EQ(after.ToIso(), "2024-11-03T01:30:00-05:00");
}

}  // namespace
}  // namespace sinkhole
