// ConfigLoadTest.cpp: the shipped configuration loads; each broken file gives one message naming it and the
// field.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/config/ConfigError.h"
#include "base/config/ConfigFixture.h"
#include "base/config/ConfigManager.h"

namespace sinkhole {
namespace {

using nlohmann::json;
using testing::DataCopy;

// Loads the whole data folder through ConfigManager and checks both sides of validation. The
// shipped files must load and give an economy that stays finite far beyond the designed levels;
// damaged copies must stop the load with a ConfigError. That error carries the JSON pointer and
// the problem, and its text names the file. A default-built GameConfig is checked as well, without
// any file.
TEST(ConfigLoadTest, ShippedConfigurationLoadsAndValidates) {
    const ConfigManager config = ConfigManager::Load(testing::ShippedDataDir());
    EXPECT_EQ(config.Game.LevelConfigList.size(), 10u);
    EXPECT_FALSE(config.HalloweenGame.LevelConfigList.empty());
    EXPECT_EQ(static_cast<int>(config.Player.skinDetail.size()), PlayerConfig::kSkinCount);
    EXPECT_GE(config.Obstacle.obstacleTemplates.size(), 18u);
    // The two lists must have the same length.
    EXPECT_EQ(config.Map.mapTemplates.size(), config.Map.mapObstacleTemplates.size());
    EXPECT_FLOAT_EQ(config.Game.levelProgressPercentageRequired, 0.9f);
    ASSERT_EQ(config.Buff.buffTemplates.size(), 4u);
    EXPECT_EQ(*config.Buff.GetBuffTemplate(BuffConfig::BuffType::SPECIALBUFF), "buff_special");
    // A type without a template gives a null pointer, so callers must check before they
    // dereference as the line above does.
    EXPECT_EQ(config.Buff.GetBuffTemplate(static_cast<BuffConfig::BuffType>(4)), nullptr);
    EXPECT_FALSE(config.Buff.buffSpawningLevel.empty());
    // Every designed level is priced for its own level and worth what its counts say.
    for (const LevelConfigurationDetailed& record : config.Game.LevelConfigList) {
        // Prices are asked for the record's own level, so a total computed with another level's
        // prices would fail here.
        const double income =
            config.Game.GetObstaclePrice(record.level, ItemTier::TIER1) * record.tierOneObstacleCount +
            config.Game.GetObstaclePrice(record.level, ItemTier::TIER2) * record.tierTwoObstacleCount +
            config.Game.GetObstaclePrice(record.level, ItemTier::TIER3) * record.tierThreeObstacleCount;
        // The tolerance grows with the income, because a fixed one would be too strict for the
        // large sums of later levels: an income of 1,000,000 may be off by 0.001.
        EXPECT_NEAR(record.totalIncome, income, income * 1e-9) << record.level;
    }
}

TEST(ConfigLoadTest, ShippedEconomyStaysFiniteAtEveryReachableLevel) {
    const ConfigManager config = ConfigManager::Load(testing::ShippedDataDir());
    // A braced list needs one element type, so both economies are cast to the same pointer type.
    for (const GameConfig* economy : {static_cast<const GameConfig*>(&config.Game),
                                      static_cast<const GameConfig*>(&config.HalloweenGame)}) {
        // Game has only ten designed records, so nearly all of these levels test what the lookup
        // returns outside the list.
        for (int level = 1; level <= 600; ++level) {
            const LevelConfigurationDetailed record = economy->GetLevelConfigurationDetailedByLevel(level);
            for (int tier = 0; tier < 3; ++tier) {
                const double price = economy->GetObstaclePrice(level, tier);
                ASSERT_TRUE(std::isfinite(price) && price > 0.0) << level;
                // A finite price can still overflow once it is multiplied by the number of
                // obstacles, so the product is checked too.
                ASSERT_TRUE(std::isfinite(price * record.TotalObstacleCount())) << level;
            }
            // Steps of 7 give 15 samples and land exactly on both ends, 0 and 98. An upgrade may
            // cost nothing, whereas an obstacle's price must be above 0.
            for (int upgrade = 0; upgrade <= 98; upgrade += 7) {
                const double cost = record.GetUpgradePriceByLevel(upgrade);
                ASSERT_TRUE(std::isfinite(cost) && cost >= 0.0) << level << " upgrade " << upgrade;
            }
        }
    }
}

// These values apply before any file is read, so changing a default in GameConfig has to be
// matched here.
TEST(ConfigLoadTest, DefaultsAreThoseOfAFreshAsset) {
    const GameConfig config;
    EXPECT_EQ(config.interAdsInterval, 30);
    EXPECT_EQ(config.MaxOfflineRemindMinute, 720);
    EXPECT_EQ(config.levelToConfig, 1);
    EXPECT_EQ(config.cumulativeIncomeFromTierOne, 40.0);
    EXPECT_EQ(config.maxSingleUpgradeCountTierOne, 8);
    EXPECT_EQ(config.incomeLabel, "Income");
    EXPECT_FALSE(config.unSavedChange);
}

// One value to put into one file. `pointer` and `reported` differ where the fault belongs to a
// larger or smaller part than the one edited: a bad key value is reported at its whole curve, and
// a bad list may be reported at the entry that breaks the rule.
struct BrokenCase {
    const char* file;
    const char* pointer;  // where the test breaks the file
    json value;
    const char* reported;  // the pointer the message must name
    const char* words;  // part of the problem text
};

TEST(ConfigLoadTest, EachValidationErrorNamesTheFileAndTheField) {
    // The number 1e39 fits a double but not a float, whose limit is about 3.4e38, so it has to be
    // caught as not finite. The replacement for /levels/3 keeps a proper level number and curve,
    // which leaves the zero counts as its only fault. In [0.5, 0.3] the second entry is the one
    // reported, as it isn't above the first. The required progress is tried at 0, 0.96 and -1,
    // outside both ends of its range.
    const BrokenCase cases[] = {
        {"game_levels.json", "/levels", json::array(), "/levels", "empty"},
        {"halloween_levels.json", "/levels", json::array(), "/levels", "empty"},
        {"game_levels.json", "/levels/3",
         json{{"level", 4},
              {"tierOneObstacleCount", 0},
              {"tierTwoObstacleCount", 0},
              {"tierThreeObstacleCount", 0},
              {"upgradePriceCurveRescaleFactor", 1},
              {"upgradePriceCurve", json::array({{{"time", 1}, {"value", 1}}})}},
         "/levels/3", "all zero"},
        {"game_levels.json", "/levels/2/level", 1, "/levels/2/level", "increasing order"},
        {"game_levels.json", "/levels/0/tierTwoObstacleCount", -4, "/levels/0/tierTwoObstacleCount",
         "negative"},
        {"game_levels.json", "/levels/0/upgradePriceCurve", json::array(), "/levels/0/upgradePriceCurve",
         "key"},
        {"game.json", "/levelProgressPercentageRequired", 0, "/levelProgressPercentageRequired", "0.95"},
        {"game.json", "/levelProgressPercentageRequired", 0.96, "/levelProgressPercentageRequired", "0.95"},
        {"halloween_game.json", "/levelProgressPercentageRequired", -1, "/levelProgressPercentageRequired",
         "0.95"},
        {"game.json", "/tierOneObstacleScaleFactor", 1e39, "/tierOneObstacleScaleFactor", "finite"},
        {"game.json", "/playerScaleCurve/0/value", 1e39, "/playerScaleCurve", "finite"},
        {"game.json", "/playerSpeedCurve", json::array(), "/playerSpeedCurve", "key"},
        {"game.json", "/obstacleSellingPriceCurve/0/value", 0, "/obstacleSellingPriceCurve", "above 0"},
        {"game.json", "/interAdsInterval", 1.5, "/interAdsInterval", "whole number"},
        {"game.json", "/upgradeRequiredToReachTierTwo", -1, "/upgradeRequiredToReachTierTwo", "negative"},
        {"map.json", "/bonusMapTemplates", json::array(), "/bonusMapTemplates", "empty"},
        {"map.json", "/mapMaterials/1/color", "green", "/mapMaterials/1/color", "colour"},
        {"map.json", "/mapTemplates/2", 7, "/mapTemplates/2", "string"},
        {"obstacle.json", "/obstacleTemplates/3", "flying_saucer", "/obstacleTemplates/3",
         "flying_saucer.json"},
        {"obstacle.json", "/halloweenObstacleTemplates", json::array(), "/halloweenObstacleTemplates",
         "empty"},
        {"player.json", "/skinDetail", json::array({json::object()}), "/skinDetail", "27"},
        {"player.json", "/skinDetail/4/increaseIncome", "lots", "/skinDetail/4/increaseIncome", "number"},
        {"buff.json", "/buffTemplates", json::array({"buff_speed", "buff_scale", "buff_capacity"}),
         "/buffTemplates", "four buff types"},
        {"buff.json", "/buffTemplates/2", "", "/buffTemplates/2", "empty"},
        {"buff.json", "/buffSpawningLevel", json::array({0.5, 0.3}), "/buffSpawningLevel/1", "above"},
        {"buff.json", "/buffSpawningLevel/0", "soon", "/buffSpawningLevel/0", "number"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, because the cases break different files and an earlier fault
        // would otherwise be reported in place of the new one. The folder's name depends only on
        // the test, so the old copy must be gone before the next is made, which the loop's scope
        // ensures.
        DataCopy data;
        data.Patch(c.file, c.pointer, c.value);
        try {
            ConfigManager::Load(data.Root());
            ADD_FAILURE() << c.file << " " << c.pointer << ": no error";
        } catch (const ConfigError& error) {
            const std::string message = error.what();
            // The "config/" in front matters: "game.json" alone would also be found in
            // "halloween_game.json".
            EXPECT_NE(message.find(std::string("config/") + c.file), std::string::npos) << message;
            EXPECT_EQ(error.Pointer(), c.reported) << message;
            EXPECT_NE(message.find(c.words), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << "one line: " << message;
        }
    }
}

TEST(ConfigLoadTest, UnreadableFilesAreNamed) {
    DataCopy data;
    // The text ends inside the list, so no field can be named and the pointer is "/", the whole
    // file.
    data.WriteText("map.json", "{ \"mapTemplates\": [ ");
    try {
        ConfigManager::Load(data.Root());
        FAIL();
    } catch (const ConfigError& error) {
        EXPECT_NE(std::string(error.what()).find("map.json: /: is not valid JSON"), std::string::npos)
            << error.what();
    }
    // The syntax is valid but the number is too large for a double. The JSON library reports that
    // with another exception type than a syntax error, and it must still arrive as a ConfigError.
    data.WriteText("map.json", "{ \"a\": 1e400 }");
    EXPECT_THROW(ConfigManager::Load(data.Root()), ConfigError);
    // Two files are now unusable, and the problem expected below is the one in map.json, whose
    // root is a list. The result therefore depends on map.json being reported ahead of the absent
    // ui.json.
    std::filesystem::remove(data.Config("ui.json"));
    data.WriteText("map.json", "[]");
    try {
        ConfigManager::Load(data.Root());
        FAIL();
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.Problem(), "must be a JSON object");
    }
}

}  // namespace
}  // namespace sinkhole
