// CalculatorTest.cpp: the level tuner: estimates, the 98 cap, the derived price curve and storing records.
#include <gtest/gtest.h>

#include <cmath>

#include "base/config/ConfigError.h"
#include "base/config/ConfigFixture.h"

namespace sinkhole {
namespace {

using testing::SmallEconomy;

// Runs the level tuner on hand-checkable numbers: set the inputs, call an estimate, linearize or
// save step, then compare the fields it leaves on the config. Tuner builds the common starting
// point, an economy without stored records set to level 1, from three upgrade counts and three
// obstacle counts. With prices of 2, 10 and 50, the counts 30, 8 and 2 give cumulative incomes of
// 60, 140 and 240, which the estimate and the curve tests both build on.
GameConfig Tuner(int u2, int u3, int m, int c1, int c2, int c3) {
    GameConfig config = SmallEconomy(0);
    config.upgradeRequiredToReachTierTwo = u2;
    config.upgradeRequiredToReachTierThree = u3;
    config.maxUpgradeRecommendedAfterTierThree = m;
    config.tierOneObstacleCount = c1;
    config.tierTwoObstacleCount = c2;
    config.tierThreeObstacleCount = c3;
    config.levelToConfig = 1;
    return config;
}

TEST(CalculatorTest, EstimatesIncomesAndRecommendedCosts) {
    GameConfig config = Tuner(2, 3, 4, 30, 8, 2);
    // An upgrade costs the curve's value times this factor, here 1.5 * 2 = 3.
    config.upgradePriceCurveRescaleFactor = 2.0;
    *config.upgradePriceCurve = tween::Curve::Constant(1.5f);  // every upgrade costs 3
    config.EstimateLevelStat();
    EXPECT_TRUE(config.unSavedChange);
    EXPECT_EQ(config.totalObjectCount, 40);
    EXPECT_DOUBLE_EQ(config.cumulativeIncomeFromTierOne, 60.0);
    EXPECT_DOUBLE_EQ(config.cumulativeIncomeFromTierTwo, 140.0);
    EXPECT_DOUBLE_EQ(config.cumulativeIncomeFromTierThree, 240.0);
    // Three times the summed price of the upgrades up to each tier. The upgrade counts add up as
    // 2, 2 + 3 = 5 and 2 + 3 + 4 = 9, giving 18, 45 and 81.
    EXPECT_DOUBLE_EQ(config.recommendUpgradeCostTierOne, 3.0 * 2 * 3.0);
    EXPECT_DOUBLE_EQ(config.recommendUpgradeCostTierTwo, 3.0 * 5 * 3.0);
    EXPECT_DOUBLE_EQ(config.recommendUpgradeCostTierThree, 3.0 * 9 * 3.0);
    // 60 pays for 20 upgrades of 3 but not 21 (the sum must exceed the income to stop).
    EXPECT_EQ(config.maxSingleUpgradeCountTierOne, 20);
    // 46 upgrades cost 138 and a 47th would bring the sum to 141, more than the 140 earned.
    EXPECT_EQ(config.maxSingleUpgradeCountTierTwo, 46);
    EXPECT_EQ(config.maxSingleUpgradeCountTierThree, 80);
}

TEST(CalculatorTest, SingleUpgradeCountsStopAt98AndU2OfZeroCostsNothing) {
    GameConfig config = Tuner(0, 3, 4, 1000, 0, 0);
    config.upgradePriceCurveRescaleFactor = 1.0;
    *config.upgradePriceCurve = tween::Curve::Constant(0.01f);
    config.EstimateLevelStat();
    // An income of 2000 at 0.01 each would pay for far more upgrades, so the cap decides. Tiers
    // two and three hold no obstacles and add nothing, which leaves the third count at the same
    // cap.
    EXPECT_EQ(config.maxSingleUpgradeCountTierOne, 98);
    EXPECT_EQ(config.maxSingleUpgradeCountTierThree, 98);
    EXPECT_EQ(config.recommendUpgradeCostTierOne, 0.0);
    EXPECT_EQ(config.MaxUpgradesPaidBy(0.0), 0);
}

TEST(CalculatorTest, LinearizedCurveSpendsEachTiersIncomeOnItsUpgrades) {
    GameConfig config = Tuner(3, 4, 6, 30, 8, 2);
    config.LinearizeUpgradePriceCurve();
    const auto& curve = *config.upgradePriceCurve;
    const double r = config.upgradePriceCurveRescaleFactor;
    // Prices grow by 1.5 per upgrade, and six of them sum to base * (1.5^6 - 1) * 2. Three times
    // that sum has to equal the 100 earned in tier three, so the base is about 1.604.
    const double base3 = ((240.0 - 140.0) / 3.0) / ((std::pow(1.5f, 6.0f) - 1.0) * 2.0);
    // The factor is chosen so that the curve reads 7 at upgrade 13 while the price there is base3
    // * 1.5^5, the last step of tier three.
    EXPECT_NEAR(r, base3 * std::pow(1.5f, 5.0f) / 7.0, 1e-9);
    ASSERT_EQ(curve.KeyCount(), 7);
    EXPECT_FLOAT_EQ(curve.Evaluate(13.0f), 7.0f);  // U2 + U3 + M
    EXPECT_NEAR(curve.Evaluate(28.0f) * r, base3 * 15.0, 1e-3);
    // The same sum for tier one: 20 / 4.75 is about 4.21. The prices at upgrades 1, 2 and 3 are
    // then base1 times 1, 1.5 and 2.25, and three times their sum is 60.
    const double base1 = (60.0 / 3.0) / ((std::pow(1.5f, 3.0f) - 1.0) * 2.0);
    EXPECT_NEAR(curve.Evaluate(1.0f) * r, base1, 1e-4);
    EXPECT_NEAR(curve.Evaluate(3.0f) * r, base1 * 2.25, 1e-4);
    // The estimate ran on the new curve.
    EXPECT_DOUBLE_EQ(config.recommendUpgradeCostTierThree, 3.0 * config.CumulativeUpgradeCost(13));
    EXPECT_TRUE(config.unSavedChange);
}

// Each case zeroes one of the six inputs and leaves the rest valid, so the pointer can only name
// that one. A zero upgrade count, for instance, makes 1.5^0 - 1 = 0 the divisor.
TEST(CalculatorTest, LinearizingRefusesInputsThatDivideByZero) {
    struct Case {
        int u2, u3, m, c1, c2, c3;
        const char* field;
    };
    const Case cases[] = {
        {0, 4, 6, 30, 8, 2, "/upgradeRequiredToReachTierTwo"},
        {3, 0, 6, 30, 8, 2, "/upgradeRequiredToReachTierThree"},
        {3, 4, 0, 30, 8, 2, "/maxUpgradeRecommendedAfterTierThree"},
        {3, 4, 6, 0, 8, 2, "/tierOneObstacleCount"},
        {3, 4, 6, 30, 0, 2, "/tierTwoObstacleCount"},
        {3, 4, 6, 30, 8, 0, "/tierThreeObstacleCount"},
    };
    for (const auto& c : cases) {
        GameConfig config = Tuner(c.u2, c.u3, c.m, c.c1, c.c2, c.c3);
        // The error takes its file name from this field, as the config was built in code and not
        // loaded.
        config.sourceFile = "game.json";
        try {
            config.LinearizeUpgradePriceCurve();
            ADD_FAILURE() << "no error for " << c.field;
        } catch (const ConfigError& error) {
            EXPECT_EQ(error.Pointer(), c.field);
            EXPECT_EQ(error.File(), "game.json");
        }
    }
}

TEST(CalculatorTest, SaveKeepsTheListSortedByLevel) {
    GameConfig config = SmallEconomy(0);
    // Follows the order of use: pick the level, load its record, edit, then save. Loading after
    // the edit could overwrite the new count with the stored one.
    auto store = [&](int level, int count) {
        config.levelToConfig = level;
        config.GetLevelDetailed();
        config.tierOneObstacleCount = count;
        config.Save();
    };
    store(5, 1);
    store(2, 2);
    store(9, 3);
    store(5, 4);  // replaces
    ASSERT_EQ(config.LevelConfigList.size(), 3u);
    EXPECT_EQ(config.LevelConfigList[0].level, 2);
    EXPECT_EQ(config.LevelConfigList[1].level, 5);
    EXPECT_EQ(config.LevelConfigList[1].tierOneObstacleCount, 4);
    EXPECT_EQ(config.LevelConfigList[2].level, 9);
    EXPECT_FALSE(config.unSavedChange);
    // A new record carries the prices of its level.
    EXPECT_DOUBLE_EQ(config.LevelConfigList[0].TierThreeObstaclePrice(), 25.0 * 50.0);
}

TEST(CalculatorTest, LoadingALevelTakesItsRecordAndShowsValidity) {
    GameConfig config = SmallEconomy(3);
    config.levelToConfig = 2;
    config.GetLevelDetailed();
    EXPECT_EQ(config.levelToConfigLabel, 2);
    EXPECT_EQ(config.tierOneObstacleCount, 12);
    // The tuner and the record share one curve object, so a change made through the tuner's
    // pointer shows in the record at once, before any Save.
    EXPECT_EQ(config.upgradePriceCurve.get(), config.LevelConfigList[1].upgradePriceCurve.get());
    EXPECT_DOUBLE_EQ(config.upgradePriceCurveRescaleFactor, 20.0);
    EXPECT_EQ(config.GetColorForLevelToConfigInput(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(config.CheckUnsaveChange(), glm::vec4(1, 0, 0, 1));

    // An invalid level leaves the loaded record and its label alone; only the input's colour turns
    // from green to red.
    config.levelToConfig = 0;
    config.GetLevelDetailed();  // does nothing
    EXPECT_EQ(config.levelToConfigLabel, 2);
    EXPECT_FALSE(config.ValidateLevelToConfigInput());
    EXPECT_EQ(config.GetColorForLevelToConfigInput(), glm::vec4(1, 0, 0, 1));
}

}  // namespace
}  // namespace sinkhole
