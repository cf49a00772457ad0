// DormancyPlayTest.cpp: keeping props out of the dynamic world is invisible to play: on the first shipped
// levels (and the bonus levels after levels 2 and 4) the autopilot swallows the same props with dormancy on as with
// every body kept dynamic, earns the same money within 0.1 % and takes the same time within 5 %. The bench
// suite's "dormancy" part does the same over every level.
#include <gtest/gtest.h>

#include "levelplay/LevelPlay.h"

namespace sinkhole::test {
namespace {

class DormancyPlay : public ::testing::TestWithParam<int> {};

TEST_P(DormancyPlay, SamePropsMoneyAndTimeAsEveryBodyDynamic) {
    levelplay::PlayOptions options;
    options.level = GetParam();
    const auto on = levelplay::Play(options);
    options.dormancy = false;
    const auto off = levelplay::Play(options);
    ASSERT_FALSE(on.empty());
    ASSERT_EQ(on.size(), off.size()) << "a bonus level followed with one setting only";
    for (std::size_t i = 0; i < on.size(); ++i) {
        SCOPED_TRACE((on[i].bonus ? "bonus level after " : "level ") + std::to_string(on[i].level));
        EXPECT_TRUE(on[i].finished && off[i].finished);
        EXPECT_FALSE(on[i].bonus ? on[i].creatures == 0 : on[i].swallowed.empty());
        const levelplay::Gap gap = levelplay::Compare(on[i], off[i]);
        EXPECT_TRUE(gap.Within(levelplay::Tolerance{}))
            << gap.Describe() << "; money " << on[i].money << " / " << off[i].money << ", time "
            << on[i].seconds << " / " << off[i].seconds << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, DormancyPlay, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace sinkhole::test
