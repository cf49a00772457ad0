// GameplayComponentsTest.cpp: the gameplay components bind from templates, and refuse what they cannot read.
#include <gtest/gtest.h>

#include "gameplay/EndgameObstacleGroup.h"
#include "gameplay/GameplayComponents.h"
#include "gameplay/MapController.h"
#include "gameplay/MoneyStack.h"
#include "gameplay/ObstacleBehavior.h"
#include "gameplay/SellingSiteBehavior.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "platform/scene/SceneComponents.h"

namespace sinkhole {
namespace {

// Builds small templates from inline JSON and checks the components that come out, so each test
// covers the whole way from text to bound fields. The constructor fills the world's registry
// first, because the "type" names in the JSON can only be matched to components already registered
// there. GoogleTest makes a new fixture for each test, so no templates or objects carry over from
// one test to the next.
class GameplayComponentsTest : public ::testing::Test {
protected:
    GameplayComponentsTest() {
        scene::RegisterSceneComponents(world.Registry());
        RegisterGameplayComponents(world.Registry());
    }
    // Loads and instantiates in one go, so a refusal at either step reaches the caller as an
    // exception. The "test.json" given here is the file name that a TemplateError reports back.
    GameObject& Make(const char* text) {
        return world.Instantiate(*world.Templates().Load(Json::parse(text), "test.json"));
    }
    World world;
};

TEST_F(GameplayComponentsTest, MapControllerFindsItsPointsPadsAndGround) {
    // References are object names or paths written from the template's root: the selling site sits
    // on "Sell" itself, yet its target is still "Sell/Drop". One object may serve two fields, as
    // "Start" does.
    GameObject& map = Make(R"({"name": "Map",
      "components": [{"type": "MapController", "obstacleHolderTransform": "Holder", "startPoint": "Start",
                      "endPoint": "End", "levelTransitionStartPoint": "Start", "levelTransitionEndPoint": "Exit",
                      "sellingPad": "Sell", "upgradePad": "Up", "groundCollider": "Ground",
                      "gradient": ["#ff0000", [0, 1, 0]], "bridgePiece": "bridge_piece"}],
      "children": [{"name": "Holder"}, {"name": "Start"}, {"name": "End", "position": [0, 0, 60]},
                   {"name": "Exit", "position": [0, 0, 54]}, {"name": "Up"}, {"name": "Ground"},
                   {"name": "Platform", "components": [{"type": "GroundPatch"}]},
                   {"name": "Sell", "components": [{"type": "SellingSiteBehavior", "obstacleToTarget": "Sell/Drop"}],
                    "children": [{"name": "Drop"}, {"name": "A", "components": [{"type": "MoneyStack"}]},
                                 {"name": "B", "components": [{"type": "MoneyStack"}]}]}]})");
    const auto* controller = map.GetComponent<MapController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->endPoint->Position(), glm::vec3(0, 0, 60));
    EXPECT_EQ(controller->levelTransitionEndPoint->Object().Name(), "Exit");
    EXPECT_EQ(controller->groundCollider->Name(), "Ground");
    ASSERT_EQ(controller->gradient.size(), 2u);
    // The second colour lists three numbers, so alpha is filled in as 1.
    EXPECT_EQ(controller->gradient[1], glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(controller->bridgePiece.name, "bridge_piece");
    ASSERT_NE(controller->sellingSite, nullptr) << "found on the selling pad";
    // The JSON never lists the stacks. They come from the pad's children: A and B count, Drop
    // carries no MoneyStack and does not.
    EXPECT_EQ(controller->sellingSite->moneyStacks.size(), 2u);
    EXPECT_EQ(controller->sellingSite->obstacleToTarget->Object().Name(), "Drop");
    // No field names the platform either; it is the child that carries a GroundPatch.
    ASSERT_NE(controller->platformMesh, nullptr);
    EXPECT_EQ(controller->platformMesh->Name(), "Platform");
}

TEST_F(GameplayComponentsTest, PropAndGroupFieldsBind) {
    GameObject& prop = Make(R"({"name": "Crate", "components": [
        {"type": "ObstacleBehavior", "itemTier": "TIER3", "itemIndex": 7, "color": [0.5, 0.25, 0, 1]},
        {"type": "EndgameObstacleGroup", "isBonusLevel": true}],
        "children": [{"name": "A", "components": [{"type": "EndgameObstacleBehavior"}]},
                     {"name": "B", "components": [{"type": "EndgameObstacleBehavior"}]},
                     {"name": "C", "components": [{"type": "EndgameObstacleBehavior"}]},
                     {"name": "Beacon", "components": [{"type": "EndgameBeacon"}]},
                     {"name": "D", "components": [{"type": "EndgameObstacleBehavior"}]}]})");
    const auto* obstacle = prop.GetComponent<ObstacleBehavior>();
    EXPECT_EQ(obstacle->itemTier, ItemTier::TIER3);
    EXPECT_EQ(obstacle->itemIndex, 7);
    EXPECT_EQ(obstacle->color, glm::vec4(0.5f, 0.25f, 0, 1));
    // The template gives no price, and an unpriced prop reads as zero.
    EXPECT_EQ(obstacle->Price(), 0.0);
    // The beacon stands between C and D, so a count that stopped at the first other child would
    // give 3.
    EXPECT_EQ(prop.GetComponent<EndgameObstacleGroup>()->obstacleCount, 4)
        << "one per end-of-level prop among its children (not its beacon)";
    EXPECT_TRUE(prop.GetComponent<EndgameObstacleGroup>()->isBonusLevel);
}

TEST_F(GameplayComponentsTest, WrongFieldsAreRefusedWithTheirPlace) {
    // In order: a tier name that does not exist, a prop with no fields at all, a reference to an
    // object the template lacks, and a colour that is neither hex nor numbers.
    const char* bad[] = {
        R"({"name": "P", "components": [{"type": "ObstacleBehavior", "itemTier": "TIER4"}]})",
        R"({"name": "P", "components": [{"type": "ObstacleBehavior"}]})",
        R"({"name": "M", "components": [{"type": "MapController", "startPoint": "Nowhere"}]})",
        R"({"name": "M", "components": [{"type": "MapController", "gradient": ["red"]}]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // A flag with a catch, not EXPECT_THROW, lets the test also read the file name from the
        // error. Only TemplateError counts as a refusal; another exception type would escape and
        // fail the test.
        bool refused = false;
        try {
            Make(text);
        } catch (const TemplateError& e) {
            refused = true;
            EXPECT_EQ(e.File(), "test.json");
        }
        EXPECT_TRUE(refused);
    }
}

}  // namespace
}  // namespace sinkhole
