// DormancyFigures.cpp: dormancy against every body kept dynamic, on every shipped level and the bonus level
// after it: the autopilot must swallow the same props, earn the same money within 0.1 % and take the same
// time within 5 %.
#include <cstdio>
#include <string>

#include "levelplay/LevelPlay.h"
#include "suite/Parts.h"

namespace sinkhole::bench {
namespace {

constexpr int kDesignedLevels = 10;

std::string LevelName(const levelplay::LevelOutcome& outcome) {
    return outcome.bonus ? "bonus level after " + std::to_string(outcome.level)
                         : "level " + std::to_string(outcome.level);
}

Figure Row(const levelplay::LevelOutcome& on, const levelplay::LevelOutcome& off) {
    const levelplay::Tolerance tolerance;
    const levelplay::Gap gap = levelplay::Compare(on, off);
    std::string value = std::to_string(on.swallowed.size()) + " / " + std::to_string(off.swallowed.size()) +
                        " props (" + gap.Describe() + ")";
    if (on.bonus)
        value += ", " + std::to_string(on.creatures) + " / " + std::to_string(off.creatures) + " creatures";
    value += "; money " + Format(on.money, 1) + " / " + Format(off.money, 1) + " (" +
             Format(gap.money * 100, 3) + " %); " + Format(on.seconds, 1) + " / " + Format(off.seconds, 1) +
             " s (" + Format(gap.seconds * 100, 2) + " %)";
    if (!on.finished || !off.finished) value += "; did not finish";
    return Figure{LevelName(on) + ": dormancy on / off: props swallowed, money, level time", value,
                  "same props, money <= " + Format(tolerance.money * 100, 1) +
                      " %, time <= " + Format(tolerance.seconds * 100, 0) + " %",
                  gap.Within(tolerance) && on.finished && off.finished ? Verdict::Pass : Verdict::Miss};
}

}  // namespace

std::vector<Figure> MeasureDormancy() {
    std::vector<Figure> figures;
    for (int level = 1; level <= kDesignedLevels; ++level) {
        levelplay::PlayOptions options;
        options.level = level;
        const auto on = levelplay::Play(options);
        options.dormancy = false;
        const auto off = levelplay::Play(options);
        if (on.empty() || off.empty()) {
            figures.push_back(
                Failed("level " + std::to_string(level) + ": dormancy on / off", "the level never started"));
            continue;
        }
        for (std::size_t i = 0; i < on.size() || i < off.size(); ++i) {
            if (i >= on.size() || i >= off.size()) {
                figures.push_back(Failed(LevelName(i < on.size() ? on[i] : off[i]) + ": dormancy on / off",
                                         "played with one setting only"));
                continue;
            }
            figures.push_back(Row(on[i], off[i]));
            std::fprintf(stderr, "bench_suite:   %s: %s\n", figures.back().name.c_str(),
                         figures.back().value.c_str());
        }
    }
    return figures;
}

}  // namespace sinkhole::bench
