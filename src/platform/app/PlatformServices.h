// PlatformServices.h: what a driver hands the game when it creates it: sound, haptics, folders and options.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/app/Game.h"
#include "platform/app/Options.h"

namespace sinkhole {

class AudioBackend;
class DisplayControl;
class Haptics;

struct PlatformServices {
    const Options* options = nullptr;
    std::filesystem::path dataDir;    // saves and the log
    std::filesystem::path assetsDir;  // the game's data
    AudioBackend* audio = nullptr;    // never null: the mixer on the desktop, a recording backend headless
    Haptics* haptics = nullptr;       // never null
    DisplayControl* display = nullptr;  // the desktop's frame rate and render resolution; null headless
    bool headless = false;
};

using GameFactory = std::function<std::unique_ptr<IGame>(PlatformServices&)>;

// Everything a driver needs to start a run.
struct RunContext {
    Options options;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    GameFactory makeGame;
};

}  // namespace sinkhole
