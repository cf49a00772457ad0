// SaveFigures.cpp: what saving everything costs on the SQLite store with the level's full snapshot of props.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "suite/BenchGame.h"
#include "suite/Parts.h"

namespace sinkhole::bench {

// Plays the level headless in a temporary data folder until it is under way, then times repeated
// synchronous calls to the manager's save and reports the median and p90. The inner block ends the
// game's lifetime before the folder is deleted. A level that never starts gives a failed row in
// place of timings, and the folder is still removed.
std::vector<Figure> MeasureSave() {
    constexpr int kLevel = 10;  // the designed level with the most props
    const char* name = "GameManager.SaveData (Database.SaveData), full snapshot of level 10, median";
    // The process id keeps two suites running at once out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sinkhole-bench-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::vector<Figure> figures;
    {
        Pilot pilot;
        std::unique_ptr<GameApp> game = MakeBenchGame({kLevel, false, dir, {}}, pilot);
        FrameTimer timer(*game);
        GameManager* manager = game->Manager();
        if (!timer.RunUntil([&] { return Playing(*game); }, 60.0) || manager == nullptr) {
            figures.push_back(Failed(name, "the level never started"));
        } else {
            // The condition never holds, so this plays on to the 10 s limit.
            timer.RunUntil([] { return false; }, 10.0);
            // The snapshot of standing props is written once the level is under way.
            const bool nudged = manager->RuntimeData->LevelProgressPercentage.Value() == 0.0f;
            if (nudged) manager->RuntimeData->LevelProgressPercentage.Set(0.01f);
            constexpr int kSaves = 41;
            std::vector<double> times;
            times.reserve(kSaves);
            bool saved = true;
            for (int i = 0; i < kSaves; ++i) {
                const auto start = Clock::now();
                // SaveData stands first so that it still runs, and is still timed, after an
                // earlier save has failed.
                saved = manager->SaveData() && saved;
                times.push_back(SecondsSince(start) * 1e3);
            }
            // Sorted so that an index is a rank: of 41 times, 41 / 2 = 20 is the median and 41 * 9
            // / 10 = 36 the p90.
            std::sort(times.begin(), times.end());
            const auto& snapshot = manager->TemporalData.obstaclesData;
            const std::size_t props = snapshot ? snapshot->size() : 0;
            figures.push_back(JustShown(
                name, Format(times[times.size() / 2], 3) + " ms (" + std::to_string(props) + " props, p90 " +
                          Format(times[times.size() * 9 / 10], 3) + " ms" + (saved ? "" : ", a save failed") +
                          (nudged ? ", progress set to 1 %" : "") + ")"));
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return figures;
}

}  // namespace sinkhole::bench
