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

// One level (or its bonus level) over the seeds: the dormancy gaps and the control gaps.
struct Tally {
    std::string name;
    int finished = 0;  // seeds where all three plays finished
    int dormancyHolds = 0;  // seeds where the dormancy gap is within the tolerances
    int controlHolds = 0;
    levelplay::Drift dormancy;
    levelplay::Drift control;

    void Add(const levelplay::Gap& dormancyGap, const levelplay::Gap& controlGap, bool done) {
        const levelplay::Tolerance tolerance;
        finished += done ? 1 : 0;
        dormancyHolds += done && dormancyGap.Within(tolerance) ? 1 : 0;
        controlHolds += done && controlGap.Within(tolerance) ? 1 : 0;
        dormancy.Add(dormancyGap, done);
        control.Add(controlGap, done);
    }

    Figure Row() const {
        const levelplay::Tolerance tolerance;
        const int seeds = dormancy.plays;
        std::string value = "money " + Format(dormancy.MeanMoney() * 100, 2) + " / " +
                            Format(control.MeanMoney() * 100, 2) + " %, time " +
                            Format(dormancy.MeanSeconds() * 100, 2) + " / " +
                            Format(control.MeanSeconds() * 100, 2) + " % (means), props differing " +
                            std::to_string(dormancy.props) + " / " + std::to_string(control.props) +
                            "; within the tolerances on " + std::to_string(dormancyHolds) + " / " +
                            std::to_string(controlHolds) + " of " + std::to_string(seeds) + " seeds";
        if (finished < seeds) value += "; " + std::to_string(seeds - finished) + " seed(s) did not finish";
        return Figure{name + ": dormancy gap / control gap, seeds 1-" + std::to_string(kSeedCount), value,
                      "dormancy: same props, money <= " + Format(tolerance.money * 100, 1) +
                          " %, time <= " + Format(tolerance.seconds * 100, 0) + " % on every seed",
                      dormancyHolds == seeds && seeds > 0 ? Verdict::Pass : Verdict::Miss};
    }
};

void Report(const levelplay::LevelOutcome& off, const levelplay::Gap& dormancy, const levelplay::Gap& drift,
            std::uint64_t seed) {
    std::fprintf(
        stderr,
        "bench_suite:   %s, seed %llu: off %zu props, money %.1f, %.1f s; dormancy %.3f %% / %.2f %% / "
        "%d props; control %.3f %% / %.2f %% / %d props\n",
        LevelName(off).c_str(), static_cast<unsigned long long>(seed), off.swallowed.size(), off.money,
        off.seconds, dormancy.money * 100, dormancy.seconds * 100, dormancy.PropsDiffering(),
        drift.money * 100, drift.seconds * 100, drift.PropsDiffering());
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
            const auto [on, off, shuffled] = levelplay::PlayWithControl(level, seed);
            if (on.empty() || off.empty() || shuffled.empty()) {
                failure = "the level never started (seed " + std::to_string(seed) + ")";
                break;
            }
            if (on.size() != off.size() || shuffled.size() != off.size()) {
                failure = "a bonus level followed in some plays only (seed " + std::to_string(seed) + ")";
                break;
            }
            for (std::size_t i = 0; i < off.size(); ++i) {
                if (tallies.size() <= i) tallies.emplace_back().name = LevelName(off[i]);
                const levelplay::Gap dormancy = levelplay::Compare(on[i], off[i]);
                const levelplay::Gap control = levelplay::Compare(shuffled[i], off[i]);
                tallies[i].Add(dormancy, control, on[i].finished && off[i].finished && shuffled[i].finished);
                dormancyDrift.Add(dormancy, on[i].finished && off[i].finished);
                controlDrift.Add(control, shuffled[i].finished && off[i].finished);
                Report(off[i], dormancy, control, seed);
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
