// MeshPartsTest.cpp: part lists read from templates, merged into one coloured mesh and shared by the library.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/RenderWorld.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/scene/MeshLibrary.h"
#include "platform/scene/MeshParts.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/RenderSync.h"
#include "platform/scene/SceneComponents.h"

namespace sinkhole::scene {
namespace {

// Checks the road from a JSON part list to a drawn mesh: reading the list, merging its parts into
// one mesh, and sharing that mesh among renderers. The first tests call ReadMeshParts and
// MergeParts directly and compare the result with each part built alone. The later ones run a
// World with a RenderSync, where SetParts or a template hands the list to a MeshRenderer and the
// mesh ids show what was shared. There the sync is declared after the world and the render world
// it refers to, so it is destroyed before them.
MeshParts Read(const char* text) {
    MeshParts parts;
    std::string error;
    EXPECT_TRUE(ReadMeshParts(Json::parse(text), parts, error)) << error;
    return parts;
}

// Each part's own primitive, placed and turned, lies inside the merged mesh's bounds and keeps its colour
// and its rim light.
TEST(MeshParts, MergedPartsKeepTheirPlaceTurnAndColourInsideTheMeshBounds) {
    const char* lists[] = {
        R"({"kind": "parts", "name": "post", "parts": [
            {"kind": "box", "size": [4, 0.2, 0.2], "position": [0, 2, 0], "rotation": [0, 0, 90],
             "color": [1, 0, 0]}]})",
        R"({"kind": "parts", "name": "lamp", "parts": [
            {"kind": "cylinder", "radius": 0.1, "height": 3, "position": [0, 1.5, 0]},
            {"kind": "sphere", "radius": 0.4, "position": [0, 3.2, 0.3], "color": "#ffd43b"},
            {"kind": "box", "size": [1, 0.1, 0.1], "position": [5, 0, -2], "rotation": [30, 45, 0],
             "color": [0, 0.5, 1, 0.5], "rim": false}]})",
    };
    for (const char* text : lists) {
        const MeshParts parts = Read(text);
        SCOPED_TRACE(parts.name);
        const render::MeshData merged = MergeParts(parts.parts);
        const render::BoundingSphere bounds = render::ComputeBounds(merged);
        // Index in the merged mesh of the current part's first vertex. The comparison relies on
        // the merge appending parts in list order and keeping each part's own vertex order.
        std::size_t first = 0;
        for (const MeshPart& part : parts.parts) {
            const render::MeshData own = BuildMesh(part.shape);
            const glm::quat turn = Transform::EulerToQuat(part.rotation);
            // An assert rather than an expect, because the loop below would read past the end of
            // the merged vertices if too few were there.
            ASSERT_LE(first + own.vertices.size(), merged.vertices.size());
            for (std::size_t i = 0; i < own.vertices.size(); ++i) {
                const render::Vertex& v = merged.vertices[first + i];
                // The part turns about its own origin first and is moved afterwards; the other
                // order would swing its position round the mesh's origin too.
                const glm::vec3 expected = turn * own.vertices[i].position + part.position;
                EXPECT_LT(glm::length(v.position - expected), 1e-4f);
                // Normals take the turn but not the position, since they are directions.
                EXPECT_LT(glm::length(v.normal - turn * own.vertices[i].normal), 1e-4f);
                EXPECT_EQ(v.colour, part.colour);
                EXPECT_EQ(v.rim, part.rim ? 1.0f : 0.0f);
                EXPECT_LE(glm::length(v.position - bounds.centre), bounds.radius + 1e-4f);
            }
            first += own.vertices.size();
        }
        // No vertices are left over beyond those of the parts.
        EXPECT_EQ(first, merged.vertices.size());
        for (const std::uint32_t index : merged.indices) EXPECT_LT(index, merged.vertices.size());
    }
    // The post turned a quarter round z stands 4 high.
    const render::MeshData post = MergeParts(Read(lists[0]).parts);
    // The loop above works out its expected places with the same Euler conversion the code has at
    // hand, so this check uses plain numbers instead: a box 4 long in x, turned 90 degrees about
    // z, stands along y, and centred at y = 2 it reaches from 0 to 4.
    float top = 0.0f;
    for (const render::Vertex& v : post.vertices) top = std::max(top, v.position.y);
    EXPECT_NEAR(top, 4.0f, 1e-4f);
}

TEST(MeshParts, ListsThatAreNoPartListsAreRefused) {
    // Each entry breaks one rule: a kind other than "parts", a missing name, an empty list, an
    // unknown part kind, a position with two numbers, a colour given as a word, and a rim that is
    // a number instead of true or false.
    const char* wrong[] = {
        R"({"kind": "box"})",
        R"({"kind": "parts", "parts": [{"kind": "box"}]})",
        R"({"kind": "parts", "name": "empty", "parts": []})",
        R"({"kind": "parts", "name": "odd", "parts": [{"kind": "blob"}]})",
        R"({"kind": "parts", "name": "odd", "parts": [{"kind": "box", "position": [1, 2]}]})",
        R"({"kind": "parts", "name": "odd", "parts": [{"kind": "box", "color": "red"}]})",
        R"({"kind": "parts", "name": "odd", "parts": [{"kind": "box", "rim": 0}]})",
    };
    for (const char* text : wrong) {
        MeshParts parts;
        std::string error;
        EXPECT_FALSE(ReadMeshParts(Json::parse(text), parts, error)) << text;
        // A refusal must come with a reason, so callers have something to report.
        EXPECT_FALSE(error.empty()) << text;
    }
}

// The same parts make one mesh whatever the list is called; other parts under a known name make their own.
TEST(MeshParts, TheLibraryBuildsEachListOfPartsOnce) {
    World world;
    render::RenderWorld target;
    RenderSync sync(world, target);
    // Makes a new list of two equal cylinders, the second raised by one height so that it stands
    // on the first. Each call returns a separate object, so equal meshes cannot come from
    // comparing addresses.
    const auto list = [](const char* name, float height) {
        auto parts = std::make_shared<MeshParts>();
        parts->name = name;
        MeshPart part;
        part.shape.kind = MeshShape::Kind::Cylinder;
        part.shape.height = height;
        part.colour = {1, 0, 0, 1};
        parts->parts = {part, part};
        parts->parts[1].position.y = height;
        return parts;
    };
    // Returns a reference to a component the world owns; it holds as long as the object is not
    // destroyed.
    const auto draw = [&](std::shared_ptr<const MeshParts> parts) -> MeshRenderer& {
        MeshRenderer& r = world.CreateObject("piece").AddComponent<MeshRenderer>();
        r.SetParts(std::move(parts));
        return r;
    };
    const auto shared = list("post", 2.0f);
    const MeshRenderer& a = draw(shared);
    const MeshRenderer& b = draw(shared);
    const MeshRenderer& renamed = draw(list("pole", 2.0f));
    const MeshRenderer& taller = draw(list("post", 3.0f));
    EXPECT_EQ(a.Mesh(), b.Mesh());
    // The list's name plays no part in the sharing: "pole" with height 2 gets the mesh of "post"
    // with height 2, while "post" with height 3 does not.
    EXPECT_EQ(a.Mesh(), renamed.Mesh());
    EXPECT_NE(a.Mesh(), taller.Mesh());
    EXPECT_EQ(target.MeshCount(), 3) << "the box a new renderer starts with, and two merged meshes";
    // The merged mesh holds both cylinders, so it has twice the vertices of one.
    EXPECT_EQ(target.Mesh(a.Mesh())->data.vertices.size(),
              2 * BuildMesh(shared->parts[0].shape).vertices.size());
    // Back to a plain shape: the library's primitive.
    MeshRenderer& c = draw(shared);
    // Setting a shape drops the part list, and the instance must switch to the new mesh as well.
    c.SetShape(MeshShape{});
    EXPECT_EQ(c.Parts(), nullptr);
    EXPECT_EQ(c.Mesh(), sync.Meshes().Get(MeshShape{}));
    EXPECT_EQ(target.Instance(c.Instance())->mesh, c.Mesh());
}

// Copies of a template share the list it read and its one mesh; a list made anew (at whatever address)
// gets the mesh of its own parts, never one of a list gone before.
TEST(MeshParts, CopiesShareTheirTemplatesListAndNewListsGetTheirOwnMesh) {
    World world;
    render::RenderWorld target;
    RenderSync sync(world, target);
    // Must come before the templates are loaded, so that the "MeshRenderer" type named in their
    // JSON is known.
    RegisterSceneComponents(world.Registry());
    const char* post = R"({"name": "Post", "components": [{"type": "MeshRenderer", "mesh": {"kind": "parts",
        "name": "post", "parts": [{"kind": "box", "size": [1, 2, 1], "position": [0, 1, 0]}]}}]})";
    const auto source = world.Templates().Load(Json::parse(post), "post.json");
    // The same JSON loaded a second time under another name, which gives a second template with a
    // list of its own.
    const auto twin = world.Templates().Load(Json::parse(post), "twin.json", "Twin");
    std::vector<const MeshRenderer*> copies;
    for (int i = 0; i < 4; ++i) copies.push_back(world.Instantiate(*source).GetComponent<MeshRenderer>());
    const MeshRenderer& other = *world.Instantiate(*twin).GetComponent<MeshRenderer>();
    for (const MeshRenderer* copy : copies) {
        EXPECT_EQ(copy->Parts(), copies[0]->Parts());
        EXPECT_EQ(copy->Mesh(), copies[0]->Mesh());
        EXPECT_EQ(target.Instance(copy->Instance())->mesh, copy->Mesh());
    }
    // Two list objects with equal content: the pointers differ, yet the mesh below is the same
    // one.
    EXPECT_NE(other.Parts(), copies[0]->Parts());
    EXPECT_EQ(other.Mesh(), copies[0]->Mesh()) << "the same parts from another template";

    for (int i = 1; i <= 100; ++i) {
        auto parts = std::make_shared<MeshParts>();
        parts->name = "post";
        MeshPart part;
        part.position.y = static_cast<float>(i);
        parts->parts = {part};
        GameObject& object = world.CreateObject("piece");
        MeshRenderer& r = object.AddComponent<MeshRenderer>();
        // The renderer takes over the only reference the loop holds, so the list can go away
        // together with the object at the end of the pass.
        r.SetParts(std::move(parts));
        float top = -1.0f;
        for (const render::Vertex& v : target.Mesh(r.Mesh())->data.vertices)
            top = std::max(top, v.position.y);
        // The default part reaches 0.5 above its centre, so list 7, for example, must have its top
        // at 7.5. A mesh left from an earlier list would show a lower top.
        ASSERT_NEAR(top, static_cast<float>(i) + 0.5f, 1e-4f) << "list " << i;
        world.Destroy(object);
        // Destroy alone puts the teardown off. Flushing here ends the object within the pass, so a
        // later list may be allocated at the address of an earlier one, which is the case under
        // test.
        world.FlushDestroyed();
    }
}

}  // namespace
}  // namespace sinkhole::scene
