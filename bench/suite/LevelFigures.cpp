// LevelFigures.cpp: frame cost on every designed level, Bullet's share of the fixed step, and how much faster
// than real time a whole level runs on one core.
#include <sched.h>

#include <cstdio>
#include <string>

#include "suite/BenchGame.h"
#include "suite/Parts.h"

namespace sinkhole::bench {
namespace {

// Plays levels on the headless game with the autopilot and turns the frame timer's readings into
// rows. MeasureLevels builds a new game for each level, waits until it is playing, and adds up how
// far the timer's running totals move from there; the sums feed two pooled rows after the loop.
// MeasureSpeed instead times one whole run of level 1, start-up included. It pins itself to a core
// and does not undo that, so whatever the same thread measures afterwards stays on that core.
constexpr int kDesignedLevels = 10;
constexpr double kMedianBoundMs = 0.5;
constexpr double kP99BoundMs = 2.0;

// Keeps this process on the first core it may use.
bool PinToOneCore() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return false;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        // The core comes from the allowed set, since core 0 may be barred to this process: with
        // cores 2 and 3 allowed, 2 is taken.
        if (!CPU_ISSET(cpu, &allowed)) continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        return sched_setaffinity(0, sizeof(one), &one) == 0;
    }
    return false;
}

}  // namespace

std::vector<Figure> MeasureLevels() {
    std::vector<Figure> figures;
    double fixedSeconds = 0;
    double bulletSeconds = 0;
    double fixedBlocks = 0;
    double fixedSteps = 0;
    double frameBlocks = 0;
    double frames = 0;
    for (int level = 1; level <= kDesignedLevels; ++level) {
        const std::string name =
            "level " + std::to_string(level) + ": update + physics per frame, median / p99";
        Pilot pilot;
        std::unique_ptr<GameApp> game = MakeBenchGame({level, false, {}, {}}, pilot);
        FrameTimer timer(*game);
        // The limit is in game time. A level that never starts gets a failed row and adds nothing
        // to the pooled sums.
        if (!timer.RunUntil([&] { return Playing(*game); }, 60.0)) {
            figures.push_back(Failed(name, "the level never started"));
            continue;
        }
        // Recording begins once the level plays, so start-up frames stay out of the percentiles.
        // The recorded frames and their heap blocks therefore need no starting value, while the
        // totals read below have been growing since the timer was made.
        timer.Record(true);
        const double fixedBefore = timer.FixedStepSeconds();
        const double bulletBefore = timer.BulletSeconds();
        const auto blocksBefore = timer.FixedStepHeapBlocks();
        const auto stepsBefore = timer.FixedSteps();
        const double gameStart = timer.GameSeconds();
        // A false result does not discard the level: its frames still count in the row and in the
        // sums, and only the row's text says that it did not end.
        const bool through = PlayLevelThrough(*game, timer);
        fixedSeconds += timer.FixedStepSeconds() - fixedBefore;
        bulletSeconds += timer.BulletSeconds() - bulletBefore;
        fixedBlocks += static_cast<double>(timer.FixedStepHeapBlocks() - blocksBefore);
        fixedSteps += static_cast<double>(timer.FixedSteps() - stepsBefore);
        frameBlocks += static_cast<double>(timer.RecordedHeapBlocks());
        frames += static_cast<double>(timer.Frames().size());
        // Percentile sorts the recorded frames in place, so their time order is gone after this
        // call. The factor 1e3 turns seconds into milliseconds.
        const double median = timer.Percentile(0.5) * 1e3;
        const double p99 = timer.Percentile(0.99) * 1e3;
        // Both bounds must hold: a median of 0.4 ms with a p99 of 2.1 ms is a miss.
        Figure row{name, Format(median, 3) + " / " + Format(p99, 3) + " ms",
                   "<= " + Format(kMedianBoundMs, 1) + " / <= " + Format(kP99BoundMs, 1) + " ms",
                   median <= kMedianBoundMs && p99 <= kP99BoundMs ? Verdict::Pass : Verdict::Miss};
        row.value += " (" + Format(timer.GameSeconds() - gameStart, 0) + " s of play" +
                     (through ? "" : ", the level did not end") + ")";
        std::fprintf(stderr, "bench_suite:   level %d of %d: %s\n", level, kDesignedLevels, row.value.c_str());
        figures.push_back(row);
    }
    // With no level started the sum is zero, and the row is left out rather than divided by zero.
    // The share is a ratio of sums, so longer levels weigh more: 6 s in Bullet out of 8 s of fixed
    // steps gives 75.0%.
    if (fixedSeconds > 0) {
        figures.push_back(AtLeast("share of the fixed step inside Bullet's step (all levels)",
                                  100.0 * bulletSeconds / fixedSeconds, 60, "%", 1));
    }
    if (frames > 0 && fixedSteps > 0) {
        figures.push_back(
            JustShown("heap blocks taken per frame / per fixed step while playing (all levels)",
                      Format(frameBlocks / frames, 2) + " / " + Format(fixedBlocks / fixedSteps, 2)));
    }
    return figures;
}

std::vector<Figure> MeasureSpeed() {
    const char* name = "game seconds per wall second, whole level 1, one core";
    // Pinning comes before the game is built because threads started later inherit the mask. If it
    // fails, the run goes on and the row says "not pinned".
    const bool pinned = PinToOneCore();
    const auto start = Clock::now();
    Pilot pilot;
    std::unique_ptr<GameApp> game = MakeBenchGame({1, false, {}, {}}, pilot);
    FrameTimer timer(*game);
    if (!PlayLevelThrough(*game, timer)) return {Failed(name, "the level did not end", ">= 100x")};
    const double wall = SecondsSince(start);
    // Wall time covers building the game as well as playing: 300 game seconds in 2.5 s of wall
    // time give 120x.
    Figure row = AtLeast(name, timer.GameSeconds() / wall, 100, "x", 0);
    row.value += " (" + Format(timer.GameSeconds(), 0) + " s in " + Format(wall, 2) + " s" +
                 (pinned ? "" : ", not pinned") + ")";
    return {row};
}

}  // namespace sinkhole::bench
