// LevelPlay.h: a shipped level played by the autopilot from a fresh start, with dormancy on or off (or the
// bodies' entry order shuffled), and what it gave: the props swallowed by name, the money earned and the
// time it took; and the comparison of two such plays against the tolerances dormancy must stay within.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sinkhole::levelplay {

// What one level gave the autopilot.
struct LevelOutcome {
    int level = 0;  // the level number (a bonus level carries the number of the level before it)
    bool bonus = false;
    bool finished = false;  // it ended and the next level began within the time allowed
    std::vector<std::string> swallowed;  // props and end-of-level props, by name, sorted
    int creatures = 0;  // a bonus level's creatures swallowed
    double money = 0;  // money earned from the level's start to the next level's start
    double seconds = 0;  // game time from the first tap to the level's end
};

struct PlayOptions {
    int level = 1;
    bool dormancy = true;
    // Nonzero: the bodies come into Bullet in an order shuffled from this (PhysicsWorld::ShuffleEntryOrder),
    // the control that shows how far two plays differing only in the solver's order drift apart.
    std::uint64_t entryShuffle = 0;
    bool bonusAfter = true;  // play the bonus level after it too, when one follows
    std::uint64_t seed = 1;
    std::filesystem::path assets;  // empty: the shipped data
    double maxSeconds = 900;  // game time allowed per level
};

// Plays `options.level` from a fresh start (then the bonus level after it) headless, with the autopilot at
// the controls and advertisements watched as `--bot` does; one outcome per level played.
std::vector<LevelOutcome> Play(const PlayOptions& options);

// One level (and the bonus level after it) from one seed three ways: dormancy on, every body dynamic, and
// every body dynamic with the bodies entering Bullet in an order shuffled from the seed (the control).
struct PlayedWithControl {
    std::vector<LevelOutcome> on;
    std::vector<LevelOutcome> off;
    std::vector<LevelOutcome> control;
};
PlayedWithControl PlayWithControl(int level, std::uint64_t seed);

// The tolerances dormancy is held to against a run with every body kept dynamic.
struct Tolerance {
    double money = 0.001;  // relative
    double seconds = 0.05;  // relative
};

struct Gap {
    std::vector<std::string> onlyOn;  // swallowed with dormancy on only
    std::vector<std::string> onlyOff;
    double money = 0;  // relative gap, |on - off| / off
    double seconds = 0;
    bool creaturesDiffer = false;
    bool finishDiffers = false;
    bool Within(const Tolerance& tolerance) const;
    // Props swallowed in one play of the pair only.
    int PropsDiffering() const { return static_cast<int>(onlyOn.size() + onlyOff.size()); }
    // One line: what differs, or "same props".
    std::string Describe() const;
};

Gap Compare(const LevelOutcome& on, const LevelOutcome& off);

// Gaps gathered over many plays. Past the first level the autopilot's choices part ways on the smallest
// difference in physics, so a single play says little; over many plays dormancy must drift no further than
// the control (every body dynamic, only the solver's order changed) does.
struct Drift {
    int plays = 0;
    double money = 0;  // summed relative gaps
    double seconds = 0;
    int props = 0;  // props swallowed in one play of the pair only
    int unfinished = 0;  // pairs where either play did not finish
    void Add(const Gap& gap, bool bothFinished);
    double MeanMoney() const { return plays > 0 ? money / plays : 0.0; }
    double MeanSeconds() const { return plays > 0 ? seconds / plays : 0.0; }
};

// Dormancy's mean gaps at most 1.5 times the control's plus one point of money and two of time, its props
// differing at most 1.5 times the control's plus three, and every play finished.
bool WithinControl(const Drift& dormancy, const Drift& control);
// "money 2.21 / 2.46 %, time 6.01 / 6.99 % (means), props differing 32 / 33 over 45 plays".
std::string DescribeDrift(const Drift& dormancy, const Drift& control);

}  // namespace sinkhole::levelplay
