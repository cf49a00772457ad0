// HalloweenEventTest.cpp: the event window, its countdown across a change of the clocks, and its file.
#include <gtest/gtest.h>

#include <fstream>

#include "base/config/ConfigError.h"
#include "base/config/ConfigFixture.h"
#include "base/config/HalloweenEventConfig.h"
#include "base/data/TimeZone.h"

namespace sinkhole {
namespace {

// Checks when the seasonal event is open, what its countdown says and how its settings load. The
// window's start and end carry no year, so one setting serves every year and can run past New
// Year. The first two tests pin the time zone before building local times, since those depend on
// it. The last test loads settings from a copy of the data folder together with a second folder
// whose file overrides them.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

TEST(HalloweenEvent, CountsDownInWallClockTimeAndEndsWithItsWindow) {
    test::PinnedTimeZone zone(kNewYork);
    const HalloweenEventConfig event;  // 20 October to 6 November 23:59:59, every year
    struct Case {
        int y, mo, d, h, mi, s;
        const char* text;
    };
    // The start second is inside the window and the end second is outside it: 20 October 00:00:00
    // still counts down, 6 November 23:59:59 is finished.
    const Case cases[] = {
        // The clocks go back an hour that night: the wall clock's difference, not the time that passes.
        {2022, 11, 5, 22, 58, 30, "Event ends in: 1 days 1 hours 1 minutes 29 seconds"},
        {2022, 10, 20, 0, 0, 0, "Event ends in: 17 days 23 hours 59 minutes 59 seconds"},
        {2022, 11, 6, 23, 59, 58, "Event ends in: 0 days 0 hours 0 minutes 1 seconds"},
        {2022, 11, 6, 23, 59, 59, "Event finished!"},
        {2022, 11, 7, 0, 0, 0, "Event finished!"},
        {2022, 10, 19, 23, 59, 59, "Event finished!"},
        {2023, 3, 1, 12, 0, 0, "Event finished!"},
        // Every year again, not only the first.
        {2031, 11, 1, 23, 59, 59, "Event ends in: 5 days 0 hours 0 minutes 0 seconds"},
    };
    for (const Case& c : cases) {
        const DateTime now = DateTime::FromLocal(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(event.CountdownText(now), c.text) << now.ToIso();
        // Wrapping the text in std::string compares characters; two const char pointers would
        // compare addresses.
        EXPECT_EQ(event.IsOpen(now), std::string(c.text) != HalloweenEventConfig::kFinishedText) << now.ToIso();
    }
}

TEST(HalloweenEvent, AWindowAcrossTheNewYearOpensOnBothSides) {
    test::PinnedTimeZone zone("UTC0");
    HalloweenEventConfig event;
    // The start falls later in the calendar than the end, so a plain start <= now < end test would
    // never open.
    event.start = {12, 20, 0, 0, 0};
    event.end = {1, 5, 0, 0, 0};
    EXPECT_TRUE(event.IsOpen(DateTime::FromLocal(2024, 12, 31, 12, 0, 0)));
    EXPECT_TRUE(event.IsOpen(DateTime::FromLocal(2025, 1, 2, 12, 0, 0)));
    EXPECT_FALSE(event.IsOpen(DateTime::FromLocal(2025, 1, 6, 0, 0, 0)));
}

TEST(HalloweenEvent, TheDataFoldersCopySetsTheClockAndABrokenOneIsNamed) {
    testing::DataCopy data;
    const std::filesystem::path folder = data.Root() / "saves";
    std::filesystem::create_directories(folder);
    HalloweenEventConfig shipped = HalloweenEventConfig::Load(data.Root(), folder);
    EXPECT_EQ(shipped.end.month, 11);
    EXPECT_EQ(shipped.end.day, 6);
    EXPECT_FALSE(shipped.clock.has_value());

    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(folder / HalloweenEventConfig::kFileName) << R"({"clock": "2022-11-01T12:00:00"})";
    const HalloweenEventConfig moved = HalloweenEventConfig::Load(data.Root(), folder);
    ASSERT_TRUE(moved.clock.has_value());
    EXPECT_TRUE(moved.IsOpen(*moved.clock));

    // In turn: no date at all, a month of 13, and a start without its time of day.
    for (const char* broken : {R"({"clock": "Halloween"})", R"({"end": "13-01 00:00:00"})",
                               R"({"start": "10-20"})"}) {
        std::ofstream(folder / HalloweenEventConfig::kFileName) << broken;
        EXPECT_THROW(HalloweenEventConfig::Load(data.Root(), folder), ConfigError) << broken;
    }
}

}  // namespace
}  // namespace sinkhole
