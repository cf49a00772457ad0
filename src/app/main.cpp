// main.cpp: the sinkhole executable: parses options, finds data and saves, and runs a driver.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/EventsCommand.h"
#include "app/RunRecording.h"
#include "base/config/ConfigError.h"
#include "base/config/ConfigManager.h"
#include "base/config/TuneLevelCommand.h"
#include "bot/Autopilot.h"
#include "bot/BotTally.h"
#include "bot/ScreenReport.h"
#include "platform/app/Drivers.h"
#include "platform/app/Paths.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/Recording.h"
#include "platform/app/Version.h"
#include "platform/log/Log.h"
#include "play/GameApp.h"

using namespace sinkhole;

namespace {
// A replay's own folder of saves goes when main returns, whichever way it does.
struct RemoveOnExit {
    std::filesystem::path dir;
    ~RemoveOnExit() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};
}  // namespace

int main(int argc, char** argv) {
    // `sinkhole tune-level ...`: the designers' level tuner, run on the game's data folder.
    if (argc >= 2 && std::string_view(argv[1]) == "tune-level") {
        std::string tried;
        const auto assets = FindAssetsDir("", tried);
        if (!assets) {
            std::fprintf(stderr, "sinkhole: cannot find the game's data folder (looked in %s)\n",
                         tried.c_str());
            return 2;
        }
        return RunTuneLevelCommand(std::vector<std::string>(argv + 2, argv + argc), *assets);
    }
    // `sinkhole events ...`: the local event log of a data folder.
    if (argc >= 2 && std::string_view(argv[1]) == "events") {
        return RunEventsCommand(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    }
    const ParseResult parsed = ParseOptions(argc, argv);
    if (parsed.kind == ParseResult::Kind::Exit) return parsed.exitCode;
    RunContext context;
    context.options = parsed.options;
    Options& options = context.options;
    log::SetLevel(options.logLevel);
    InstallQuitSignalHandlers();

    std::string tried;
    const auto assets = FindAssetsDir(options.assetsDir, tried);
    if (!assets) {
        std::fprintf(stderr,
                     "sinkhole: cannot find the game's data folder (looked in %s); pass --assets DIR\n",
                     tried.c_str());
        return 2;
    }
    // A replay takes its options from the recording and its saves from it, into a folder of its own.
    std::filesystem::path dataDir =
        options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    ReplaySetup replay;
    if (!options.replay.empty()) {
        replay = StartReplay(context, *assets, options.dataDir);
        if (replay.exitCode != 0) return replay.exitCode;
        dataDir = replay.dataDir;
    }
    RemoveOnExit removeReplaySaves{replay.temporary ? dataDir : std::filesystem::path()};
    if (const std::string error = EnsurePrivateDir(dataDir); !error.empty()) {
        std::fprintf(stderr, "sinkhole: %s\n", error.c_str());
        return 2;
    }
    for (const auto& [path, what] :
         {std::pair{options.report, "report"}, std::pair{options.screenshot, "screenshot"},
          std::pair{options.record, "recording"}, std::pair{options.video, "video"}}) {
        if (const std::string error = CheckOutputFile(path, what); !error.empty()) {
            std::fprintf(stderr, "sinkhole: %s\n", error.c_str());
            return 2;
        }
    }
#ifndef __EMSCRIPTEN__
    log::OpenFile(dataDir / "sinkhole.log");  // a page's log is the browser's console
#endif
    log::Info("app", "sinkhole ", kVersion, " starting; saves in ", dataDir.string());
    if (const std::string warning = DataDirModeWarning(dataDir); !warning.empty()) log::Warn("app", warning);

    log::Info("app", "game data in ", assets->string());

    context.dataDir = dataDir;
    context.assetsDir = *assets;
    if (!options.record.empty()) {
        if (const std::string error = StartRecording(context); !error.empty()) {
            std::fprintf(stderr, "sinkhole: %s\n", error.c_str());
            return 2;
        }
    }
    if (context.replay) {
        log::Info("replay", "replaying ", options.replay, ": ", context.replay->FrameCount(), " frames, seed ",
                  options.seed, replay.temporary ? ", saves put back in " : ", saves put back in the given ",
                  dataDir.string());
    }
    // The autopilot outlives the game it plays, so the report at exit can still read its figures.
    std::shared_ptr<Autopilot> bot = options.bot ? std::make_shared<Autopilot>(options.seed) : nullptr;
    if (bot) bot->playSeason = options.season;
    const int levels = options.levels;
    const bool offline = options.offline;
    context.makeGame = [bot, levels, offline](PlatformServices& services) -> std::unique_ptr<IGame> {
        return std::make_unique<GameApp>(services, [&bot, levels, offline](GameAppSetup& setup) {
            setup.levelsToFinish = levels;
            setup.offline = offline;
            if (bot) {
                setup.autopilot = [bot](GameApp& game, InputFrame& input) { bot->Drive(game, input); };
                setup.adViewer = true;  // the autopilot closes ads as a player would
            }
            setup.stateHash = [](const GameApp& game) { return StateHash(game); };
            setup.report = [bot](const GameApp& game, nlohmann::json& report) {
                AddStateToReport(game, report);
                AddScreenToReport(report);
                if (bot) bot->AddToReport(game, report);
            };
        });
    };
    // Broken data stops the game with one line naming the file, the place in it and what is wrong.
    int exitCode = 0;
    try {
        ConfigManager::Load(*assets);
        exitCode = options.headless ? RunHeadless(context) : RunDesktop(context);
    } catch (const DataFileError& error) {
        std::fprintf(stderr, "sinkhole: %s\n", error.what());
        log::SetStderrEnabled(false);  // said once on stderr; the log file keeps it too
        log::Error("app", error.what());
        log::CloseFile();
        return kConfigErrorExitCode;
    }
    log::Info("app", "exit ", exitCode);
    log::CloseFile();
    return exitCode;
}
