// DormancyFigures.cpp: dormancy against every body kept dynamic, on every shipped level and the bonus level
// after it, from a few seeds: the autopilot must swallow the same props, earn the same money within 0.1 % and
// take the same time within 5 %. Beside each gap stands the control's: every body dynamic both times, the
// second time with the bodies coming into Bullet in a shuffled order, which is how far the game itself drifts
// when only the solver's order changes. A last row pools every play: dormancy must drift no further than
// that.
#include <cstdio>
#include <string>
#include <vector>

#include "levelplay/LevelPlay.h"
#include "suite/Parts.h"

namespace sinkhole::bench {
namespace {

constexpr int kDesignedLevels = 10;
constexpr std::uint64_t kSeeds[] = {1, 2, 3};
constexpr int kSeedCount = static_cast<int>(std::size(kSeeds));

std::string LevelName(const levelplay::LevelOutcome& outcome) {
    return outcome.bonus ? "bonus level after " + std::to_string(outcome.level)
                         : "level " + std::to_string(outcome.level);
}

int PropsDiffering(const levelplay::Gap& gap) {
    return static_cast<int>(gap.onlyOn.size() + gap.onlyOff.size());
}

// One level (or its bonus level) over the seeds: the dormancy gaps and the control gaps, summed.
struct Tally {
    std::string name;
    int seeds = 0;
    int finished = 0;  // seeds where all three plays finished
    int dormancyHolds = 0;  // seeds where the dormancy gap is within the tolerances
    int controlHolds = 0;
    double money[2] = {0, 0};  // summed relative gaps: dormancy, control
    double seconds[2] = {0, 0};
    int props[2] = {0, 0};

    void Add(const levelplay::LevelOutcome& on, const levelplay::LevelOutcome& off,
             const levelplay::LevelOutcome& control) {
        const levelplay::Tolerance tolerance;
        const levelplay::Gap gaps[2] = {levelplay::Compare(on, off), levelplay::Compare(control, off)};
        ++seeds;
        const bool done = on.finished && off.finished && control.finished;
        finished += done ? 1 : 0;
        dormancyHolds += done && gaps[0].Within(tolerance) ? 1 : 0;
        controlHolds += done && gaps[1].Within(tolerance) ? 1 : 0;
        for (int k = 0; k < 2; ++k) {
            money[k] += gaps[k].money;
            seconds[k] += gaps[k].seconds;
            props[k] += PropsDiffering(gaps[k]);
        }
    }

    Figure Row() const {
        const levelplay::Tolerance tolerance;
        const double n = seeds > 0 ? static_cast<double>(seeds) : 1.0;
        std::string value = "money " + Format(money[0] / n * 100, 2) + " / " + Format(money[1] / n * 100, 2) +
                            " %, time " + Format(seconds[0] / n * 100, 2) + " / " +
                            Format(seconds[1] / n * 100, 2) + " % (means), props differing " +
                            std::to_string(props[0]) + " / " + std::to_string(props[1]) +
                            "; within the tolerances on " + std::to_string(dormancyHolds) + " / " +
                            std::to_string(controlHolds) + " of " + std::to_string(seeds) + " seeds";
        if (finished < seeds) value += "; " + std::to_string(seeds - finished) + " seed(s) did not finish";
        return Figure{name + ": dormancy gap / control gap, seeds 1-" + std::to_string(kSeedCount), value,
                      "dormancy: same props, money <= " + Format(tolerance.money * 100, 1) +
                          " %, time <= " + Format(tolerance.seconds * 100, 0) + " % on every seed",
                      dormancyHolds == seeds && seeds > 0 ? Verdict::Pass : Verdict::Miss};
    }
};

void Report(const levelplay::LevelOutcome& on, const levelplay::LevelOutcome& off,
            const levelplay::LevelOutcome& control, std::uint64_t seed) {
    const levelplay::Gap dormancy = levelplay::Compare(on, off);
    const levelplay::Gap drift = levelplay::Compare(control, off);
    std::fprintf(
        stderr,
        "bench_suite:   %s, seed %llu: off %zu props, money %.1f, %.1f s; dormancy %.3f %% / %.2f %% / "
        "%d props; control %.3f %% / %.2f %% / %d props\n",
        LevelName(on).c_str(), static_cast<unsigned long long>(seed), off.swallowed.size(), off.money,
        off.seconds, dormancy.money * 100, dormancy.seconds * 100, PropsDiffering(dormancy),
        drift.money * 100, drift.seconds * 100, PropsDiffering(drift));
}

}  // namespace

std::vector<Figure> MeasureDormancy() {
    std::vector<Figure> figures;
    levelplay::Drift dormancyDrift;  // every level and bonus level from every seed
    levelplay::Drift controlDrift;
    for (int level = 1; level <= kDesignedLevels; ++level) {
        std::vector<Tally> tallies;  // the level, then its bonus level
        std::string failure;
        for (const std::uint64_t seed : kSeeds) {
            const auto [on, off, control] = levelplay::PlayWithControl(level, seed);
            if (on.empty() || off.empty() || control.empty()) {
                failure = "the level never started (seed " + std::to_string(seed) + ")";
                break;
            }
            if (on.size() != off.size() || control.size() != off.size()) {
                failure = "a bonus level followed in some plays only (seed " + std::to_string(seed) + ")";
                break;
            }
            for (std::size_t i = 0; i < off.size(); ++i) {
                if (tallies.size() <= i) tallies.push_back(Tally{LevelName(off[i])});
                tallies[i].Add(on[i], off[i], control[i]);
                dormancyDrift.Add(levelplay::Compare(on[i], off[i]), on[i].finished && off[i].finished);
                controlDrift.Add(levelplay::Compare(control[i], off[i]),
                                 control[i].finished && off[i].finished);
                Report(on[i], off[i], control[i], seed);
            }
        }
        if (!failure.empty()) {
            figures.push_back(
                Failed("level " + std::to_string(level) + ": dormancy gap / control gap", failure));
            continue;
        }
        for (const Tally& tally : tallies) figures.push_back(tally.Row());
    }
    figures.push_back(
        Figure{"every level and bonus level, seeds 1-" + std::to_string(kSeedCount) +
                   ": dormancy drift / control drift",
               levelplay::DescribeDrift(dormancyDrift, controlDrift),
               "dormancy within the control: means <= 1.5 x + 1 point (money) / 2 points (time)",
               levelplay::WithinControl(dormancyDrift, controlDrift) ? Verdict::Pass : Verdict::Miss});
    return figures;
}

}  // namespace sinkhole::bench
