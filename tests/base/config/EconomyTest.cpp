// EconomyTest.cpp: prop prices, the level cycling, finite prices at any level, and hole statistics.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/config/ConfigError.h"
#include "base/config/ConfigFixture.h"

namespace sinkhole {
namespace {

using testing::SmallEconomy;

TEST(ObstaclePriceTest, FollowsTheCurveAndGrowsTwentyFiveTimesPerLevel) {
    const GameConfig config = SmallEconomy(1);
    struct Case {
        int level;
        int tier;
        double price;
    };
    const Case cases[] = {
        {1, 0, 2.0},          {1, 1, 10.0},        {1, 2, 50.0},
        {3, 1, 625.0 * 10.0}, {2, 2, 25.0 * 50.0}, {10, 0, std::pow(25.0, 9) * 2.0},
        {1, 3, 0.0},          {4, -1, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(config.GetObstaclePrice(c.level, c.tier), c.price) << c.level << "/" << c.tier;
    }
    EXPECT_EQ(config.GetObstaclePrice(1, ItemTier::TIER1), config.obstacleSellingPriceCurve.Evaluate(1.0f));
}

TEST(ObstaclePriceTest, StaysFiniteAtEveryLevelAndUnchangedBelowTheCap) {
    const GameConfig config = SmallEconomy(1);
    ASSERT_EQ(config.GrowthExponentCap(), 200);
    // Unchanged where the plain formula is finite and below the cap.
    for (int level : {1, 50, 150, 201}) {
        EXPECT_EQ(config.GetObstaclePrice(level, ItemTier::TIER3), std::pow(25.0, level - 1) * 50.0) << level;
    }
    // The plain formula overflows from about level 222; the capped price holds at level 201's.
    EXPECT_TRUE(std::isinf(std::pow(25.0, 221) * 50.0));
    const double ceiling = config.GetObstaclePrice(201, ItemTier::TIER3);
    for (int level : {202, 222, 223, 1000, 1000000}) {
        const double price = config.GetObstaclePrice(level, ItemTier::TIER3);
        EXPECT_TRUE(std::isfinite(price)) << level;
        EXPECT_EQ(price, ceiling) << level;
        // A whole layout of the largest props, many times over, is still finite money.
        EXPECT_TRUE(std::isfinite(price * 1000.0 * 1e6)) << level;
    }
}

TEST(LevelCyclingTest, ReusesTheListAndScalesRByQPerCycle) {
    const GameConfig config = SmallEconomy(20);
    const double q = 25.0;  // 50 / 2 in single precision is exact
    struct Case {
        int level;
        int record;
        double rescale;
    };
    const Case cases[] = {
        {1, 0, 10.0},
        {20, 19, 200.0},
        {21, 0, 10.0 * std::pow(q, 20)},
        {22, 1, 20.0 * std::pow(q, 20)},
        {40, 19, 200.0 * std::pow(q, 20)},
        {41, 0, 10.0 * std::pow(q, 40)},
    };
    for (const auto& c : cases) {
        const LevelConfigurationDetailed record = config.GetLevelConfigurationDetailedByLevel(c.level);
        const LevelConfigurationDetailed& designed =
            config.LevelConfigList[static_cast<std::size_t>(c.record)];
        EXPECT_EQ(record.level, designed.level) << c.level;
        EXPECT_DOUBLE_EQ(record.upgradePriceCurveRescaleFactor, c.rescale) << c.level;
        // Nothing else changes, and the curve is the designed one (shared, not copied).
        EXPECT_EQ(record.tierOneObstacleCount, designed.tierOneObstacleCount);
        EXPECT_EQ(record.totalIncome, designed.totalIncome);
        EXPECT_EQ(record.upgradePriceCurve.get(), designed.upgradePriceCurve.get());
    }
    // Each call is a fresh copy: changing it leaves the list alone.
    LevelConfigurationDetailed copy = config.GetLevelConfigurationDetailedByLevel(21);
    copy.upgradePriceCurveRescaleFactor = -1.0;
    EXPECT_EQ(config.LevelConfigList[0].upgradePriceCurveRescaleFactor, 10.0);
}

TEST(LevelCyclingTest, UpgradePricesStayFiniteFarBeyondTheCapAndInStepWithPrices) {
    const GameConfig config = SmallEconomy(10);
    for (int level : {230, 5000, 2000000000}) {
        const LevelConfigurationDetailed record = config.GetLevelConfigurationDetailedByLevel(level);
        EXPECT_TRUE(std::isfinite(record.GetUpgradePriceByLevel(20))) << level;
        EXPECT_GT(record.upgradePriceCurveRescaleFactor, 0.0) << level;
    }
    // Past the cap, prices and upgrade costs keep the ratio they had at the cap.
    const double atCap = config.GetLevelConfigurationDetailedByLevel(201).upgradePriceCurveRescaleFactor /
                         config.GetObstaclePrice(201, ItemTier::TIER1);
    const double beyond = config.GetLevelConfigurationDetailedByLevel(401).upgradePriceCurveRescaleFactor /
                          config.GetObstaclePrice(401, ItemTier::TIER1);
    EXPECT_DOUBLE_EQ(atCap, beyond);
}

TEST(LevelCyclingTest, ExtremeLevelNumbersGiveFiniteValues) {
    const GameConfig config = SmallEconomy(10);
    for (int level : {std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()}) {
        EXPECT_TRUE(std::isfinite(config.GetObstaclePrice(level, ItemTier::TIER3))) << level;
        const LevelConfigurationDetailed record = config.GetLevelConfigurationDetailedByLevel(level);
        EXPECT_TRUE(std::isfinite(record.upgradePriceCurveRescaleFactor)) << level;
    }
    EXPECT_EQ(config.GetLevelConfigurationDetailedByLevel(0).level, 10);  // the record before the first
}

TEST(LevelCyclingTest, AnEmptyListIsAClearError) {
    const GameConfig config = SmallEconomy(0);
    EXPECT_THROW(config.GetLevelConfigurationDetailedByLevel(1), ConfigError);
}

TEST(LevelRecordTest, UpgradePriceIsRTimesTheCurve) {
    const GameConfig config = SmallEconomy(3);
    const LevelConfigurationDetailed& record = config.LevelConfigList[2];
    EXPECT_DOUBLE_EQ(record.GetUpgradePriceByLevel(1), 30.0);
    EXPECT_DOUBLE_EQ(record.GetUpgradePriceByLevel(5), 150.0);
    EXPECT_DOUBLE_EQ(record.GetUpgradePriceByLevel(40), 600.0);  // held past the last key
}

TEST(HoleStatisticsTest, CurvesByUpgradeLevelAndTierScale) {
    GameConfig config;
    config.playerSpeedCurve = tween::Curve::Linear(0.0f, 2.0f, 10.0f, 4.0f);
    config.playerScaleCurve = tween::Curve::Constant(1.5f);
    config.playerCapacityCurve = tween::Curve::Linear(0.0f, 10.0f, 10.0f, 30.0f);
    config.tierTwoObstacleScaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(config.GetPlayerSpeedByLevel(5), 3.0f);
    EXPECT_FLOAT_EQ(config.GetPlayerScaleByLevel(9), 1.5f);
    EXPECT_FLOAT_EQ(config.GetPlayerCapacityByLevel(20), 30.0f);
    EXPECT_EQ(config.GetObstacleScale(1), glm::vec3(2.0f));
    EXPECT_EQ(config.GetObstacleScale(0), glm::vec3(0.0f));  // the default factor of 0
    EXPECT_EQ(config.GetObstacleScale(7), glm::vec3(1.0f));
}

}  // namespace
}  // namespace sinkhole
