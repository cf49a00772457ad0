// ReplayTest.cpp: runs recorded (in the window under Xvfb, and headless) and played again to the same state;
// replays that cannot play the same are stopped; a video of a run.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/ProcessRunner.h"

namespace sinkhole::test {
namespace {

const std::string kExe = SINKHOLE_EXE;
// A GL context leaves Mesa's allocations that only a sanitizer build's leak checker sees (see ExecutableTest).
const std::string kGlRunSanitizer = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";

nlohmann::json Report(const std::string& path) {
    return nlohmann::json::parse(ReadFile(path), nullptr, false);
}

bool WaitForText(const std::string& path, const std::string& text, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadFile(path).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void Pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// A folder where nothing full-screen covers the map and the notification question was answered before.
std::string QuietDataDir(const std::string& tag) {
    const std::string dir = MakeTempDir(tag);
    std::ofstream(dir + "/ad_network.json")
        << R"({"formats": {"appOpen": {"fill": 0}, "interstitial": {"fill": 0}, "rewarded": {"fill": 0}}})";
    std::ofstream(dir + "/notifications.json") << R"({"permission": 1})";
    return dir;
}

// Plays `recording` again headless; returns its exit code, with the report at `report`.
int Replay(const std::string& recording, const std::string& report, std::string* output,
           std::vector<std::string> extra = {}) {
    std::vector<std::string> args{kExe, "--replay", recording, "--report", report};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProcess(args, output, {"DISPLAY="}, 120);
}

class ReplayUnderXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (access("/usr/bin/Xvfb", X_OK) != 0 || access("/usr/bin/xdotool", X_OK) != 0)
            GTEST_SKIP() << "Xvfb and xdotool are needed";
        display_ = ":" + std::to_string(150 + (getpid() % 60));
        xvfb_ = Start({"/usr/bin/Xvfb", display_, "-screen", "0", "800x1000x24", "-nolisten", "tcp"});
        const std::string socket = "/tmp/.X11-unix/X" + display_.substr(1);
        for (int i = 0; i < 100 && access(socket.c_str(), F_OK) != 0; ++i) Pause(0.05);
    }
    void TearDown() override {
        if (xvfb_.pid > 0) {
            kill(xvfb_.pid, SIGTERM);
            Wait(xvfb_, 10);
        }
    }
    std::string Xdo(std::vector<std::string> args) {
        args.insert(args.begin(), "/usr/bin/xdotool");
        std::string output;
        EXPECT_EQ(RunProcess(args, &output, {"DISPLAY=" + display_}), 0) << args[1] << ": " << output;
        while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
        return output;
    }
    std::string display_;
    ChildProcess xvfb_;
};

// A player's session in the window, with frame times as the machine gave them, becomes a file that plays
// the same headless: the hole ends where it ended, with the same props swallowed.
TEST_F(ReplayUnderXvfb, ADragRecordedInTheWindowReplaysHeadlessToTheSameState) {
    const std::string dir = QuietDataDir("record-window");
    const std::string recording = dir + "/drag.rec";
    ChildProcess game = Start({kExe, "--data-dir", dir, "--record", recording, "--report", dir + "/window.json"},
                              {"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", kGlRunSanitizer});
    ASSERT_TRUE(WaitForText(dir + "/sinkhole.log", "level 1 on map_01", 60)) << ReadOutput(game);
    const std::string window = Xdo({"search", "--sync", "--name", "Sinkhole"});
    ASSERT_FALSE(window.empty());
    Xdo({"windowfocus", "--sync", window});
    Pause(1.0);
    // The first tap starts play; a drag up the map, then to the right.
    Xdo({"mousemove", "--window", window, "270", "700", "mousedown", "1"});
    Pause(0.2);
    Xdo({"mouseup", "1"});
    Pause(1.5);
    Xdo({"mousedown", "1"});
    for (int y = 690; y >= 580; y -= 10) Xdo({"mousemove", "--window", window, "270", std::to_string(y)});
    Pause(2.0);
    for (int x = 280; x <= 380; x += 10) Xdo({"mousemove", "--window", window, std::to_string(x), "580"});
    Pause(1.5);
    Xdo({"mouseup", "1"});
    Pause(0.3);
    kill(game.pid, SIGTERM);
    ASSERT_EQ(Wait(game, 30), 0) << ReadOutput(game);
    const nlohmann::json window_run = Report(dir + "/window.json");
    ASSERT_TRUE(window_run["game"]["hole_position"].is_array()) << window_run.dump();
    EXPECT_GT(window_run["game"]["hole_position"][1].get<double>(), 8.0) << "the drag should have moved the hole";

    std::string output;
    ASSERT_EQ(Replay(recording, dir + "/replay.json", &output), 0) << output;
    EXPECT_NE(output.find("the same as recorded"), std::string::npos) << output;
    const nlohmann::json replayed = Report(dir + "/replay.json");
    EXPECT_EQ(replayed["game"]["state_hash"], window_run["game"]["state_hash"]);
    EXPECT_EQ(replayed["game"]["hole_position"], window_run["game"]["hole_position"]);
    EXPECT_EQ(replayed["game"]["props_swallowed"], window_run["game"]["props_swallowed"]);
    EXPECT_EQ(replayed["frames"], window_run["frames"]);
    EXPECT_EQ(replayed["mode"], "replay");
}

// The autopilot's run from a saved game (the saves and settings files travel in the recording), played
// again in a temporary folder: the same end, and the player's folder is left as it was.
TEST(Replay, AnAutopilotRunFromASavedGameReplaysToTheSameState) {
    const std::string dir = MakeTempDir("record-saved");
    ASSERT_EQ(RunProcess({kExe, "--headless", "--bot", "--levels", "1", "--data-dir", dir}, nullptr, {}, 120), 0);
    std::ofstream(dir + "/ad_network.json") << R"({"formats": {"interstitial": {"fill": 0}}})";
    const std::string recording = dir + "/run.rec";
    std::string output;
    ASSERT_EQ(RunProcess({kExe, "--headless", "--bot", "--seconds", "40", "--seed", "7", "--data-dir", dir,
                          "--record", recording, "--report", dir + "/recorded.json"},
                         &output, {}, 120),
              0)
        << output;
    const std::string saveAfter = ReadFile(dir + "/prefs.sqlite3");
    ASSERT_EQ(Replay(recording, dir + "/replayed.json", &output), 0) << output;
    EXPECT_NE(output.find("the same as recorded"), std::string::npos) << output;
    const nlohmann::json recorded = Report(dir + "/recorded.json");
    const nlohmann::json replayed = Report(dir + "/replayed.json");
    EXPECT_EQ(recorded["game"]["level"], 2) << "the recorded run starts from the saved second level";
    EXPECT_EQ(replayed["game"]["state_hash"], recorded["game"]["state_hash"]);
    EXPECT_EQ(replayed["game"]["money"], recorded["game"]["money"]);
    EXPECT_EQ(replayed["seed"], 7);
    EXPECT_EQ(ReadFile(dir + "/prefs.sqlite3"), saveAfter) << "a replay never writes the player's saves";
}

// What cannot play the same is not played: exit 2 with the reason on one line.
TEST(Replay, ARecordingThatCannotPlayTheSameStopsWithExitTwo) {
    const std::string dir = MakeTempDir("replay-refused");
    const std::string recording = dir + "/run.rec";
    ASSERT_EQ(RunProcess({kExe, "--headless", "--bot", "--seconds", "5", "--data-dir", dir + "/saves", "--record",
                          recording},
                         nullptr, {}, 60),
              0);
    // The same game data with one prop's description changed by a byte.
    namespace fs = std::filesystem;
    const std::string changed = dir + "/changed-data";
    fs::copy(std::string(SINKHOLE_SOURCE_DIR) + "/data", changed, fs::copy_options::recursive);
    const fs::path prop = *fs::directory_iterator(changed + "/props");
    std::ofstream(prop, std::ios::app) << " ";
    std::ofstream(dir + "/damaged.rec") << ReadFile(recording).substr(0, 40);
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* said;
    };
    const std::vector<Case> cases = {
        {"other game data", {kExe, "--replay", recording, "--assets", changed}, "other game data"},
        {"a damaged recording", {kExe, "--replay", dir + "/damaged.rec"}, "damaged"},
        {"not a recording", {kExe, "--replay", prop.string()}, "not a sinkhole recording"},
        {"a data folder holding a save", {kExe, "--replay", recording, "--data-dir", dir + "/saves"}, "holds a save"},
        {"options the recording decides", {kExe, "--replay", recording, "--seed", "3"}, "excludes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string output;
        EXPECT_EQ(RunProcess(c.args, &output, {}, 60), 2) << output;
        EXPECT_NE(output.find(c.said), std::string::npos) << output;
        EXPECT_EQ(output.find("replay:"), std::string::npos) << "nothing may have been played: " << output;
    }
}

// The autopilot's run drawn off-screen and written by ffmpeg: a WebM file (its EBML magic) of the run.
TEST(Video, TheAutopilotsRunIsWrittenAsAWebm) {
    if (access("/usr/bin/ffmpeg", X_OK) != 0) GTEST_SKIP() << "ffmpeg is not installed";
    const std::string dir = MakeTempDir("video");
    // A name ffmpeg would otherwise read as an option stays a file name.
    const std::string video = dir + "/-y run.webm";
    std::string output;
    ASSERT_EQ(RunProcess({kExe, "--video", video, "--bot", "--seconds", "2", "--data-dir", dir, "--report",
                          dir + "/r.json"},
                         &output, {"DISPLAY=", "WAYLAND_DISPLAY=", kGlRunSanitizer}, 120),
              0)
        << output;
    const std::string bytes = ReadFile(video);
    ASSERT_GT(bytes.size(), 1000u) << output;
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x1a\x45\xdf\xa3", 4));
    EXPECT_EQ(Report(dir + "/r.json")["mode"], "video");
}

}  // namespace
}  // namespace sinkhole::test
