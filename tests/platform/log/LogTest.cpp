// LogTest.cpp: level filtering, level names and the capture used by other tests.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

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

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Text from a save or a data file cannot forge a line: its control characters are written out.
TEST(Log, ControlCharactersAreWrittenEscaped) {
    Capture capture;
    Warn("data", "Name: \"x\n12:00:00.000 error [game] forged\x1b[2J\ttab\r\"");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].message, R"(Name: "x\n12:00:00.000 error [game] forged\x1b[2J\ttab\r")");
}

// The file is the owner's alone and is rotated past its size limit, the last full one kept beside it.
TEST(Log, FileIsPrivateAndRotatedAtItsSizeLimit) {
    char pattern[] = "/tmp/sinkhole-log-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "sinkhole.log";
    Capture quiet;  // keeps stderr clean; the file still gets every line
    ASSERT_TRUE(OpenFile(file));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string line(1000, 'x');
    const long lineBytes = 26 + 1000 + 1;  // "12:00:00.000 info  [test] " + the text + newline
    for (long written = 0; written <= kMaxFileBytes; written += lineBytes) Info("test", line);
    Info("test", "after the turn");
    CloseFile();
    EXPECT_LE(static_cast<long>(std::filesystem::file_size(file)), 2000);
    EXPECT_NE(ReadAll(file).find("after the turn"), std::string::npos);
    std::filesystem::path previous = file;
    previous += ".1";
    EXPECT_GT(static_cast<long>(std::filesystem::file_size(previous)), kMaxFileBytes - 2000);
    std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace sinkhole::log
