// Options.cpp: command-line parsing with CLI11, with one-line errors and exit code 2 for bad input.
#include "platform/app/Options.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/app/Version.h"

namespace sinkhole {
namespace {

// Accepts a finite number >= 0, with a short message otherwise.
const CLI::Validator kNonNegative(
    [](std::string& text) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // end shows where strtod stopped, so "5x" is refused. Empty text needs its own test
        // because end then points at the terminator, and isfinite turns away "nan" and "inf",
        // which strtod accepts.
        if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0) {
            return "expects a number >= 0, got '" + text + "'";
        }
        // CLI11 takes an empty string as a pass and any other text as the error message.
        return {};
    },
    "NUMBER >= 0");

// A finite number in [min, max] (CLI11's range lets NaN through, which compares false both ways).
CLI::Validator FiniteRange(double min, double max) {
    // The limits are captured by value because the validator lives on after this call returns.
    return CLI::Validator(
        [min, max](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // Both limits are allowed values. In the message std::to_string prints six decimals,
            // so 1e-4 reads as 0.000100.
            if (text.empty() || *end != '\0' || !std::isfinite(value) || value < min || value > max) {
                return "expects a number from " + std::to_string(min) + " to " + std::to_string(max) +
                       ", got '" + text + "'";
            }
            return {};
        },
        "NUMBER");
}

// Digits only: a seed of "-1" would otherwise wrap round to 2^64 - 1.
const CLI::Validator kWholeNumber(
    [](std::string& text) -> std::string {
        // This also refuses signs, spaces and decimal points. It looks at the characters only and
        // not at the size of the number.
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            return "expects a whole number >= 0, got '" + text + "'";
        return {};
    },
    "N");

// An empty --video would otherwise look like no --video at all, since the checks after parsing
// test for an empty string.
const CLI::Validator kNotEmpty(
    [](std::string& text) -> std::string { return text.empty() ? "expects a value, got an empty one" : ""; },
    "TEXT");

}  // namespace

// Declares the options, lets CLI11 parse them into o, then tests the combinations left over. A
// caller must look at kind first: Exit means the text has been printed and the process should end,
// with exit code 2 for bad input.
ParseResult ParseOptions(int argc, const char* const* argv) {
    ParseResult result;
    Options& o = result.options;
    CLI::App app{"Sinkhole: steer a hole, swallow the town, sell it, grow.", "sinkhole"};
    app.set_version_flag("--version", std::string("sinkhole ") + kVersion);

    // -1 marks an option that was not given. The validators refuse negative input, so a typed 0
    // stays a real limit.
    std::int64_t frames = -1;
    double seconds = -1;
    std::string logLevel = "info";
    // The returned pointers are kept where a later option names this one in needs or excludes, so
    // those options have to be declared first.
    auto* headless = app.add_flag("--headless", o.headless, "Run with no window and no audio device (null renderer)");
    app.add_option("--frames", frames, "Stop after N frames")->check(kNonNegative);
    app.add_option("--seconds", seconds, "Stop after S seconds of simulated time")->check(kNonNegative);
    auto* seed = app.add_option("--seed", o.seed, "Seed of the game's random source (default 1)")->check(kWholeNumber);
    app.add_option("--frame-time", o.frameTime, "Frame time in seconds for headless runs and screenshots")
        ->check(FiniteRange(1e-4, 1.0));
    app.add_option("--target-fps", o.targetFps, "Desktop frame rate: 60 or 30")->check(CLI::IsMember({30, 60}));
    app.add_option("--data-dir", o.dataDir, "Folder for saves and the log (default $XDG_DATA_HOME/sinkhole)")
        ->check(kNotEmpty);
    app.add_option("--assets", o.assetsDir,
                   "Folder of the game's data (default: found next to the executable)")
        ->check(kNotEmpty);
    auto* shot =
        app.add_option("--screenshot", o.screenshot, "Render off-screen and write this PNG, then exit")
            ->check(kNotEmpty);
    // needs makes --at without --screenshot an error instead of a value that is quietly ignored.
    app.add_option("--at", o.screenshotAt, "Simulated second at which --screenshot is taken")
        ->check(kNonNegative)
        ->needs(shot);
    auto* startLevel = app.add_option("--start-level", o.startLevel, "Start a fresh data folder at level N (designers, tests)")
        ->check(CLI::Range(1, 1000000));
    auto* bot = app.add_flag("--bot", o.bot, "Let the built-in autopilot play, through the same joystick and taps a player uses");
    app.add_flag("--season", o.season,
                 "With --bot: the autopilot goes into the seasonal mode through the event popup (the event must "
                 "be open; halloween_event.json in the data folder can move its clock)");
    auto* levels = app.add_option("--levels", o.levels, "Stop after N finished levels (the game saves as it quits)")
        ->check(CLI::Range(1, 1000000));
    auto* offline = app.add_flag("--offline", o.offline, "The device reports no network: no ad loads");
    auto* record = app.add_option("--record", o.record,
                                  "Write the run (its start and every frame's input) to this file for --replay")
                       ->check(kNotEmpty);
    // The excluded options would change a start or an input that the recording already fixes.
    // --frames and --seconds stay allowed and can end a replay early.
    app.add_option("--replay", o.replay,
                   "Play a recording again (headless unless --video) and compare its final state")
        ->check(kNotEmpty)
        ->excludes(record)
        ->excludes(seed)
        ->excludes(startLevel)
        ->excludes(bot)
        ->excludes(levels)
        ->excludes(offline);
    auto* video = app.add_option("--video", o.video,
                                 "Draw the run off-screen and write it as a WebM video (through ffmpeg)")
                      ->check(kNotEmpty)
                      ->excludes(headless)
                      ->excludes(shot);
    // Whole steps only, and an error without --video.
    app.add_option("--video-speed", o.videoSpeed, "The video plays N times faster than the game (1 to 8)")
        ->check(CLI::Range(1, 8))
        ->needs(video);
    app.add_option("--report", o.report, "Write a JSON report of the run to this file at exit")
        ->check(kNotEmpty);
    app.add_option("--log-level", logLevel, "trace, debug, info, warn, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));

    try {
        // CLI11 reports --help and --version by throwing. Both exceptions derive from ParseError,
        // so their handlers must stand before that one or they would end as errors with code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        result.kind = ParseResult::Kind::Exit;
        return result;
    } catch (const CLI::CallForVersion&) {
        std::printf("sinkhole %s\n", kVersion);
        result.kind = ParseResult::Kind::Exit;
        return result;
    } catch (const CLI::ParseError& e) {
        std::string message = e.what();
        // A CLI11 message can span several lines; this keeps the error on one.
        for (char& c : message) {
            if (c == '\n') c = ' ';
        }
        std::fprintf(stderr, "sinkhole: %s (see sinkhole --help)\n", message.c_str());
        result.kind = ParseResult::Kind::Exit;
        result.exitCode = 2;
        return result;
    }
    // Copied only when given, so an empty optional means no limit and differs from 0.
    if (frames >= 0) o.frames = frames;
    if (seconds >= 0) o.seconds = seconds;
    // IsMember has already limited the text to the six listed names, so no failure is handled
    // here.
    log::ParseLevel(logLevel, o.logLevel);
    // Any one of the four ends the video, so this can only be judged once everything is parsed:
    // --video a.webm --bot is refused, while adding --frames 600 makes it pass. --levels counts as
    // not given at 0.
    if (!o.video.empty() && !o.frames && seconds < 0 && o.levels == 0 && o.replay.empty()) {
        std::fprintf(stderr, "sinkhole: --video needs an end: --frames, --seconds, --levels or --replay\n");
        result.kind = ParseResult::Kind::Exit;
        result.exitCode = 2;
        return result;
    }
    // Tested by hand instead of with excludes, which lets the message give the reason. The result
    // then leaves through the common return below.
    if (!o.screenshot.empty() && o.headless) {
        std::fprintf(stderr,
                     "sinkhole: --screenshot renders a frame and cannot be combined with --headless\n");
        result.kind = ParseResult::Kind::Exit;
        result.exitCode = 2;
    }
    return result;
}

}  // namespace sinkhole
