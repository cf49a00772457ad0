// Options.h: the command-line options of the sinkhole executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace sinkhole {

struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;   // stop after this many frames
    std::optional<double> seconds;        // stop after this much simulated time
    std::uint64_t seed = 1;
    double frameTime = 1.0 / 60.0;        // headless and screenshot frame time
    int targetFps = 60;                   // desktop frame pacing: 60 or 30
    std::string dataDir;                  // saves; empty: the platform's per-user data folder
    std::string assetsDir;                // game data; empty: found next to the executable
    std::string screenshot;               // write a PNG of the frame at `screenshotAt` and exit
    double screenshotAt = 0;
    std::string report;                   // JSON report at exit
    int startLevel = 0;                   // above 0: a fresh data folder starts at this level
    bool bot = false;                     // the built-in autopilot plays
    bool season = false;                  // the autopilot goes into the seasonal mode (the event must be open)
    int levels = 0;                       // above 0: stop once this many levels were finished
    bool offline = false;                 // the device reports no network
    std::string record;                   // write the run to this file, to be played again
    std::string replay;                   // play this recording again, headless unless --video
    std::string video;                    // write a WebM of the run (off-screen, through ffmpeg)
    int videoSpeed = 1;                   // the video plays this many times faster than the game
    log::Level logLevel = log::Level::Info;
};

struct ParseResult {
    enum class Kind { Run, Exit } kind = Kind::Run;
    int exitCode = 0;
    Options options;
};

// Parses argv. Help and version print to stdout and ask for exit 0; an unknown option or a bad value
// prints one line to stderr and asks for exit 2.
ParseResult ParseOptions(int argc, const char* const* argv);

}  // namespace sinkhole
