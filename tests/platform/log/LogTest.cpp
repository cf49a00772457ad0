// LogTest.cpp: level filtering, level names and the capture used by other tests.
#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace sinkhole::log {
namespace {

TEST(Log, LevelsFilterAndCaptureSeesWhatPasses) {
    Capture capture;
    const Level before = GetLevel();
    SetLevel(Level::Warn);
    Info("test", "hidden ", 1);
    Warn("test", "shown ", 2, " of ", 3.5);
    Error("test", "also shown");
    SetLevel(before);
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].message, "shown 2 of 3.5");
    EXPECT_EQ(capture.Lines()[0].category, "test");
    EXPECT_EQ(capture.Count("shown"), 2);
}

TEST(Log, ParsesEveryLevelNameAndRejectsOthers) {
    for (Level level : {Level::Trace, Level::Debug, Level::Info, Level::Warn, Level::Error, Level::Off}) {
        Level parsed = Level::Info;
        EXPECT_TRUE(ParseLevel(LevelName(level), parsed));
        EXPECT_EQ(parsed, level);
    }
    Level parsed = Level::Info;
    EXPECT_FALSE(ParseLevel("loud", parsed));
    EXPECT_FALSE(ParseLevel("", parsed));
}

}  // namespace
}  // namespace sinkhole::log
