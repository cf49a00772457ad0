// main.cpp: the sinkhole executable: parses options, finds data and saves, and runs a driver.
#include <cstdio>
#include <filesystem>

#include "app/BootGame.h"
#include "platform/app/Drivers.h"
#include "platform/app/Paths.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/Version.h"
#include "platform/log/Log.h"

using namespace sinkhole;

int main(int argc, char** argv) {
    const ParseResult parsed = ParseOptions(argc, argv);
    if (parsed.kind == ParseResult::Kind::Exit) return parsed.exitCode;
    const Options& options = parsed.options;
    log::SetLevel(options.logLevel);
    InstallQuitSignalHandlers();

    const std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    if (const std::string error = EnsurePrivateDir(dataDir); !error.empty()) {
        std::fprintf(stderr, "sinkhole: %s\n", error.c_str());
        return 2;
    }
    std::string tried;
    const auto assets = FindAssetsDir(options.assetsDir, tried);
    if (!assets) {
        std::fprintf(stderr, "sinkhole: cannot find the game's data folder (looked in %s); pass --assets DIR\n",
                     tried.c_str());
        return 2;
    }
    log::OpenFile(dataDir / "sinkhole.log");
    log::Info("app", "sinkhole ", kVersion, " starting; saves in ", dataDir.string());

    log::Info("app", "game data in ", assets->string());

    BootGame game(options.seed);
    FrameLoop loop(game);
    RunSummary summary;
    summary.seed = options.seed;
    summary.frameTime = options.frameTime;
    const int exitCode = options.headless ? RunHeadless(loop, options, summary) : RunDesktop(loop, options, summary);

    if (!options.report.empty()) {
        if (const std::string error = WriteRunReport(options.report, loop, summary); !error.empty()) {
            std::fprintf(stderr, "sinkhole: %s\n", error.c_str());
            log::CloseFile();
            return exitCode == 0 ? 1 : exitCode;
        }
    }
    log::Info("app", "exit ", exitCode, " after ", loop.Stats().frames, " frames");
    log::CloseFile();
    return exitCode;
}
