// LookupTest.cpp: map, layout, material and prop template lookups by level and index.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "base/config/ConfigError.h"
#include "base/config/MapConfig.h"
#include "base/config/ObstacleConfig.h"
#include "platform/time/Random.h"

namespace sinkhole {
namespace {

// Checks how level numbers and indexes select templates and materials. Maps() builds lists of
// different lengths, so a lookup that wrapped by the wrong list's length would return a visibly
// wrong name. Level lookups count from one and wrap in both directions, while prop lookups count
// from zero and reject an index outside the list. An empty list raises ConfigError in both the
// level lookup and the random draw tested here.
MapConfig Maps() {
    MapConfig maps;
    maps.mapTemplates = {"m1", "m2", "m3"};
    maps.halloweenMapTemplates = {"h1", "h2"};
    maps.bonusMapTemplates = {"b1", "b2"};
    maps.mapObstacleTemplates = {"l1", "l2", "l3", "l4"};
    maps.halloweenMapObstacleTemplates = {"hl1"};
    maps.mapMaterials = {{"grass", glm::vec4(0, 1, 0, 1)}, {"sand", glm::vec4(1, 1, 0, 1)}};
    return maps;
}

TEST(MapConfigTest, LevelsWrapOntoEachList) {
    const MapConfig maps = Maps();
    struct Case {
        int level;
        const char* map;
        const char* layout;
        const char* halloween;
    };
    // Level 4 is offset 3: 3 % 3 = 0 gives m1, 3 % 4 = 3 gives l4, and 3 % 2 = 1 gives h2. Level
    // 13 is offset 12, which all the lengths divide, so every list is back at its first entry.
    const Case cases[] = {
        {1, "m1", "l1", "h1"}, {3, "m3", "l3", "h1"},  {4, "m1", "l4", "h2"},
        {5, "m2", "l1", "h1"}, {13, "m1", "l1", "h1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(maps.GetMapTemplateForLevel(c.level), c.map) << c.level;
        EXPECT_EQ(maps.GetMapObstacleTemplateForLevel(c.level), c.layout) << c.level;
        EXPECT_EQ(maps.GetHalloweenMapTemplateForLevel(c.level), c.halloween) << c.level;
        EXPECT_EQ(maps.GetHalloweenMapObstacleTemplateForLevel(c.level), "hl1");
    }
}

TEST(MapConfigTest, LevelsBelowOneStillLandInTheLists) {
    const MapConfig maps = Maps();
    EXPECT_EQ(maps.GetMapTemplateForLevel(0), "m3");
    // Offset -3 wraps to 1 in a list of four, hence l2; C++'s % alone would leave -3, an index
    // outside the list.
    EXPECT_EQ(maps.GetMapObstacleTemplateForLevel(-2), "l2");
    // Offset -1 belongs to the group before the first, so division has to round down to -1 and
    // wrap to b2. Truncating to 0 would give b1.
    EXPECT_EQ(maps.GetBonusMapTemplateForLevel(0), "b2");
    // Subtracting one from the smallest int overflows in int arithmetic, so the lookups have to
    // cope with both ends of the range.
    for (int level : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_NO_THROW(maps.GetMapTemplateForLevel(level));
        EXPECT_NO_THROW(maps.GetBonusMapTemplateForLevel(level));
    }
}

TEST(MapConfigTest, BonusMapsGoInGroupsOfThreeLevels) {
    const MapConfig maps = Maps();
    // The group is (level - 1) / 3, wrapped over two maps: level 7 gives 2 and returns to b1,
    // level 10 gives 3 and so b2.
    const char* expected[] = {"b1", "b1", "b1", "b2", "b2", "b2", "b1", "b1", "b1", "b2"};
    for (int level = 1; level <= 10; ++level) {
        EXPECT_EQ(maps.GetBonusMapTemplateForLevel(level), expected[level - 1]) << level;
    }
}

TEST(MapConfigTest, EmptyListsAreClearErrorsNotReadsOutsideThem) {
    MapConfig maps;
    maps.sourceFile = "map.json";
    try {
        maps.GetBonusMapTemplateForLevel(1);
        FAIL();
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.Pointer(), "/bonusMapTemplates");
    }
    Random random(1);
    EXPECT_THROW(maps.GetRandomMapMaterial(random), ConfigError);
}

TEST(MapConfigTest, RandomMaterialDrawsEveryEntry) {
    const MapConfig maps = Maps();
    // The fixed seed makes the draws repeatable, so this test cannot pass on one run and fail on
    // the next.
    Random random(11);
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) seen.insert(maps.GetRandomMapMaterial(random).name);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(ObstacleConfigTest, IndexesWithoutWrapping) {
    ObstacleConfig props;
    props.obstacleTemplates = {"cone", "crate"};
    props.halloweenObstacleTemplates = {"pumpkin"};
    EXPECT_EQ(props.GetObstacleByIndex(1), "crate");
    EXPECT_EQ(props.GetHalloweenObstacleByIndex(0), "pumpkin");
    EXPECT_EQ(props.IndexOfObstacle("crate"), 1);
    // The -1 for an unknown name is not a usable index: GetObstacleByIndex(-1) throws below.
    EXPECT_EQ(props.IndexOfObstacle("bus"), -1);
    EXPECT_THROW(props.GetObstacleByIndex(2), ConfigError);
    EXPECT_THROW(props.GetObstacleByIndex(-1), ConfigError);
    EXPECT_THROW(props.GetHalloweenObstacleByIndex(1), ConfigError);
}

}  // namespace
}  // namespace sinkhole
