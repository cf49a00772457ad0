// ExecutableTest.cpp: the sinkhole executable end to end: reports, bad options, quit paths, screenshots.
#include <gtest/gtest.h>
#include <signal.h>
#include <stb_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/ProcessRunner.h"

namespace sinkhole::test {
namespace {

const std::string kExe = SINKHOLE_EXE;

// Mesa's GL driver is loaded and unloaded behind SDL's back and leaves allocations that only the leak
// checker of a sanitizer build sees (in code that is gone by exit, so they cannot be suppressed by name).
// Runs that open a GL context check memory errors but not leaks; the headless runs check both.
const std::string kGlRunSanitizer = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";

std::vector<std::string> GameArgs(const std::string& dataDir, std::vector<std::string> extra) {
    std::vector<std::string> args{kExe, "--data-dir", dataDir};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// Waits until `path` contains `text`, up to `seconds`.
bool WaitForText(const std::string& path, const std::string& text, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadFile(path).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(Executable, HeadlessReportCountsFramesAndFixedSteps) {
    const std::string dir = MakeTempDir("report");
    const std::string report = dir + "/r.json";
    std::string output;
    ASSERT_EQ(
        RunProcess(GameArgs(dir + "/data", {"--headless", "--frames", "600", "--report", report}), &output),
        0)
        << output;
    const auto json = nlohmann::json::parse(ReadFile(report));
    EXPECT_EQ(json["frames"], 600);
    EXPECT_EQ(json["fixed_steps"], 500);
    EXPECT_DOUBLE_EQ(json["simulated_seconds"].get<double>(), 10.0);
    EXPECT_GT(json["peak_memory_kb"].get<long>(), 0);
    // Saves live in a private folder.
    struct stat info {};
    ASSERT_EQ(stat((dir + "/data").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(Executable, TheSdkKeyAndAdUnitsFromTheSettingsAndTheEnvironmentStayOutOfTheLog) {
    const std::string dir = MakeTempDir("secrets");
    std::filesystem::create_directories(dir + "/data");
    std::ofstream(dir + "/data/sdk_settings.json")
        << R"({"adMediationSdkKey": "SECRET-SDK-KEY", "interstitialAdUnit": "SECRET-INTER-UNIT",
              "rewardedAdUnit": "SECRET-REWARDED-UNIT", "appOpenAdUnit": "SECRET-APP-OPEN-UNIT"})";
    std::string output;
    ASSERT_EQ(RunProcess(
                  GameArgs(dir + "/data", {"--headless", "--bot", "--seconds", "90", "--log-level", "trace"}),
                  &output, {"SINKHOLE_BANNER_AD_UNIT=SECRET-BANNER-UNIT"}, 120),
              0)
        << output;
    const std::string log = ReadFile(dir + "/data/sinkhole.log");
    // The run used them (the log says which are set) and the ads ran ...
    EXPECT_NE(log.find("adMediationSdkKey=set"), std::string::npos);
    EXPECT_NE(log.find("bannerAdUnit=set"), std::string::npos);
    EXPECT_NE(log.find("interstitial ready"), std::string::npos);
    // ... and no value reached the log or the terminal.
    for (const std::string& text : {log, output}) EXPECT_EQ(text.find("SECRET"), std::string::npos);
}

TEST(Executable, SecondsLimitAndFrameTimeAgree) {
    const std::string dir = MakeTempDir("seconds");
    const std::string report = dir + "/r.json";
    ASSERT_EQ(RunProcess(GameArgs(dir, {"--headless", "--seconds", "3", "--frame-time", "0.0333333333333",
                                        "--report", report})),
              0);
    const auto json = nlohmann::json::parse(ReadFile(report));
    EXPECT_EQ(json["frames"], 90);
    EXPECT_EQ(json["fixed_steps"], 150);
}

// Each bad option or output place: one line on stderr and exit 2, within a few seconds (a hang fails).
TEST(Executable, BadInputIsOneLineAndExitCodeTwo) {
    const std::string dir = MakeTempDir("bad");
    const std::string readOnly = "/proc/sys/kernel";  // read-only even for root
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--frames", "abc"},
        {"--frames", "-3"},
        {"--frames", ""},
        {"--seconds", "nan"},
        {"--frame-time", "0"},
        {"--frame-time", "nan"},
        {"--frame-time", "inf"},
        {"--frame-time", ""},
        {"--seed", "-1"},
        {"--seed", ""},
        {"--start-level", ""},
        {"--at", "1"},
        {"--target-fps", "45"},
        {"--log-level", "loud"},
        {"--log-level", ""},
        {"--headless", "--screenshot", "x.png"},
        {"--headless", "--assets", "/nonexistent/sinkhole-data"},
        {"--headless", "--assets", ""},
        {"--headless", "--report", ""},
        {"--headless", "--report", dir},
        {"--headless", "--report", readOnly + "/r.json"},
        {"--headless", "--report", dir + "/no/such/folder/r.json"},
        {"--headless", "--log-level", "warn", "--report", "/dev/full"},  // a full disk
        {"--screenshot", readOnly + "/shot.png", "--at", "1"},
        {"--screenshot", "", "--at", "1"},
        {"--headless", "--data-dir", ""},
        {"--headless", "--data-dir", "/proc"},
        {"--headless", "--data-dir", "/proc/sinkhole"},
        {"--headless", "--data-dir", "/sys/kernel"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const std::string& arg : c) joined += "'" + arg + "' ";
        SCOPED_TRACE(joined);
        const bool ownDataDir = std::find(c.begin(), c.end(), "--data-dir") != c.end();
        std::vector<std::string> args = ownDataDir ? std::vector<std::string>{kExe} : GameArgs(dir, {});
        args.insert(args.end(), c.begin(), c.end());
        args.insert(args.end(), {"--frames", "2"});
        if (c == std::vector<std::string>{"--frames", ""}) args.resize(args.size() - 2);
        std::string output;
        EXPECT_EQ(RunProcess(args, &output, {}, 10), 2);
        EXPECT_EQ(output.rfind("sinkhole: ", 0), 0u) << output;
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    }
}

// Saves are the player's own: an open data folder is pointed out, the store and the log are made 0600.
TEST(Executable, AnOpenDataFolderIsWarnedAboutAndTheFilesArePrivate) {
    const std::string dir = MakeTempDir("open");
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    std::string output;
    ASSERT_EQ(
        RunProcess(GameArgs(dir, {"--headless", "--frames", "2", "--log-level", "warn"}), &output, {}, 10),
        0);
    EXPECT_NE(output.find("has mode 0755"), std::string::npos) << output;
    for (const char* file : {"/prefs.sqlite3", "/sinkhole.log"}) {
        struct stat info {};
        ASSERT_EQ(::stat((dir + file).c_str(), &info), 0) << file;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
    }
}

TEST(Executable, BrokenConfigurationStopsWithOneLineNamingFileAndPlace) {
    const std::string dir = MakeTempDir("broken");
    const std::filesystem::path assets = std::filesystem::path(dir) / "data";
    std::filesystem::copy(std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data", assets,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path game = assets / "config" / "game.json";
    auto json = nlohmann::json::parse(ReadFile(game.string()));
    json["levelProgressPercentageRequired"] = 1.5;
    std::ofstream(game) << json.dump(2);

    std::string output;
    EXPECT_EQ(
        RunProcess(GameArgs(dir + "/saves", {"--headless", "--frames", "10", "--assets", assets.string()}),
                   &output),
        2);
    const std::string expected = "sinkhole: " + game.string() + ": /levelProgressPercentageRequired: ";
    EXPECT_NE(output.find(expected), std::string::npos) << output;
    EXPECT_EQ(output.find("quit path"), std::string::npos) << "the game never started";
}

TEST(Executable, SignalsRunTheQuitPathAndExitZero) {
    for (int sig : {SIGTERM, SIGINT}) {
        const std::string dir = MakeTempDir("signal");
        ChildProcess child = Start(GameArgs(dir, {"--headless"}));
        ASSERT_TRUE(WaitForText(dir + "/sinkhole.log", "headless run", 20)) << ReadOutput(child);
        kill(child.pid, sig);
        EXPECT_EQ(Wait(child, 20), 0) << "signal " << sig;
        const std::string log = ReadFile(dir + "/sinkhole.log");
        EXPECT_NE(log.find("quit path done"), std::string::npos) << log;
    }
}

// The first thing said is the game's own message (no system library's complaint about a missing runtime
// folder before it), and the command it suggests is one that works where the player stands and ends.
TEST(Executable, WithoutADisplayTheGameSaysSoAndPointsToARunThatWorksHere) {
    const std::string dir = MakeTempDir("nodisplay");
    const std::string bin = std::filesystem::path(kExe).parent_path().string();
    struct Case {
        const char* where;
        std::vector<std::string> env;
        std::string command;
    };
    const std::vector<Case> cases = {
        {"the build tree, not on PATH", {"PATH=/usr/bin:/bin"}, ""},  // a path to the executable from here
        {"installed on PATH", {"PATH=/usr/bin:" + bin}, "sinkhole"},
        {"started by scripts/play.sh", {"SINKHOLE_COMMAND=scripts/play.sh"}, "scripts/play.sh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        std::vector<std::string> env = {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_RUNTIME_DIR=",
                                        kGlRunSanitizer};
        env.insert(env.end(), c.env.begin(), c.env.end());
        std::string output;
        EXPECT_EQ(RunProcess(GameArgs(dir, {"--log-level", "warn"}), &output, env), 1);
        EXPECT_EQ(output.rfind("sinkhole: no display", 0), 0u) << output;
        const std::size_t open = output.find('`');
        const std::size_t end = output.find(" --headless --bot --levels 1`");
        ASSERT_TRUE(open != std::string::npos && end != std::string::npos && open < end) << output;
        const std::string command = output.substr(open + 1, end - open - 1);
        if (c.command.empty()) {
            EXPECT_TRUE(std::filesystem::equivalent(command, kExe)) << command;
        } else {
            EXPECT_EQ(command, c.command);
        }
    }
}

// `--headless` alone has no end: it says so at once and shows it is alive once a second.
TEST(Executable, AnEndlessHeadlessRunShowsItsProgress) {
    const std::string dir = MakeTempDir("endless");
    ChildProcess game = Start(GameArgs(dir, {"--headless", "--log-level", "warn"}));
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    kill(game.pid, SIGTERM);
    EXPECT_EQ(Wait(game, 20), 0);
    const std::string output = ReadOutput(game);
    EXPECT_NE(output.find("--bot --levels 1"), std::string::npos) << output;
    EXPECT_NE(output.find("s of game time"), std::string::npos) << output;
}

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

Image LoadPng(const std::string& path) {
    Image image;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 3);
    if (!data) return image;
    image.rgb.assign(data, data + static_cast<size_t>(image.width) * image.height * 3);
    stbi_image_free(data);
    return image;
}

TEST(Executable, OffscreenScreenshotShowsTheGameWithoutAnXServer) {
    const std::string dir = MakeTempDir("shot");
    const std::string png = dir + "/shot.png";
    std::string output;
    ASSERT_EQ(RunProcess(GameArgs(dir, {"--screenshot", png, "--at", "8"}), &output,
                         {"DISPLAY=", "WAYLAND_DISPLAY=", kGlRunSanitizer}),
              0)
        << output;
    const Image image = LoadPng(png);
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    // Past the loading cover: the first map's grey ground all round and the hole's dark pit in the middle.
    const unsigned char* ground = image.At(150, 640);
    EXPECT_GT(ground[0], 80) << "the ground below the hole should be lit";
    EXPECT_LT(std::abs(ground[0] - ground[2]), 40) << "the first map's ground is grey, not the loading blue";
    int dark = 0;
    for (int y = image.height / 3; y < 2 * image.height / 3; ++y) {
        for (int x = image.width / 4; x < 3 * image.width / 4; ++x) {
            const unsigned char* p = image.At(x, y);
            if (p[0] < 40 && p[1] < 40 && p[2] < 50) ++dark;
        }
    }
    EXPECT_GT(dark, 4000) << "the hole should be drawn as a dark pit in the middle";
}

// Desktop runs need an X server; the test starts its own Xvfb.
class DesktopUnderXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
        display_ = std::to_string(90 + (getpid() % 60));
        display_.insert(display_.begin(), ':');
        xvfb_ = Start({"/usr/bin/Xvfb", display_, "-screen", "0", "800x1000x24", "-nolisten", "tcp"});
        std::string socket = "/tmp/.X11-unix/X";
        socket.append(display_, 1);
        for (int i = 0; i < 100 && access(socket.c_str(), F_OK) != 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    void TearDown() override {
        if (xvfb_.pid > 0) {
            kill(xvfb_.pid, SIGTERM);
            Wait(xvfb_, 10);
        }
    }
    ChildProcess StartGame(const std::string& dir) {
        return Start(GameArgs(dir, {}), {"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", kGlRunSanitizer});
    }
    std::string display_;
    ChildProcess xvfb_;
};

TEST_F(DesktopUnderXvfb, ClosingTheWindowRunsTheQuitPath) {
    const std::string dir = MakeTempDir("close");
    ChildProcess game = StartGame(dir);
    ASSERT_TRUE(WaitForText(dir + "/sinkhole.log", "window 540x960", 30)) << ReadOutput(game);
    std::string output;
    ASSERT_EQ(RunProcess({CLOSE_WINDOW_TOOL, "Sinkhole"}, &output, {"DISPLAY=" + display_}), 0) << output;
    EXPECT_EQ(Wait(game, 20), 0) << ReadOutput(game);
    const std::string log = ReadFile(dir + "/sinkhole.log");
    EXPECT_NE(log.find("quit requested (window closed)"), std::string::npos) << log;
    EXPECT_NE(log.find("quit path done"), std::string::npos) << log;
}

TEST_F(DesktopUnderXvfb, SigtermClosesTheWindowInOrder) {
    const std::string dir = MakeTempDir("term");
    ChildProcess game = StartGame(dir);
    ASSERT_TRUE(WaitForText(dir + "/sinkhole.log", "window 540x960", 30)) << ReadOutput(game);
    kill(game.pid, SIGTERM);
    EXPECT_EQ(Wait(game, 20), 0) << ReadOutput(game);
    EXPECT_NE(ReadFile(dir + "/sinkhole.log").find("quit requested (SIGTERM)"), std::string::npos);
}

// Runs xdotool against the test's X server; returns its output without the trailing newline.
std::string Xdo(const std::string& display, std::vector<std::string> args) {
    args.insert(args.begin(), "/usr/bin/xdotool");
    std::string output;
    EXPECT_EQ(RunProcess(args, &output, {"DISPLAY=" + display}), 0) << args[1] << ": " << output;
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
    return output;
}

bool WaitForFile(const std::string& path, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (access(path.c_str(), R_OK) != 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let the writer finish
    return true;
}

void Pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// A player's drag with the mouse, as X delivers it: the hole moves up the map and the picture with it.
TEST_F(DesktopUnderXvfb, AMouseDragSteersTheHoleUpTheMap) {
    if (access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "xdotool is not installed";
    const std::string dir = MakeTempDir("drag");
    // The player here only drags: no full-screen ad may cover the map, and the notification question was
    // answered on an earlier start.
    std::ofstream(dir + "/ad_network.json")
        << R"({"formats": {"appOpen": {"fill": 0}, "interstitial": {"fill": 0}, "rewarded": {"fill": 0}}})";
    std::ofstream(dir + "/notifications.json") << R"({"permission": 1})";
    ChildProcess game = Start(GameArgs(dir, {"--report", dir + "/r.json"}),
                              {"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", kGlRunSanitizer});
    ASSERT_TRUE(WaitForText(dir + "/sinkhole.log", "level 1 on map_01", 60)) << ReadOutput(game);
    const std::string window = Xdo(display_, {"search", "--sync", "--name", "Sinkhole"});
    ASSERT_FALSE(window.empty());
    Xdo(display_, {"windowfocus", "--sync", window});
    Pause(1.0);
    Xdo(display_, {"key", "F12"});
    ASSERT_TRUE(WaitForFile(dir + "/screenshot-001.png", 10));

    // The first tap starts play; then a drag upwards held for a few seconds.
    Xdo(display_, {"mousemove", "--window", window, "270", "700", "mousedown", "1"});
    Pause(0.2);
    Xdo(display_, {"mouseup", "1"});
    Pause(1.5);
    Xdo(display_, {"mousedown", "1"});
    for (int y = 690; y >= 580; y -= 10)
        Xdo(display_, {"mousemove", "--window", window, "270", std::to_string(y)});
    Pause(2.5);
    Xdo(display_, {"mouseup", "1"});
    Pause(0.3);
    Xdo(display_, {"key", "F12"});
    ASSERT_TRUE(WaitForFile(dir + "/screenshot-002.png", 10));
    kill(game.pid, SIGTERM);
    ASSERT_EQ(Wait(game, 20), 0) << ReadOutput(game);

    const auto report = nlohmann::json::parse(ReadFile(dir + "/r.json"));
    const auto& at = report["game"]["hole_position"];
    ASSERT_TRUE(at.is_array()) << report.dump();
    EXPECT_GT(at[1].get<double>(), 10.0) << "the hole starts at z = 5 and should have gone up the map";
    EXPECT_LT(std::abs(at[0].get<double>()), 1.0) << "a straight drag up keeps the hole on its line";

    // The camera follows: the pit stays in the middle while everything around it changed.
    const Image before = LoadPng(dir + "/screenshot-001.png");
    const Image after = LoadPng(dir + "/screenshot-002.png");
    ASSERT_EQ(before.width, 540);
    ASSERT_EQ(after.width, 540);
    // The darkest spot near the middle: a loaded machine may draw the frame a step before the camera settled.
    for (const Image* image : {&before, &after}) {
        int darkest = 3 * 255;
        for (int y = 470; y <= 530; y += 2) {
            for (int x = 240; x <= 300; x += 2) {
                const unsigned char* p = image->At(x, y);
                darkest = std::min(darkest, p[0] + p[1] + p[2]);
            }
        }
        EXPECT_LT(darkest, 120) << "the pit should be in the middle of the "
                                << (image == &before ? "first" : "second") << " picture";
    }
    long difference = 0;
    for (std::size_t i = 0; i < before.rgb.size(); ++i) difference += std::abs(before.rgb[i] - after.rgb[i]);
    EXPECT_GT(difference / static_cast<long>(before.rgb.size()), 10)
        << "the map should have moved under the hole";
}

}  // namespace
}  // namespace sinkhole::test
