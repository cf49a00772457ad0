// PropFactoryTest.cpp: a prop template carries its body, its look and its gameplay data from its description.
#include <gtest/gtest.h>

#include "gameplay/ObstacleBehavior.h"
#include "level/map/MapFixture.h"
#include "level/map/PropFactory.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/scene/MeshRenderer.h"

namespace sinkhole {
namespace {

TEST(PropFactory, EveryListedPropBecomesATemplateWithItsIndexTierBodyAndParts) {
    testing::MapWorld w;
    const ObstacleConfig& obstacles = testing::ShippedConfig().Obstacle;
    struct Case {
        std::string templateName;
        std::string file;
        int index;
    };
    std::vector<Case> cases;
    for (std::size_t i = 0; i < obstacles.obstacleTemplates.size(); ++i)
        cases.push_back(
            {obstacles.obstacleTemplates[i], obstacles.obstacleTemplates[i], static_cast<int>(i)});
    for (std::size_t i = 0; i < obstacles.halloweenObstacleTemplates.size(); ++i)
        cases.push_back({PropFactory::kHalloweenPrefix + obstacles.halloweenObstacleTemplates[i],
                         obstacles.halloweenObstacleTemplates[i], static_cast<int>(i)});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        const PropDescription description = PropDescription::Load(testing::DataDir() / "props", c.file);
        const auto source = w.world.Templates().Find(c.templateName);
        ASSERT_NE(source, nullptr);
        GameObject& prop = w.world.Instantiate(*source);
        EXPECT_EQ(prop.Tag(), "Obstacles");
        auto* behaviour = prop.GetComponent<ObstacleBehavior>();
        ASSERT_NE(behaviour, nullptr);
        EXPECT_EQ(behaviour->itemIndex, c.index);
        EXPECT_EQ(behaviour->itemTier, description.tier);
        ASSERT_NE(prop.GetComponent<Rigidbody>(), nullptr);
        EXPECT_FLOAT_EQ(prop.GetComponent<Rigidbody>()->Mass(), description.mass);
        ASSERT_NE(prop.GetComponent<Collider>(), nullptr);
        EXPECT_EQ(prop.GetComponent<Collider>()->GetShape().kind, physics::Shape::Kind::Compound);
        // One renderer per part, and the contact shadow under them, last.
        EXPECT_EQ(prop.GetComponentsInChildren<scene::MeshRenderer>().size(), description.parts.size() + 1);
        EXPECT_EQ(prop.GetTransform().ChildCount(), static_cast<int>(description.parts.size()) + 1);
        Transform* shadow = prop.GetTransform().Find(PropFactory::kContactShadowName);
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->SiblingIndex(), static_cast<int>(description.parts.size()));
        EXPECT_EQ(shadow->Object().GetComponent<scene::MeshRenderer>()->MaterialName(), "contact shadow");
        glm::vec3 lo, hi;
        description.ColliderBounds(lo, hi);
        EXPECT_GT(shadow->LocalScale().x, hi.x - lo.x);
        EXPECT_GT(shadow->LocalScale().z, hi.z - lo.z);
        w.world.Destroy(prop);
    }
}

TEST(PropFactory, PartsKeepTheirPlaceTurnAndColour) {
    PropDescription prop;
    prop.name = "sign";
    prop.tier = ItemTier::TIER2;
    PropShape post;
    post.kind = PropShape::Kind::Cylinder;
    post.radius = 0.1f;
    post.height = 2.0f;
    post.position = {0, 1, 0};
    post.rotation = {0, 0, 90};
    post.color = {1, 1, 1, 1};
    prop.parts = {post};
    prop.collider = {post};
    const Json json = PropFactory::TemplateJson(prop, 4);
    EXPECT_EQ(json["name"], "sign");
    EXPECT_EQ(json["components"][2]["itemTier"], "TIER2");
    EXPECT_EQ(json["components"][2]["itemIndex"], 4);
    const Json& part = json["children"][0];
    EXPECT_EQ(part["position"], Json::array({0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(part["rotation"], Json::array({0.0f, 0.0f, 90.0f}));
    EXPECT_EQ(part["components"][0]["mesh"]["kind"], "cylinder");
    EXPECT_EQ(part["components"][0]["mesh"]["height"], 2.0f);
    const Json& collider = json["components"][0]["shape"]["parts"][0];
    EXPECT_EQ(collider["rotation"], Json::array({0.0f, 0.0f, 90.0f}));
    EXPECT_EQ(collider["radius"], 0.1f);
}

}  // namespace
}  // namespace sinkhole
