// DormancyPlayTest.cpp: keeping props out of the dynamic world is invisible to play. On the first level the
// autopilot swallows the same props with dormancy on as with every body kept dynamic, earns the same money
// within 0.1 % and takes the same time within 5 %, from every seed. Later levels part ways on the smallest
// difference in physics whatever causes it, so there dormancy is held to the control: over levels 2-4 and
// their bonus levels from three seeds, it drifts no further from the all-dynamic plays than plays that only
// change the order bodies enter the solver. The bench suite's "dormancy" part does the same over every level.
#include <gtest/gtest.h>

#include "levelplay/LevelPlay.h"

namespace sinkhole::test {
namespace {

constexpr std::uint64_t kSeeds[] = {1, 2, 3};

std::string Name(const levelplay::LevelOutcome& outcome, std::uint64_t seed) {
    return (outcome.bonus ? "bonus level after " : "level ") + std::to_string(outcome.level) + ", seed " +
           std::to_string(seed);
}

TEST(DormancyPlay, TheFirstLevelGivesTheSamePropsMoneyAndTimeFromEverySeed) {
    for (const std::uint64_t seed : kSeeds) {
        levelplay::PlayOptions options;
        options.seed = seed;
        const auto on = levelplay::Play(options);
        options.dormancy = false;
        const auto off = levelplay::Play(options);
        ASSERT_EQ(on.size(), 1u) << "seed " << seed;
        ASSERT_EQ(off.size(), 1u) << "seed " << seed;
        SCOPED_TRACE(Name(on[0], seed));
        EXPECT_TRUE(on[0].finished && off[0].finished);
        EXPECT_FALSE(on[0].swallowed.empty());
        const levelplay::Gap gap = levelplay::Compare(on[0], off[0]);
        EXPECT_TRUE(gap.Within(levelplay::Tolerance{}))
            << gap.Describe() << "; money " << on[0].money << " / " << off[0].money << ", time "
            << on[0].seconds << " / " << off[0].seconds << " s";
    }
}

TEST(DormancyPlay, LaterLevelsDriftNoFurtherThanTheSolversOrderAlone) {
    levelplay::Drift dormancy;
    levelplay::Drift control;
    for (int level = 2; level <= 4; ++level) {
        for (const std::uint64_t seed : kSeeds) {
            const auto [on, off, shuffled] = levelplay::PlayWithControl(level, seed);
            ASSERT_FALSE(off.empty()) << "level " << level << " never started";
            ASSERT_EQ(on.size(), off.size()) << "level " << level << ": a bonus level followed one way only";
            ASSERT_EQ(shuffled.size(), off.size()) << "level " << level;
            for (std::size_t i = 0; i < off.size(); ++i) {
                SCOPED_TRACE(Name(off[i], seed));
                EXPECT_FALSE(on[i].bonus ? on[i].creatures == 0 : on[i].swallowed.empty());
                dormancy.Add(levelplay::Compare(on[i], off[i]), on[i].finished && off[i].finished);
                control.Add(levelplay::Compare(shuffled[i], off[i]), shuffled[i].finished && off[i].finished);
            }
        }
    }
    EXPECT_TRUE(levelplay::WithinControl(dormancy, control)) << levelplay::DescribeDrift(dormancy, control);
}

}  // namespace
}  // namespace sinkhole::test
