// RenderSyncTest.cpp: mesh renderers in the render world, pushes only on change, ground patches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Particles.h"
#include "platform/render/RenderWorld.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "platform/scene/GroundPatch.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/RenderSync.h"
#include "platform/scene/SceneComponents.h"

namespace sinkhole::scene {
namespace {

// Follows mesh renderers and ground patches from the components of a World into the records of a
// RenderWorld, with RenderSync as the link between them. The tests change transforms, visibility
// or shapes, run world.Update, and then read the instance records and the sync's counters. The
// counters matter as much as the positions: they show that objects at rest cost no push. Other
// tests cover binding from templates, reuse of ground entries, particle bursts, and renderers that
// outlive the sync.
MeshShape Box(float side) {
    MeshShape shape;
    shape.size = glm::vec3(side);
    return shape;
}

// The member order matters: the sync is built from the world and the scene, so it comes last and
// is destroyed first. The scene also goes before the world, so the world's components are torn
// down when neither is there any more.
class RenderSyncTest : public ::testing::Test {
protected:
    World world;
    render::RenderWorld scene;
    RenderSync sync{world, scene};

    MeshRenderer& Add(GameObject& object, float side = 1.0f) {
        return object.AddComponent<MeshRenderer>(Box(side));
    }
    // Dereferences the lookup unchecked, so the renderer must have a live instance.
    const render::InstanceRecord& Record(const MeshRenderer& r) { return *scene.Instance(r.Instance()); }
};

TEST_F(RenderSyncTest, SameShapeSharesOneMeshAndOtherShapesGetTheirOwn) {
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    GameObject& c = world.CreateObject("c");
    const MeshRenderer& ra = Add(a);
    const MeshRenderer& rb = Add(b);
    const MeshRenderer& rc = Add(c, 2.0f);
    EXPECT_EQ(ra.Mesh(), rb.Mesh());
    EXPECT_NE(ra.Mesh(), rc.Mesh());
    // Two boxes of side 1 share a mesh and the box of side 2 adds the second, while each renderer
    // still has an instance of its own.
    EXPECT_EQ(sync.Meshes().BuiltCount(), 2);
    EXPECT_EQ(scene.InstanceCount(), 3);
}

TEST_F(RenderSyncTest, PushesOnlyRenderersWhoseTransformChainChanged) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent.GetTransform());
    GameObject& still = world.CreateObject("still");
    const MeshRenderer& childRenderer = Add(child);
    Add(still);

    world.Update(0.016, 0.016);
    // Creating a renderer already writes its transform, so the first update has nothing to send.
    EXPECT_EQ(sync.PushedLastSync(), 0) << "nothing moved since the instances were made";

    parent.GetTransform().SetPosition({3.0f, 0.0f, 1.0f});
    world.Update(0.016, 0.016);
    EXPECT_EQ(sync.PushedLastSync(), 1) << "a moved parent moves its child only";
    // The fourth column of the world matrix holds the translation.
    EXPECT_EQ(glm::vec3(Record(childRenderer).world[3]), glm::vec3(3.0f, 0.0f, 1.0f));

    world.Update(0.016, 0.016);
    EXPECT_EQ(sync.PushedLastSync(), 0);

    // Moving to a parent whose chain adds up to less must still count as a change.
    child.GetTransform().SetParent(&still.GetTransform(), false);
    world.Update(0.016, 0.016);
    EXPECT_EQ(sync.PushedLastSync(), 1);
    // With false the child keeps its local position, which is still zero, so it lands on its new
    // parent at the origin instead of staying at (3, 0, 1).
    EXPECT_EQ(glm::vec3(Record(childRenderer).world[3]), glm::vec3(0.0f));
}

TEST_F(RenderSyncTest, ChainVersionGrowsOnEveryKindOfChange) {
    GameObject& root = world.CreateObject("root");
    GameObject& other = world.CreateObject("other");
    GameObject& leaf = world.CreateObject("leaf", &root.GetTransform());
    Transform& t = leaf.GetTransform();
    // The changes run in this order on the same leaf and build on one another: the parent is moved
    // while the leaf still hangs under it, and only then is the leaf moved to another parent and
    // finally made a root.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"local position",
         [&] {
             t.SetLocalPosition({1, 2, 3});
         }},
        {"local rotation", [&] { t.SetLocalRotation(glm::angleAxis(0.3f, glm::vec3(0, 1, 0))); }},
        {"local euler",
         [&] {
             t.SetLocalEulerAngles({0, 45, 0});
         }},
        {"local scale", [&] { t.SetLocalScale(glm::vec3(2.0f)); }},
        {"world position",
         [&] {
             t.SetPosition({4, 0, 0});
         }},
        {"world rotation",
         [&] {
             t.SetEulerAngles({0, 90, 0});
         }},
        {"parent moved",
         [&] {
             root.GetTransform().SetLocalPosition({0, 1, 0});
         }},
        {"re-parented", [&] { t.SetParent(&other.GetTransform()); }},
        {"made a root", [&] { t.SetParent(nullptr); }},
    };
    for (const auto& [what, change] : changes) {
        const std::uint64_t before = t.ChainVersion();
        change();
        // Strictly greater, even when the leaf leaves its parent and its chain gets shorter. A
        // version that could fall or repeat might match one seen earlier, and the move would go
        // unnoticed.
        EXPECT_GT(t.ChainVersion(), before) << what;
    }
}

TEST_F(RenderSyncTest, HiddenWhileDisabledOrInvisibleAndGoneWithTheComponent) {
    GameObject& object = world.CreateObject("prop");
    MeshRenderer& renderer = Add(object);
    // The id is taken once and used to the end, which shows that hiding and showing keep the same
    // instance instead of making a new one.
    const render::InstanceId id = renderer.Instance();
    ASSERT_TRUE(scene.Contains(id));

    renderer.SetEnabled(false);
    EXPECT_FALSE(scene.Instance(id)->visible);
    object.GetTransform().SetPosition({5, 0, 0});
    world.Update(0.016, 0.016);
    EXPECT_EQ(sync.PushedLastSync(), 0) << "hidden renderers are not pushed";
    renderer.SetEnabled(true);
    EXPECT_TRUE(scene.Instance(id)->visible);
    // No update runs between enabling and this check, so showing the renderer must itself bring
    // the position up to date.
    EXPECT_EQ(glm::vec3(scene.Instance(id)->world[3]), glm::vec3(5, 0, 0))
        << "shown again where it went while hidden";

    // Three separate switches can hide a renderer: its own enabled state, the object's active
    // state and the visible flag.
    object.SetActive(false);
    EXPECT_FALSE(scene.Instance(id)->visible);
    object.SetActive(true);
    renderer.SetVisible(false);
    EXPECT_FALSE(scene.Instance(id)->visible);
    renderer.SetVisible(true);
    EXPECT_TRUE(renderer.Shown());

    renderer.SetColour({1, 0, 0, 1});
    EXPECT_EQ(scene.Instance(id)->colour, glm::vec4(1, 0, 0, 1));
    renderer.SetMaterial("flat");
    EXPECT_EQ(scene.Instance(id)->material, sync.Meshes().Material("flat"));

    world.Destroy(object);
    // Carries out the destruction now, without waiting for the end of a frame.
    world.FlushDestroyed();
    EXPECT_FALSE(scene.Contains(id));
    EXPECT_EQ(sync.RendererCount(), 0);
}

// The sync looks only at renderers whose chains changed: among thousands at rest, a moved parent's child, a
// renderer moved while invisible and shown again, and one re-parented under a moving parent all arrive.
TEST_F(RenderSyncTest, AmongThousandsAtRestOnlyWhatMovedIsLookedAtAndNothingIsMissed) {
    // Far more renderers than will move, so a sync that looked at them all would show up in the
    // listed count.
    for (int i = 0; i < 2000; ++i) Add(world.CreateObject("still" + std::to_string(i)));
    GameObject& parent = world.CreateObject("parent");
    const MeshRenderer& child = Add(world.CreateObject("child", &parent.GetTransform()));
    GameObject& hidden = world.CreateObject("hidden");
    MeshRenderer& hiddenRenderer = Add(hidden);
    GameObject& adopted = world.CreateObject("adopted");
    const MeshRenderer& adoptedRenderer = Add(adopted);
    world.Update(0.016, 0.016);
    // The first update leaves the list of changed renderers empty, so the counts below belong to
    // the moves that follow.
    EXPECT_EQ(sync.ListedCount(), 0);

    parent.GetTransform().SetPosition({1, 0, 0});
    hiddenRenderer.SetVisible(false);
    hidden.GetTransform().SetPosition({0, 0, 7});
    // The parent has no renderer, so its move lists the child; the second entry is the hidden
    // renderer, which is listed even though it is invisible.
    EXPECT_EQ(sync.ListedCount(), 2);
    world.Update(0.016, 0.016);
    // Only the child is pushed; the hidden renderer's move waits until it is shown.
    EXPECT_EQ(sync.PushedLastSync(), 1);
    EXPECT_EQ(glm::vec3(Record(child).world[3]), glm::vec3(1, 0, 0));

    hiddenRenderer.SetVisible(true);
    adopted.GetTransform().SetParent(&parent.GetTransform(), false);
    world.Update(0.016, 0.016);
    // One push for the renderer shown again and one for the adopted object, which moves by gaining
    // a parent at (1, 0, 0) while its own local position stays zero.
    EXPECT_EQ(sync.PushedLastSync(), 2);
    EXPECT_EQ(glm::vec3(Record(hiddenRenderer).world[3]), glm::vec3(0, 0, 7)) << "moved while hidden";
    EXPECT_EQ(glm::vec3(Record(adoptedRenderer).world[3]), glm::vec3(1, 0, 0));

    parent.GetTransform().SetPosition({2, 0, 0});
    world.Update(0.016, 0.016);
    // The adopted renderer now follows its new parent like the first child, so one move of the
    // parent pushes both.
    EXPECT_EQ(sync.PushedLastSync(), 2) << "the parent's two children";
    EXPECT_EQ(glm::vec3(Record(adoptedRenderer).world[3]), glm::vec3(2, 0, 0));
}

TEST_F(RenderSyncTest, ChangingTheShapeKeepsOneInstance) {
    GameObject& object = world.CreateObject("prop");
    MeshRenderer& renderer = Add(object);
    renderer.SetShape(Box(3.0f));
    EXPECT_EQ(scene.InstanceCount(), 1);
    // The existing instance is pointed at the new mesh; removing and adding one would also give a
    // count of 1, but the mesh must match as well.
    EXPECT_EQ(scene.Instance(renderer.Instance())->mesh, sync.Meshes().Get(Box(3.0f)));
}

TEST_F(RenderSyncTest, TemplatesBindRenderersAndGroundPatches) {
    RegisterSceneComponents(world.Registry());
    const Json json = Json::parse(R"({
      "name": "Map",
      "components": [{"type": "GroundPatch", "halfSize": [10, 30], "offset": [0, 20], "colorA": "#ffffff",
                      "colorB": [0.5, 0.5, 0.5], "tileSize": 3}],
      "children": [{"name": "Pad", "position": [1, 0, 2],
                    "components": [{"type": "MeshRenderer", "mesh": {"kind": "cylinder", "radius": 2, "height": 0.1},
                                    "material": "flat", "color": "#ff0000"}]}]
    })");
    const auto source = world.Templates().Load(json, "maps/test.json");
    GameObject& map = world.Instantiate(*source);
    // Moves the map after it was instantiated, so both the pad and the ground have to follow the
    // root rather than keep the place they were made at.
    map.GetTransform().SetPosition({0, 0, 100});
    world.Update(0.016, 0.016);

    const auto* pad = map.GetTransform().Find("Pad")->Object().GetComponent<MeshRenderer>();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->Colour(), glm::vec4(1, 0, 0, 1));
    // The pad's local (1, 0, 2) plus the map's (0, 0, 100).
    EXPECT_EQ(glm::vec3(scene.Instance(pad->Instance())->world[3]), glm::vec3(1, 0, 102));

    ASSERT_EQ(scene.grounds.size(), 1u) << "the render world's own ground gives way to the maps'";
    // The ground centre is an x and z pair: the offset (0, 20) plus the map's z of 100 gives (0,
    // 120).
    EXPECT_EQ(scene.grounds[0].centre, glm::vec2(0, 120));
    EXPECT_EQ(scene.grounds[0].halfSize, glm::vec2(10, 30));
    EXPECT_EQ(scene.grounds[0].colourA, glm::vec3(1.0f));

    const Json bad =
        Json::parse(R"({"name": "Bad", "components": [{"type": "MeshRenderer", "mesh": {"kind": "blob"}}]})");
    // An unknown mesh kind fails while the template is loading, before anything is instantiated
    // from it.
    EXPECT_THROW(world.Templates().Load(bad, "maps/bad.json"), TemplateError);
}

TEST_F(RenderSyncTest, GroundEntriesAreReusedAfterAPatchGoes) {
    GameObject& first = world.CreateObject("first");
    GameObject& second = world.CreateObject("second");
    auto& a = first.AddComponent<GroundPatch>();
    auto& b = second.AddComponent<GroundPatch>();
    EXPECT_EQ(a.GroundIndex(), 0);
    EXPECT_EQ(b.GroundIndex(), 1);
    world.Destroy(first);
    world.FlushDestroyed();
    // The entry is hidden but stays in the list. Erasing it would shift the second patch, whose
    // index 1 must go on pointing at its own entry.
    EXPECT_FALSE(scene.grounds[0].visible);
    GameObject& third = world.CreateObject("third");
    // The new patch takes the freed entry 0, so the list stays at two entries.
    EXPECT_EQ(third.AddComponent<GroundPatch>().GroundIndex(), 0);
    EXPECT_EQ(scene.grounds.size(), 2u);
}

TEST(RenderSyncLifetime, RenderersOutlivingTheSyncForgetTheirInstances) {
    World world;
    render::RenderWorld scene;
    // Declared outside the inner scope, because the object belongs to the world and lives on after
    // the sync is gone.
    GameObject* object = nullptr;
    {
        RenderSync sync(world, scene);
        object = &world.CreateObject("prop");
        object->AddComponent<MeshRenderer>(Box(1.0f));
        EXPECT_EQ(scene.InstanceCount(), 1);
    }
    // The sync removes its renderers' instances when it ends, though the components themselves
    // still exist.
    EXPECT_EQ(scene.InstanceCount(), 0);
    EXPECT_FALSE(object->GetComponent<MeshRenderer>()->Shown());
    object->GetComponent<MeshRenderer>()->SetColour({0, 1, 0, 1});  // no render world: only kept
    // The sync also withdraws the render world it had offered as a service, so nobody can look it
    // up through the world afterwards.
    EXPECT_EQ(world.GetService<render::RenderWorld>(), nullptr);
}

TEST_F(RenderSyncTest, AConfettiBurstFromATemplateFliesAndGoesWithItsObject) {
    RegisterSceneComponents(world.Registry());
    world.Templates().Load(Json::parse(R"({"name": "confetti", "components": [
        {"type": "ParticleBurst", "preset": "confetti", "count": 40}]})"),
                           "confetti.json");
    // Looks the template up by the name in its JSON, not by the file name given to Load.
    GameObject& fx = world.Instantiate(*world.Templates().Find("confetti"));
    fx.GetTransform().SetPosition({2.0f, 2.0f, 0.0f});
    // The object is moved before this first update, and the full count of 40 particles is there
    // after it.
    world.Update(0.02, 0.02);
    EXPECT_EQ(scene.ParticleCount(), 40);
    float highest = 0.0f;
    // A slot in the list may be empty, hence the null check in both loops.
    for (const auto& system : scene.ParticleSystems())
        if (system)
            for (const render::Particle& p : system->Live()) highest = std::max(highest, p.position.y);
    world.Update(0.3, 0.3);  // the render sync moves the particles on every frame
    float risen = 0.0f;
    for (const auto& system : scene.ParticleSystems())
        if (system)
            for (const render::Particle& p : system->Live()) risen = std::max(risen, p.position.y);
    // Compares the highest particle of two moments. The margin of 0.3 asks for a real climb, which
    // a burst that stood still or only fell would not show.
    EXPECT_GT(risen, highest + 0.3f);
    world.Destroy(fx);
    // A single update is enough to carry out the destruction and take the particles away with it.
    world.Update(0.02, 0.02);
    EXPECT_EQ(scene.ParticleCount(), 0);
}

}  // namespace
}  // namespace sinkhole::scene
