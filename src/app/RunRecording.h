// RunRecording.h: setting up --record (what the run starts from) and --replay (that start restored).
#pragma once

#include <filesystem>
#include <string>

#include "platform/app/Options.h"
#include "platform/app/PlatformServices.h"

namespace sinkhole {

// Opens the recording for `options.record`: the version, the data's fingerprint, the options that shape
// the run, the wall clock now, the saved records and the settings files of `context.dataDir`. Returns an
// error text, or empty with `context.record` and `context.wallStartTicks` set.
std::string StartRecording(RunContext& context);

// A replay about to run: the recording read and checked against this game's data.
struct ReplaySetup {
    int exitCode = 0;          // above 0: stop with this code (the message is printed)
    std::filesystem::path dataDir;  // where the recorded saves were put back
    bool temporary = false;    // that folder is the replay's own, to be removed afterwards
};

// Reads `options.replay`, stops (exit 2) when it is damaged or was made with other game data than
// `assetsDir`, takes the run's options from it and puts its saves back into `dataDir` (which must hold no
// save) or, when that is empty, into a fresh temporary folder.
ReplaySetup StartReplay(RunContext& context, const std::filesystem::path& assetsDir,
                        const std::filesystem::path& dataDir);

}  // namespace sinkhole
