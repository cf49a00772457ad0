// ScaleFigures.cpp: the big maps headless: how long level 1 takes to load with hundreds or thousands of
// props, and the frame cost while the autopilot plays it, over the whole run and over its first seconds; the
// biggest map once more with every body kept dynamic, to show what dormancy saves; the heap blocks a frame
// takes, ours and Bullet's.
#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>

#include "heap/HeapCounter.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/World.h"
#include "suite/BenchGame.h"
#include "suite/Parts.h"
#include "suite/ScaleMaps.h"

namespace sinkhole::bench {
namespace {

constexpr double kPlayedSeconds = 60.0;
constexpr double kFirstSeconds = 5.0;
constexpr double kMedianGoalMs = 0.3;
constexpr double kP99GoalMs = 2.0;
constexpr double kLoadGoalMs = 300.0;

// Bullet takes its memory through its own allocator, which the operator new count never sees.
std::size_t g_bulletBlocks = 0;

void* CountedBulletAlloc(std::size_t size) {
    ++g_bulletBlocks;
    return std::malloc(size);
}

void BulletFree(void* block) {
    std::free(block);
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// Median and p99 as a row, checked against the goals when `goal`.
Figure FrameRow(std::string name, const std::vector<double>& frames, bool goal) {
    const double median = Percentile(frames, 0.5) * 1e3;
    const double p99 = Percentile(frames, 0.99) * 1e3;
    Figure row{std::move(name), Format(median, 3) + " / " + Format(p99, 3) + " ms", "-", Verdict::Info};
    if (goal) {
        row.target = "<= " + Format(kMedianGoalMs, 1) + " / <= " + Format(kP99GoalMs, 1) + " ms";
        row.verdict = median <= kMedianGoalMs && p99 <= kP99GoalMs ? Verdict::Pass : Verdict::Miss;
    }
    return row;
}

struct Run {
    bool ok = false;
    double load = 0;  // the longest frame before play
    std::vector<double> all;
    std::vector<double> first;
    std::vector<double> turns;  // the autopilot's turns over the played seconds
    std::size_t ourBlocks = 0;  // heap blocks taken over the played seconds
    std::size_t bulletBlocks = 0;
};

Run Play(const std::filesystem::path& data, bool dormancy) {
    Run run;
    btAlignedAllocSetCustom(CountedBulletAlloc, BulletFree);
    Pilot pilot;
    BenchGameOptions options;
    options.assetsDir = data;
    std::unique_ptr<GameApp> game = MakeBenchGame(options, pilot);
    if (!dormancy) PhysicsOf(game->GetWorld())->Physics().SetDormancy(false);
    FrameTimer timer(*game);
    // The map is built in one frame behind the loading cover: the longest frame before play is the load.
    while (!Playing(*game) && timer.GameSeconds() < 60.0) run.load = std::max(run.load, timer.RunFrame());
    if (!Playing(*game)) return run;
    const double start = timer.GameSeconds();
    pilot.RecordTurns(static_cast<std::size_t>(kPlayedSeconds * 60.0) + 60);
    const std::size_t ourBefore = heap::BlocksTaken();
    const std::size_t bulletBefore = g_bulletBlocks;
    while (timer.GameSeconds() - start < kPlayedSeconds) {
        // The game's own cost: the autopilot's choice of moves (it looks over every prop) is left out.
        const double bot = pilot.Seconds();
        const double cost = timer.RunFrame() - (pilot.Seconds() - bot);
        run.all.push_back(cost);
        if (timer.GameSeconds() - start <= kFirstSeconds) run.first.push_back(cost);
    }
    run.ourBlocks = heap::BlocksTaken() - ourBefore;
    run.bulletBlocks = g_bulletBlocks - bulletBefore;
    run.turns = pilot.Turns();
    run.ok = true;
    return run;
}

}  // namespace

std::vector<Figure> MeasureScale() {
    std::vector<Figure> figures;
    for (const ScaleMap& map : ScaleMaps()) {
        const std::string name = std::to_string(map.props) + " props (" + Format(map.length, 0) + " long): ";
        std::string error;
        const auto data = ScaleData(map, error);
        if (data.empty()) {
            figures.push_back(Failed(name, error));
            continue;
        }
        const bool biggest = map.props == ScaleMaps().back().props;
        for (const bool dormancy : {true, false}) {
            if (!dormancy && !biggest) continue;
            const Run run = Play(data, dormancy);
            const std::string label = name + (dormancy ? "" : "every body dynamic (dormancy off): ");
            if (!run.ok) {
                figures.push_back(Failed(label + "frame cost", "the level never started"));
                continue;
            }
            const bool goal = biggest && dormancy;
            figures.push_back(FrameRow(label + "update + physics per frame, median / p99, " +
                                           Format(kPlayedSeconds, 0) + " s of play",
                                       run.all, goal));
            figures.push_back(FrameRow(label + "the same over the first " + Format(kFirstSeconds, 0) + " s",
                                       run.first, goal));
            if (dormancy) {
                // It plans every 0.2 s (looking the props over) and steers in the frames between.
                const double mean = run.turns.empty()
                                        ? 0.0
                                        : std::accumulate(run.turns.begin(), run.turns.end(), 0.0) /
                                              static_cast<double>(run.turns.size());
                figures.push_back(JustShown(label + "the autopilot's turn, mean / p99 / longest",
                                            Format(mean * 1e6, 1) + " / " +
                                                Format(Percentile(run.turns, 0.99) * 1e6, 1) + " / " +
                                                Format(Percentile(run.turns, 1.0) * 1e6, 1) + " us"));
            }
            const auto frames = static_cast<double>(run.all.size());
            figures.push_back(JustShown(label + "heap blocks per frame while playing, ours / Bullet's",
                                        Format(static_cast<double>(run.ourBlocks) / frames, 2) + " / " +
                                            Format(static_cast<double>(run.bulletBlocks) / frames, 2)));
            const std::string load = label + "level load (its longest frame)";
            figures.push_back(goal ? AtMost(load, run.load * 1e3, kLoadGoalMs, "ms", 1)
                                   : JustShown(load, Format(run.load * 1e3, 1) + " ms"));
        }
    }
    return figures;
}

}  // namespace sinkhole::bench
