// PlatformServices.h: what a driver hands the game when it creates it: sound, haptics, folders and options.
#pragma once

#include <filesystem>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/app/Game.h"
#include "platform/app/Options.h"

namespace sinkhole {

class AudioBackend;
class DisplayControl;
class Haptics;
class RecordingReader;
class RecordingWriter;

struct PlatformServices {
    const Options* options = nullptr;
    std::filesystem::path dataDir;    // saves and the log
    std::filesystem::path assetsDir;  // the game's data
    AudioBackend* audio = nullptr;    // never null: the mixer on the desktop, a recording backend headless
    Haptics* haptics = nullptr;       // never null
    DisplayControl* display = nullptr;  // the desktop's frame rate and render resolution; null headless
    bool headless = false;
    // Set for recorded and replayed runs: the wall clock the game reads, in 100 ns ticks since 1970 UTC
    // (the recorded start plus the frame time fed so far). Empty: the system clock.
    std::function<std::int64_t()> wallClock;
    // A full-screen ad waits for someone to close it; for a replay, as it was where it was recorded.
    std::optional<bool> viewer;
};

using GameFactory = std::function<std::unique_ptr<IGame>(PlatformServices&)>;

// Everything a driver needs to start a run.
struct RunContext {
    Options options;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    GameFactory makeGame;
    std::shared_ptr<RecordingWriter> record;  // --record: the run is written here
    std::shared_ptr<RecordingReader> replay;  // --replay: frames come from here
    std::int64_t wallStartTicks = 0;          // the recorded or replayed run's start on the wall clock
};

}  // namespace sinkhole
