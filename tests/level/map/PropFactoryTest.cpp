// PropFactoryTest.cpp: a prop template carries its body, its look and its gameplay data from its description.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/ObstacleBehavior.h"
#include "level/map/MapFixture.h"
#include "level/map/PropFactory.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/RenderSync.h"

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
        const Collider* collider = prop.GetComponent<Collider>();
        ASSERT_NE(collider, nullptr);
        // One unturned part is the body's own shape, centred where the part stands; more make a compound.
        const bool plain =
            description.collider.size() == 1 && description.collider[0].rotation == glm::vec3(0.0f);
        EXPECT_EQ(collider->GetShape().kind == physics::Shape::Kind::Compound, !plain);
        EXPECT_EQ(collider->Center(), plain ? description.collider[0].position : glm::vec3(0.0f));
        // The parts drawn by one renderer on the prop itself; the contact shadow under them its only child.
        const auto* drawn = prop.GetComponent<scene::MeshRenderer>();
        ASSERT_NE(drawn, nullptr);
        ASSERT_NE(drawn->Parts(), nullptr);
        EXPECT_EQ(drawn->Parts()->parts.size(), description.parts.size());
        EXPECT_EQ(drawn->MaterialName(), "default");
        EXPECT_EQ(prop.GetComponentsInChildren<scene::MeshRenderer>().size(), 2u);
        EXPECT_EQ(prop.GetTransform().ChildCount(), 1);
        Transform* shadow = prop.GetTransform().Find(PropFactory::kContactShadowName);
        ASSERT_NE(shadow, nullptr);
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
    post.color = {1, 0.5f, 0, 1};
    prop.parts = {post};
    prop.collider = {post};
    const Json json = PropFactory::TemplateJson(prop, 4);
    EXPECT_EQ(json["name"], "sign");
    EXPECT_EQ(json["components"][2]["itemTier"], "TIER2");
    EXPECT_EQ(json["components"][2]["itemIndex"], 4);
    const Json& part = json["components"][3]["mesh"]["parts"][0];
    EXPECT_EQ(part["position"], Json::array({0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(part["rotation"], Json::array({0.0f, 0.0f, 90.0f}));
    EXPECT_EQ(part["kind"], "cylinder");
    EXPECT_EQ(part["height"], 2.0f);
    // Display colours become linear ones, as the lit shader wants them.
    EXPECT_NEAR(part["color"][1].get<float>(), scene::SrgbToLinear(0.5f), 1e-6f);
    const Json& collider = json["components"][0]["shape"]["parts"][0];
    EXPECT_EQ(collider["rotation"], Json::array({0.0f, 0.0f, 90.0f}));
    EXPECT_EQ(collider["radius"], 0.1f);

    // Standing upright, the lone part is the body itself, centred where it stands.
    prop.collider[0].rotation = glm::vec3(0.0f);
    const Json upright = PropFactory::TemplateJson(prop, 4)["components"][0];
    EXPECT_EQ(upright["shape"]["kind"], "cylinder");
    EXPECT_EQ(upright["center"], Json::array({0.0f, 1.0f, 0.0f}));
}

// Drawn, every prop of a kind is one instance of the kind's one mesh, its parts' colours in the vertices;
// so a crowded map costs a call per kind in each pass, not one per part.
TEST(PropFactory, PropsOfAKindShareOneMeshColouredByItsParts) {
    testing::MapWorld w;
    render::RenderWorld target;
    scene::RenderSync sync(w.world, target);
    const std::vector<std::string>& kinds = testing::ShippedConfig().Obstacle.obstacleTemplates;
    ASSERT_GE(kinds.size(), 12u);
    std::vector<render::MeshId> meshOfKind(12);
    for (int i = 0; i < 1000; ++i) {
        const std::size_t kind = static_cast<std::size_t>(i % 12);
        const glm::vec3 at(static_cast<float>(i % 40 - 20), 0.0f, static_cast<float>(i / 40 - 12));
        GameObject& prop =
            w.world.Instantiate(*w.world.Templates().Find(kinds[kind]), at, glm::quat(1, 0, 0, 0));
        const render::MeshId mesh = prop.GetComponent<scene::MeshRenderer>()->Mesh();
        if (i < 12) {
            meshOfKind[kind] = mesh;
            SCOPED_TRACE(kinds[kind]);
            const PropDescription description =
                PropDescription::Load(testing::DataDir() / "props", kinds[kind]);
            const render::MeshData& data = target.Mesh(mesh)->data;
            for (const PropShape& part : description.parts) {
                const glm::vec4 linear(scene::SrgbToLinear(part.color.r), scene::SrgbToLinear(part.color.g),
                                       scene::SrgbToLinear(part.color.b), part.color.a);
                EXPECT_TRUE(std::any_of(data.vertices.begin(), data.vertices.end(),
                                        [&](const render::Vertex& v) { return v.colour == linear; }));
            }
        } else {
            EXPECT_EQ(mesh, meshOfKind[kind]);
        }
    }
    for (std::size_t a = 0; a < 12; ++a) {
        for (std::size_t b = a + 1; b < 12; ++b) EXPECT_NE(meshOfKind[a], meshOfKind[b]);
    }
    // A prop and its contact shadow: two instances each.
    EXPECT_EQ(target.InstanceCount(), 2000);

    // With shadows, at most a call per kind in each pass (kinds drawn by vertex pulling share theirs) and a
    // few for the ground and the present.
    render::Camera camera;
    camera.position = {0, 40, 30};
    camera.LookAt({0, 0, 0});
    render::NullRenderer null(render::RenderQuality::High());
    const render::FrameStats stats = null.Render(target, camera, {0, 0, 540, 960});
    EXPECT_LE(stats.shadowDrawCalls, 12);
    EXPECT_LE(stats.drawCalls, 30);
}

}  // namespace
}  // namespace sinkhole
