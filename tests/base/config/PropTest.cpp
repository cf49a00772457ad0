// PropTest.cpp: every shipped prop reads, its collider matches its look, and its tier matches the hole's
// growth.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "base/config/ConfigError.h"
#include "base/config/ConfigFixture.h"
#include "base/config/ConfigManager.h"
#include "base/config/JsonFields.h"
#include "base/config/PropDescription.h"
#include "platform/physics/PhysicsComponents.h"

namespace sinkhole {
namespace {

// Checks the prop description files against the game settings and the physics code that depend on
// them. The shipped props are loaded by the names in the obstacle config, then their collider
// width is compared with the hole's scale at each tier and their collider bounds with their
// visible parts. A second pass gives the same collider JSON to the physics reader and expects
// matching parts. The remaining tests use small hand-made props to fix how the footprint is
// measured and which field an error names.
std::filesystem::path PropFolder() {
    return testing::ShippedDataDir() / ConfigManager::kPropFolder;
}

TEST(PropTest, ShippedPropsMatchTheirLookAndTier) {
    const ConfigManager config = ConfigManager::Load(testing::ShippedDataDir());
    const GameConfig& game = config.Game;
    const int u2 = game.upgradeRequiredToReachTierTwo;
    const int u3 = game.upgradeRequiredToReachTierThree;
    // The opening's diameter equals the hole's scale; a prop drops through when its collider's widest
    // span is under it, with a little room.
    const float margin = 0.1f;
    const float start = game.GetPlayerScaleByLevel(0);
    const float tierTwoScale = game.GetPlayerScaleByLevel(u2);
    // The tier-three requirement is counted from tier two, not from the start, so the two upgrade
    // counts are added.
    const float tierThreeScale = game.GetPlayerScaleByLevel(u2 + u3);

    std::map<ItemTier, int> perTier;
    for (const std::string& name : config.Obstacle.obstacleTemplates) {
        const PropDescription prop = PropDescription::Load(PropFolder(), name);
        ++perTier[prop.tier];
        const float span = prop.Footprint();
        switch (prop.tier) {
            case ItemTier::TIER1:
                // The margin applies to the upper limits only. With a starting scale of 2.0, a
                // tier-one prop could span at most 1.9, while a tier-two prop would have to exceed
                // 2.0; a span of 1.95 would fit neither tier.
                EXPECT_LE(span, start - margin) << name << " must fit before any upgrade";
                break;
            case ItemTier::TIER2:
                EXPECT_GT(span, start) << name << " must not fit before upgrading";
                EXPECT_LE(span, tierTwoScale - margin)
                    << name << " must fit after " << u2 << " scale upgrades";
                break;
            case ItemTier::TIER3:
                EXPECT_GT(span, tierTwoScale) << name << " must not fit at the tier-two size";
                EXPECT_LE(span, tierThreeScale - margin)
                    << name << " must fit after " << u2 + u3 << " upgrades";
                break;
        }
        glm::vec3 lookMin, lookMax, bodyMin, bodyMax;
        prop.PartBounds(lookMin, lookMax);
        prop.ColliderBounds(bodyMin, bodyMax);
        // Each face of the collider's box may differ from the visible one by up to 0.15, which
        // leaves room for simple collider shapes around detailed parts.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bodyMin[axis], lookMin[axis], 0.15f) << name << " axis " << axis;
            EXPECT_NEAR(bodyMax[axis], lookMax[axis], 0.15f) << name << " axis " << axis;
        }
        // Resting on the ground has a much tighter tolerance than the collider match, as a
        // floating or sunken prop would be easy to see.
        EXPECT_NEAR(lookMin.y, 0.0f, 0.01f) << name << " stands on the ground";
    }
    // Indexing the map creates a zero for a tier that no prop uses, so a missing tier fails here
    // as a count of 0.
    EXPECT_GE(perTier[ItemTier::TIER1], 6);
    EXPECT_GE(perTier[ItemTier::TIER2], 5);
    EXPECT_GE(perTier[ItemTier::TIER3], 4);
    // Halloween props only have to load; their tier and size are not compared with the hole.
    for (const std::string& name : config.Obstacle.halloweenObstacleTemplates) {
        EXPECT_NO_THROW(PropDescription::Load(PropFolder(), name)) << name;
    }
}

TEST(PropTest, CollidersAreCompoundShapesThePhysicsPieceReads) {
    const ConfigManager config = ConfigManager::Load(testing::ShippedDataDir());
    for (const std::string& name : config.Obstacle.obstacleTemplates) {
        std::ifstream in(PropFolder() / (name + ".json"));
        const nlohmann::json json = nlohmann::json::parse(in);
        physics::Shape shape;
        // The file holds a bare list of collider parts, so it is wrapped as a compound shape, the
        // form ReadShape takes.
        ASSERT_TRUE(ReadShape(nlohmann::json{{"kind", "compound"}, {"parts", json.at("collider")}}, shape))
            << name;
        const PropDescription prop = PropDescription::Load(PropFolder(), name);
        // Equal counts must be established first, because the loop indexes both lists with the
        // same i.
        ASSERT_EQ(shape.children.size(), prop.collider.size()) << name;
        for (std::size_t i = 0; i < prop.collider.size(); ++i) {
            EXPECT_EQ(shape.children[i].position, prop.collider[i].position) << name << " part " << i;
        }
    }
}

TEST(PropTest, FootprintIsTheWidestHorizontalSpan) {
    PropDescription prop;
    PropShape box;
    box.size = glm::vec3(3.0f, 1.0f, 4.0f);
    prop.collider = {box};
    // The span is the diagonal of the 3 by 4 base, 5, and the height of 1 plays no part.
    EXPECT_NEAR(prop.Footprint(), 5.0f, 1e-4f);
    PropShape standing;
    standing.kind = PropShape::Kind::Cylinder;
    standing.radius = 0.5f;
    standing.height = 10.0f;  // tall, but only 1 across
    prop.collider = {standing};
    EXPECT_NEAR(prop.Footprint(), 1.0f, 1e-4f);
    standing.rotation = glm::vec3(90.0f, 0.0f, 0.0f);  // lying down it is as long as it is tall
    prop.collider = {standing};
    // Rotation is in degrees. Turned 90 about x, the cylinder covers 10 by 1 on the ground, with a
    // diagonal of about 10.05.
    EXPECT_NEAR(prop.Footprint(), std::sqrt(100.0f + 1.0f), 0.05f);
}

TEST(PropTest, BrokenDescriptionsNameTheField) {
    struct Case {
        const char* text;
        const char* pointer;
    };
    // Some entries have more than one fault, so the table also fixes the order of checks: tier 4
    // and mass 0 are reported ahead of the empty parts list, and a bad part ahead of the absent
    // collider. A cone is accepted as a visible part but not as a collider.
    const Case cases[] = {
        {R"({"name": "x", "tier": 4, "parts": [], "collider": []})", "/tier"},
        {R"({"name": "x", "tier": 1, "parts": [], "collider": []})", "/parts"},
        {R"({"name": "x", "tier": 1, "parts": [{"kind": "box", "size": [1, 1, 1]}], "collider": []})",
         "/parts/0/color"},
        {R"({"name": "x", "tier": 1, "parts": [{"kind": "cone", "radius": 1, "height": 1, "color": "#ffffff"}],
             "collider": [{"kind": "cone", "radius": 1, "height": 1}]})",
         "/collider/0/kind"},
        {R"({"name": "x", "tier": 2, "parts": [{"kind": "sphere", "radius": -1, "color": "#ffffff"}]})",
         "/parts/0/radius"},
        {R"({"name": "x", "tier": 2, "mass": 0, "parts": []})", "/mass"},
    };
    for (const auto& c : cases) {
        const nlohmann::json json = nlohmann::json::parse(c.text);
        try {
            PropDescription::FromJson(JsonFields("x.json", json));
            // ADD_FAILURE records the missing error and lets the loop go on to the remaining
            // cases, where FAIL would leave the test.
            ADD_FAILURE() << c.text;
        } catch (const ConfigError& error) {
            EXPECT_EQ(error.Pointer(), c.pointer) << error.what();
        }
    }
}

}  // namespace
}  // namespace sinkhole
