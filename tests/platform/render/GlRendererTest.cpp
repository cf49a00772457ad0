// GlRendererTest.cpp: off-screen frames of a fixed scene, checked by structure: the pit is dark, a sinking
// prop is cut at the ground line, props shade the ground, and the GL frame counts what the null one counts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>

#include <epoxy/gl.h>

#include "GlTestContext.h"
#include "platform/log/Log.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"

namespace sinkhole::render {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;
const glm::vec4 kMagenta{0.95f, 0.1f, 0.85f, 1.0f};

glm::mat4 At(glm::vec3 position, float turnY = 0.0f) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), position), turnY, glm::vec3(0, 1, 0));
}

// Ground, one prop of every primitive around the hole, the hole at the origin with a prop half sunk at its
// edge.
struct FixedScene {
    RenderWorld world;
    Camera camera;
    glm::vec3 tallProp{-2.8f, 0.0f, 2.2f};  // a column whose shadow falls on open ground
    float tallHeight = 3.0f;
    glm::vec3 sunk{1.35f, 0.0f, 0.0f};  // the half-sunk box straddles the hole's edge
    glm::vec3 sunkHalf{0.6f, 0.8f, 0.6f};

    FixedScene() {
        world.hole.open = true;
        world.hole.centre = {0.0f, 0.0f};
        world.hole.radius = 1.6f;
        const MaterialId paint = world.AddMaterial({});
        const MaterialId pad = world.AddMaterial({{1, 1, 1, 1}, {}, false, false, false});
        auto add = [&](MeshData mesh, glm::mat4 m, glm::vec4 colour, MaterialId material) {
            world.AddInstance(world.AddMesh(std::move(mesh)), material, m, colour);
        };
        add(primitives::Box({1.0f, 1.0f, 1.0f}), At({3.4f, 0.5f, -2.6f}, 0.5f), {1.0f, 0.38f, 0.02f, 1},
            paint);
        add(primitives::RoundedBox({1.4f, 0.9f, 1.0f}, 0.25f), At({-2.6f, 0.45f, -2.8f}, -0.3f),
            {0.08f, 0.4f, 1.0f, 1}, paint);
        add(primitives::Cylinder(0.45f, tallHeight), At(tallProp + glm::vec3(0, tallHeight * 0.5f, 0)),
            {1.0f, 0.72f, 0.05f, 1}, paint);
        add(primitives::Cone(0.7f, 1.6f), At({3.4f, 0.8f, 2.2f}), {0.05f, 0.6f, 0.6f, 1}, paint);
        add(primitives::Sphere(0.6f), At({0.2f, 0.6f, -3.6f}), {1.0f, 0.1f, 0.12f, 1}, paint);
        add(primitives::Capsule(0.35f, 1.6f), At({-1.2f, 0.8f, 3.4f}), {0.42f, 0.15f, 1.0f, 1}, paint);
        add(primitives::Torus(0.5f, 0.18f), At({1.6f, 0.18f, 3.3f}), {0.02f, 0.75f, 0.95f, 1}, paint);
        add(primitives::Plane(1.6f, 1.6f), At({-3.6f, 0.01f, -0.8f}), {0.95f, 0.95f, 0.95f, 1}, pad);
        add(primitives::Ring(0.4f, 0.7f), At({3.6f, 0.01f, 0.2f}), {1.0f, 0.8f, 0.1f, 1}, pad);
        add(primitives::Box(sunkHalf * 2.0f), At(sunk), kMagenta, paint);
        // Soft contact shadows under the props standing on open ground (drawn only without a shadow map).
        Material disc;
        disc.contactShadow = true;
        disc.transparent = true;
        disc.castShadow = false;
        disc.baseColour = {0, 0, 0, 1};
        const MaterialId contact = world.AddMaterial(disc);
        const MeshId plane = world.AddMesh(primitives::Plane(1.0f, 1.0f));
        for (const glm::vec4 at :
             {glm::vec4(3.4f, -2.6f, 1.7f, 0.5f), glm::vec4(-2.6f, -2.8f, 2.2f, -0.3f),
              glm::vec4(tallProp.x, tallProp.z, 1.5f, 0.0f), glm::vec4(0.2f, -3.6f, 1.9f, 0.0f),
              glm::vec4(3.4f, 2.2f, 2.2f, 0.0f), glm::vec4(-1.2f, 3.4f, 1.2f, 0.0f)}) {
            world.AddInstance(plane, contact,
                              glm::scale(At({at.x, 0.0f, at.y}, at.w), glm::vec3(at.z, 1, at.z)),
                              {0, 0, 0, 0.5f});
        }

        camera.position = {0.0f, 14.0f, 11.5f};
        camera.LookAt({0.0f, 0.0f, 0.2f});
    }

    glm::vec2 Pixel(glm::vec3 world) const { return camera.WorldToScreen(world, {kWidth, kHeight}).pixels; }
};

float Luma(glm::vec4 c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}
bool IsMagenta(glm::vec4 c) {
    return c.r > c.g + 0.2f && c.b > c.g + 0.2f;
}
bool IsGround(glm::vec4 c) {
    return c.g > c.r + 0.1f && c.g > c.b + 0.1f;
}

class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!context_.Ok()) GTEST_SKIP() << "no off-screen GL: " << context_.Error();
        output_ = context_.Output(kWidth, kHeight);
    }

    Image Draw(GlRenderer& renderer, const FixedScene& scene) {
        renderer.SetOutputFramebuffer(output_);
        renderer.Render(scene.world, scene.camera, context_.OutputViewport());
        return renderer.Capture(context_.OutputViewport());
    }

    void Save(const Image& image, const std::string& name) {
        const char* dir = std::getenv("SINKHOLE_RENDER_SHOTS");
        const std::filesystem::path folder = dir ? dir : ::testing::TempDir();
        EXPECT_EQ(WritePng(image, (folder / name).string()), "");
    }

    testing::GlTestContext context_;
    unsigned output_ = 0;
};

TEST_F(GlRendererTest, FixedSceneShowsThePitTheCutAndTheShadows) {
    FixedScene scene;
    GlRenderer renderer(RenderQuality::High());
    ASSERT_TRUE(renderer.Ready()) << renderer.Error();
    const Image image = Draw(renderer, scene);
    Save(image, "render-scene.png");

    // The pit, between the hole's centre and its far edge, away from the sinking box.
    const glm::vec2 pit = scene.Pixel({-0.6f, 0.0f, -0.5f});
    const glm::vec2 open = scene.Pixel({0.6f, 0.0f, 2.2f});
    const float pitLuma = image.MeanLuma(int(pit.x) - 4, int(pit.y) - 4, int(pit.x) + 4, int(pit.y) + 4);
    const float groundLuma =
        image.MeanLuma(int(open.x) - 4, int(open.y) - 4, int(open.x) + 4, int(open.y) + 4);
    EXPECT_LT(pitLuma, groundLuma * 0.35f) << "pit " << pitLuma << " ground " << groundLuma;
    EXPECT_TRUE(IsGround(image.At(int(open.x), int(open.y))));

    // The half-sunk box: above the ground it shows; below the ground outside the opening the ground hides it;
    // below the ground inside the opening it is seen, darker, down in the pit.
    const glm::vec3 front = scene.sunk + glm::vec3(0, 0, scene.sunkHalf.z);
    const glm::vec2 above = scene.Pixel(front + glm::vec3(0.3f, 0.35f, 0));
    const glm::vec2 hidden = scene.Pixel(front + glm::vec3(0.45f, -0.35f, 0));
    const glm::vec2 inPit = scene.Pixel(front + glm::vec3(-0.4f, -0.2f, 0));
    const glm::vec4 aboveColour = image.At(int(above.x), int(above.y));
    EXPECT_TRUE(IsMagenta(aboveColour));
    EXPECT_TRUE(IsGround(image.At(int(hidden.x), int(hidden.y))));
    const glm::vec4 pitColour = image.At(int(inPit.x), int(inPit.y));
    EXPECT_TRUE(IsMagenta(pitColour) || Luma(pitColour) < 0.15f);
    EXPECT_LT(Luma(pitColour), Luma(aboveColour));

    // Shadows: the ground beside the column, where the sun's ray through its middle lands, is darker than
    // the same spot drawn without shadows.
    const glm::vec3 sun = glm::normalize(scene.world.lighting.direction);
    const glm::vec3 middle = scene.tallProp + glm::vec3(0, scene.tallHeight * 0.6f, 0);
    const glm::vec3 shade = middle + sun * (middle.y / -sun.y);
    const glm::vec2 shadePixel = scene.Pixel(shade);
    const float shaded = image.MeanLuma(int(shadePixel.x) - 2, int(shadePixel.y) - 2, int(shadePixel.x) + 2,
                                        int(shadePixel.y) + 2);
    RenderQuality noShadows = RenderQuality::High();
    noShadows.shadows = false;
    renderer.SetQuality(noShadows);
    const Image flat = Draw(renderer, scene);
    const float unshaded = flat.MeanLuma(int(shadePixel.x) - 2, int(shadePixel.y) - 2, int(shadePixel.x) + 2,
                                         int(shadePixel.y) + 2);
    EXPECT_LT(shaded, unshaded * 0.85f) << "shaded " << shaded << " unshaded " << unshaded;
    EXPECT_TRUE(IsGround(image.At(int(shadePixel.x), int(shadePixel.y))));
}

TEST_F(GlRendererTest, LowPresetKeepsTheLookAndCountsLikeTheNullRenderer) {
    FixedScene scene;
    scene.world.Debug().Circle({0, 0.05f, 0}, 2.0f, {1, 1, 0, 1});
    const ParticleSystemId confetti = scene.world.AddParticles(ConfettiSettings(), 7);
    scene.world.Particles(confetti)->Burst({0, 0.5f, 0}, 60);
    scene.world.UpdateParticles(0.1f);

    for (const RenderQuality& quality : {RenderQuality::High(), RenderQuality::Low()}) {
        SCOPED_TRACE(quality.msaaSamples);
        GlRenderer renderer(quality);
        ASSERT_TRUE(renderer.Ready()) << renderer.Error();
        NullRenderer null(quality);
        const Image image = Draw(renderer, scene);
        const FrameStats& gl = renderer.LastFrame();
        const FrameStats counted = null.Render(scene.world, scene.camera, context_.OutputViewport());
        EXPECT_EQ(gl.drawCalls, counted.drawCalls);
        EXPECT_EQ(gl.shadowDrawCalls, counted.shadowDrawCalls);
        EXPECT_EQ(gl.instancesDrawn, counted.instancesDrawn);
        EXPECT_EQ(gl.particles, 60);
        EXPECT_TRUE(gl.holeDrawn);

        const glm::vec2 pit = scene.Pixel({-0.6f, 0.0f, -0.5f});
        const glm::vec2 open = scene.Pixel({0.6f, 0.0f, 2.2f});
        EXPECT_LT(Luma(image.At(int(pit.x), int(pit.y))), Luma(image.At(int(open.x), int(open.y))) * 0.35f);
        if (quality == RenderQuality::Low()) Save(image, "render-scene-low.png");
    }
}

// At the low preset (no shadow map) a prop keeps a soft dark disc on the ground under it, in one instanced
// call for all of them; it is gone once the prop is below the ground, and the high preset draws none.
TEST_F(GlRendererTest, WithoutAShadowMapPropsKeepASoftContactShadow) {
    RenderWorld world;
    world.lighting.direction = {0.0f, -1.0f, 0.0f};  // straight down: a real shadow would hide under the box
    Camera camera;
    camera.position = {0.0f, 9.0f, -6.0f};
    camera.LookAt({0.0f, 0.0f, 0.0f});
    world.AddInstance(world.AddMesh(primitives::Box({1.0f, 1.0f, 1.0f})), world.AddMaterial({}),
                      At({0.0f, 0.5f, 0.0f}), {0.9f, 0.5f, 0.1f, 1.0f});
    Material disc;
    disc.contactShadow = true;
    disc.transparent = true;
    disc.castShadow = false;
    const MaterialId contact = world.AddMaterial(disc);
    const MeshId plane = world.AddMesh(primitives::Plane(1.0f, 1.0f));
    const glm::mat4 under = glm::scale(At({0.0f, 0.0f, 0.0f}), glm::vec3(2.0f, 1.0f, 2.0f));
    std::vector<InstanceId> discs;
    for (int i = 0; i < 3; ++i) {  // three props' discs, side by side
        const glm::mat4 m =
            glm::translate(glm::mat4(1.0f), glm::vec3(3.0f * static_cast<float>(i - 1), 0, 0));
        discs.push_back(world.AddInstance(plane, contact, m * under, {0, 0, 0, 0.5f}));
    }
    // Beside the box on the camera's side, within the disc's soft edge; and open ground far off.
    const glm::vec2 near = camera.WorldToScreen({0.0f, 0.0f, -0.7f}, {kWidth, kHeight}).pixels;
    const glm::vec2 far = camera.WorldToScreen({1.5f, 0.0f, -2.5f}, {kWidth, kHeight}).pixels;

    GlRenderer low(RenderQuality::Low());
    GlRenderer high(RenderQuality::High());
    ASSERT_TRUE(low.Ready() && high.Ready());
    low.SetOutputFramebuffer(output_);
    high.SetOutputFramebuffer(output_);
    auto luma = [&](GlRenderer& renderer, glm::vec2 p) {
        renderer.Render(world, camera, context_.OutputViewport());
        const Image image = renderer.Capture(context_.OutputViewport());
        return image.MeanLuma(int(p.x) - 2, int(p.y) - 2, int(p.x) + 2, int(p.y) + 2);
    };
    const float shadedNear = luma(low, near);
    const float shadedFar = luma(low, far);
    const FrameStats withDiscs = low.LastFrame();
    EXPECT_EQ(withDiscs.drawCalls,
              NullRenderer(RenderQuality::Low()).Render(world, camera, context_.OutputViewport()).drawCalls);
    luma(high, near);
    const int highCalls = high.LastFrame().drawCalls;
    EXPECT_EQ(highCalls,
              NullRenderer(RenderQuality::High()).Render(world, camera, context_.OutputViewport()).drawCalls);

    // Sunk below the ground (falling into the hole): drawn as nothing.
    world.SetTransform(discs[1], glm::translate(glm::mat4(1.0f), glm::vec3(0, -0.5f, 0)) * under);
    const float sunkNear = luma(low, near);
    for (InstanceId id : discs) world.RemoveInstance(id);
    const float openNear = luma(low, near);
    const float openFar = luma(low, far);
    const FrameStats without = low.LastFrame();

    EXPECT_LT(shadedNear, openNear * 0.85f) << "shaded " << shadedNear << " open " << openNear;
    EXPECT_NEAR(shadedFar, openFar, 0.01f);
    EXPECT_NEAR(sunkNear, openNear, 0.01f);
    EXPECT_EQ(withDiscs.drawCalls, without.drawCalls + 1) << "all the discs in one call";
    // With a shadow map the discs are not drawn.
    for (int i = 0; i < 3; ++i) world.AddInstance(plane, contact, under, {0, 0, 0, 0.5f});
    luma(high, near);
    EXPECT_EQ(high.LastFrame().drawCalls, highCalls);
}

TEST_F(GlRendererTest, GroundPatchesTakeTheirOwnMaterialAndBlendedPropsTintThem) {
    FixedScene scene;
    scene.world.hole.open = false;
    // Two maps side by side: green on the left of x = 0, sand on the right.
    Ground sand;
    sand.centre = {30.0f, 0.0f};
    sand.halfSize = {30.0f, 60.0f};
    sand.colourA = sand.colourB = {0.8f, 0.55f, 0.2f};
    scene.world.grounds[0].centre = {-30.0f, 0.0f};
    scene.world.grounds[0].halfSize = {30.0f, 60.0f};
    scene.world.grounds.push_back(sand);
    // A see-through red sheet lying on the sand.
    Material glass;
    glass.baseColour = {1.0f, 0.0f, 0.0f, 0.5f};
    glass.transparent = true;
    glass.rim = false;
    scene.world.AddInstance(scene.world.AddMesh(primitives::Plane(1.2f, 1.2f)),
                            scene.world.AddMaterial(glass), At({2.2f, 0.05f, -1.2f}));
    GlRenderer renderer(RenderQuality::Low());
    ASSERT_TRUE(renderer.Ready()) << renderer.Error();
    const Image image = Draw(renderer, scene);
    Save(image, "render-grounds.png");

    const glm::vec2 hole = scene.Pixel({-0.6f, 0.0f, -0.5f});  // where the pit was: whole green ground now
    const glm::vec2 onSand = scene.Pixel({1.2f, 0.0f, 2.0f});
    const glm::vec2 underGlass = scene.Pixel({2.2f, 0.0f, -1.2f});
    EXPECT_TRUE(IsGround(image.At(int(hole.x), int(hole.y))));
    const glm::vec4 sandColour = image.At(int(onSand.x), int(onSand.y));
    EXPECT_GT(sandColour.r, sandColour.g);
    EXPECT_GT(sandColour.g, sandColour.b);
    const glm::vec4 tinted = image.At(int(underGlass.x), int(underGlass.y));
    EXPECT_GT(tinted.r, sandColour.r * 0.95f);
    EXPECT_LT(tinted.g, sandColour.g * 0.85f);  // half the sand shows through, half is red
    EXPECT_GT(tinted.g, 0.1f);
    EXPECT_FALSE(renderer.LastFrame().holeDrawn);
    EXPECT_EQ(renderer.LastFrame().shadowDrawCalls,
              NullRenderer(RenderQuality::Low())
                  .Render(scene.world, scene.camera, context_.OutputViewport())
                  .shadowDrawCalls);
}

TEST_F(GlRendererTest, PresentsIntoALetterboxedViewportAtAnyRenderScale) {
    // The frame lands inside its viewport only, scaled up from the reduced render size.
    FixedScene scene;
    output_ = context_.Output(kWidth + 40, kHeight + 60);
    const Viewport box{20, 30, kWidth, kHeight};
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        RenderQuality quality = RenderQuality::Low();
        quality.renderScale = scale;
        GlRenderer renderer(quality);
        ASSERT_TRUE(renderer.Ready()) << renderer.Error();
        renderer.SetOutputFramebuffer(output_);
        glBindFramebuffer(GL_FRAMEBUFFER, output_);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.Render(scene.world, scene.camera, box);
        const Image image = renderer.Capture({0, 0, kWidth + 40, kHeight + 60});
        // Bars stay black: left of the box and above it (the box sits 30 up from the bottom, so 30 below).
        EXPECT_EQ(image.MeanLuma(0, 0, 20, kHeight + 60), 0.0f);
        EXPECT_EQ(image.MeanLuma(0, kHeight + 30, kWidth + 40, kHeight + 60), 0.0f);
        // Inside, the ground where the scene puts it (pixels measured in the viewport, shifted into the
        // image).
        const glm::vec2 open = scene.Pixel({0.6f, 0.0f, 2.2f});
        const int top = (kHeight + 60) - (box.y + box.height);
        EXPECT_TRUE(IsGround(image.At(box.x + int(open.x), top + int(open.y))));
    }
}

TEST_F(GlRendererTest, OutputIsGammaEncodedAndUnlitColoursAreExact) {
    FixedScene scene;
    Material flat;
    flat.unlit = true;
    const MaterialId unlit = scene.world.AddMaterial(flat);
    const MeshId box = scene.world.AddMesh(primitives::Box({1.0f, 0.2f, 1.0f}));
    // Linear 0.5 grey and linear 0.2 red, unlit: the display shows 0.5^(1/2.2) and 0.2^(1/2.2).
    scene.world.AddInstance(box, unlit, At({-1.6f, 0.1f, 2.4f}), {0.5f, 0.5f, 0.5f, 1.0f});
    scene.world.AddInstance(box, unlit, At({1.4f, 0.1f, 2.0f}), {0.2f, 0.0f, 0.0f, 1.0f});
    GlRenderer renderer(RenderQuality::High());
    ASSERT_TRUE(renderer.Ready()) << renderer.Error();
    const Image image = Draw(renderer, scene);
    const glm::vec2 grey = scene.Pixel({-1.6f, 0.2f, 2.4f});
    const glm::vec2 red = scene.Pixel({1.4f, 0.2f, 2.0f});
    const glm::vec4 g = image.At(int(grey.x), int(grey.y));
    const glm::vec4 r = image.At(int(red.x), int(red.y));
    EXPECT_NEAR(g.r * 255.0f, 186.0f, 2.0f);
    EXPECT_NEAR(g.g * 255.0f, 186.0f, 2.0f);
    EXPECT_NEAR(r.r * 255.0f, 123.0f, 2.0f);
    EXPECT_NEAR(r.g * 255.0f, 0.0f, 1.0f);
}

TEST_F(GlRendererTest, PropsJustOutsideTheViewStillCastTheirShadowsIntoIt) {
    // Looking straight down; the sun comes from beyond the picture's left edge, and a column stands just
    // beyond that edge.
    RenderWorld world;
    Camera camera;
    camera.position = {0.0f, 30.0f, 0.0f};
    camera.LookAt({0.0f, 0.0f, 0.0f});
    const float edge = camera.ScreenToPlane({0.0f, kHeight * 0.5f}, {kWidth, kHeight})->x;
    const float beyond = edge < 0.0f ? -1.0f : 1.0f;  // the world's x direction past that edge
    world.lighting.direction = {-beyond, -1.0f, 0.0f};
    const InstanceId column =
        world.AddInstance(world.AddMesh(primitives::Cylinder(0.3f, 2.0f)), world.AddMaterial({}),
                          At({edge + beyond * 1.4f, 1.0f, 0.0f}));
    NullRenderer null(RenderQuality::High());
    const FrameStats counted = null.Render(world, camera, context_.OutputViewport());
    EXPECT_EQ(counted.instancesDrawn, 0);
    EXPECT_EQ(counted.shadowDrawCalls, 1);

    GlRenderer renderer(RenderQuality::High());
    ASSERT_TRUE(renderer.Ready()) << renderer.Error();
    renderer.SetOutputFramebuffer(output_);
    auto lumaAtEdge = [&] {
        renderer.Render(world, camera, context_.OutputViewport());
        const Image image = renderer.Capture(context_.OutputViewport());
        const glm::vec2 p =
            camera.WorldToScreen({edge - beyond * 0.35f, 0.0f, 0.0f}, {kWidth, kHeight}).pixels;
        return image.MeanLuma(int(p.x) - 2, int(p.y) - 2, int(p.x) + 2, int(p.y) + 2);
    };
    const float shaded = lumaAtEdge();
    world.RemoveInstance(column);
    const float open = lumaAtEdge();
    EXPECT_LT(shaded, open * 0.85f) << "shaded " << shaded << " open " << open;
}

TEST_F(GlRendererTest, WhereTwoGroundPatchesOverlapTheFirstOneShows) {
    // A map's ground runs on under the next map's preview: far from the camera the two would fight over
    // the same depth in stripes; the patch listed first must win everywhere they overlap.
    RenderWorld world;
    world.grounds.resize(2);
    world.grounds[0].centre = {0.0f, 30.0f};
    world.grounds[0].halfSize = {28.0f, 46.0f};
    world.grounds[0].colourA = world.grounds[0].colourB = {0.5f, 0.5f, 0.5f};
    world.grounds[1].centre = {0.0f, 121.0f};
    world.grounds[1].halfSize = {45.0f, 77.0f};
    world.grounds[1].colourA = world.grounds[1].colourB = {0.1f, 0.6f, 0.1f};
    world.grounds[1].tileSize = 4.0f;
    // The follow camera's view of a grown hole well up the first map.
    Camera camera;
    camera.fovY = glm::radians(80.0f);
    camera.position = {0.0f, 10.2f, 23.6f};
    camera.LookAt({0.0f, 0.0f, 30.0f});
    GlRenderer renderer(RenderQuality::Low());
    ASSERT_TRUE(renderer.Ready()) << renderer.Error();
    renderer.SetOutputFramebuffer(output_);
    renderer.Render(world, camera, context_.OutputViewport());
    const Image image = renderer.Capture(context_.OutputViewport());
    int green = 0, samples = 0;
    for (float z = 46.0f; z <= 75.0f; z += 1.0f) {
        for (float x = -6.0f; x <= 6.0f; x += 1.5f) {
            const glm::vec2 p = camera.WorldToScreen({x, 0.0f, z}, {kWidth, kHeight}).pixels;
            const glm::vec4 c = image.At(int(p.x), int(p.y));
            ++samples;
            if (c.g > c.r + 0.1f) ++green;
        }
    }
    EXPECT_EQ(green, 0) << samples << " samples of the overlap";
}

TEST_F(GlRendererTest, TheHolesOpeningCutsThroughPadsLyingOnTheGround) {
    // A pad (a flat plate just above the ground) covering the hole: the pit shows through it when the
    // pad's material is a ground marking, and the plate hides it when it is not.
    for (const bool marking : {true, false}) {
        SCOPED_TRACE(marking);
        RenderWorld world;
        world.hole.open = true;
        world.hole.radius = 1.0f;
        Material plate;
        plate.rim = false;
        plate.cutByHole = marking;
        world.AddInstance(world.AddMesh(primitives::Box({4.0f, 0.05f, 4.0f})), world.AddMaterial(plate),
                          At({0.0f, 0.03f, 0.0f}), {0.1f, 0.4f, 1.0f, 1.0f});
        Camera camera;
        camera.position = {0.0f, 10.0f, -6.0f};
        camera.LookAt({0.0f, 0.0f, 0.0f});
        GlRenderer renderer(RenderQuality::High());
        ASSERT_TRUE(renderer.Ready()) << renderer.Error();
        renderer.SetOutputFramebuffer(output_);
        renderer.Render(world, camera, context_.OutputViewport());
        const Image image = renderer.Capture(context_.OutputViewport());
        const glm::vec2 centre = camera.WorldToScreen({0.0f, 0.0f, 0.0f}, {kWidth, kHeight}).pixels;
        const float luma =
            image.MeanLuma(int(centre.x) - 3, int(centre.y) - 3, int(centre.x) + 3, int(centre.y) + 3);
        if (marking) {
            EXPECT_LT(luma, 0.15f) << "the pit should show through the pad";
        } else {
            EXPECT_GT(luma, 0.25f) << "the pad should cover the pit";
        }
        // Away from the opening the pad is drawn either way.
        const glm::vec2 side = camera.WorldToScreen({1.6f, 0.05f, 1.6f}, {kWidth, kHeight}).pixels;
        const glm::vec4 c = image.At(int(side.x), int(side.y));
        EXPECT_GT(c.b, c.r + 0.2f);
    }
}

// Small meshes are drawn from the vertex store: meshes added after the first frame (enough to make the store
// grow, which writes everything again) and a mesh replaced by a bigger one (moved in the store) are drawn as
// they are now.
TEST_F(GlRendererTest, MeshesAddedOrReplacedAfterAFrameAreDrawnAsTheyAreNow) {
    RenderWorld world;
    Camera camera;
    camera.position = {0.0f, 12.0f, -7.0f};
    camera.LookAt({0.0f, 0.0f, 0.0f});
    const MaterialId lit = world.AddMaterial({});
    const MeshId first = world.AddMesh(primitives::Box({1.0f, 1.0f, 1.0f}));
    world.AddInstance(first, lit, At({-2.0f, 0.5f, 0.0f}), kMagenta);
    const glm::vec3 keptTop{0.0f, 1.0f, -2.0f};  // a box that stays as it is
    world.AddInstance(world.AddMesh(primitives::Box({1.0f, 1.0f, 1.0f})), lit,
                      At(keptTop - glm::vec3(0, 0.5f, 0)), kMagenta);
    GlRenderer renderer(RenderQuality::High());
    ASSERT_TRUE(renderer.Ready()) << renderer.Error();
    renderer.SetOutputFramebuffer(output_);
    auto pixel = [&](glm::vec3 at) {
        const Image image = renderer.Capture(context_.OutputViewport());
        const glm::vec2 p = camera.WorldToScreen(at, {kWidth, kHeight}).pixels;
        return image.At(int(p.x), int(p.y));
    };
    const glm::vec3 boxTop{-2.0f, 1.0f, 0.0f};
    const glm::vec3 besideBox{-1.1f, 1.29f, 0.0f};  // on a sphere of radius 1.2 in the box's place
    renderer.Render(world, camera, context_.OutputViewport());
    EXPECT_TRUE(IsMagenta(pixel(boxTop)));
    EXPECT_TRUE(IsMagenta(pixel(keptTop)));
    EXPECT_FALSE(IsMagenta(pixel(besideBox)));

    // A row of balls of 2304 triangle-list vertices each, far more than the store first held.
    for (int i = 0; i < 12; ++i) {
        const MeshId ball = world.AddMesh(primitives::Sphere(0.3f, 24, 16 + i % 2));
        world.AddInstance(ball, lit, At({static_cast<float>(i) * 0.7f - 4.0f, 0.3f, 3.0f}), kMagenta);
    }
    const MeshId second = world.AddMesh(primitives::Box({1.0f, 1.0f, 1.0f}));
    world.AddInstance(second, lit, At({2.0f, 0.5f, 0.0f}), kMagenta);
    world.ReplaceMesh(first, primitives::Sphere(1.2f));
    renderer.Render(world, camera, context_.OutputViewport());
    EXPECT_TRUE(IsMagenta(pixel(boxTop)));
    EXPECT_TRUE(IsMagenta(pixel(besideBox)));
    EXPECT_TRUE(IsMagenta(pixel(keptTop)));
    EXPECT_TRUE(IsMagenta(pixel({2.0f, 1.0f, 0.0f})));
    EXPECT_TRUE(IsMagenta(pixel({-4.0f + 0.7f * 6.0f, 0.6f, 3.0f})));  // the middle ball
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(renderer.LastFrame().drawCalls,
              NullRenderer(RenderQuality::High()).Render(world, camera, context_.OutputViewport()).drawCalls);
}

TEST_F(GlRendererTest, PresentsIntoAMultisampledWindow) {
    // Windows are often made with multisampling; the finished frame must still land in them.
    FixedScene scene;
    const unsigned window = context_.Output(kWidth, kHeight, 4);
    GlRenderer renderer(RenderQuality::Low());
    ASSERT_TRUE(renderer.Ready()) << renderer.Error();
    renderer.SetOutputFramebuffer(window);
    renderer.Render(scene.world, scene.camera, context_.OutputViewport());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const Image image = renderer.Capture(context_.OutputViewport());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const glm::vec2 pit = scene.Pixel({-0.6f, 0.0f, -0.5f});
    const glm::vec2 open = scene.Pixel({0.6f, 0.0f, 2.2f});
    EXPECT_TRUE(IsGround(image.At(int(open.x), int(open.y))));
    EXPECT_LT(Luma(image.At(int(pit.x), int(pit.y))), Luma(image.At(int(open.x), int(open.y))) * 0.35f);
}

TEST(GlShaders, CompileAsDesktopAndEmbeddedGlsl) {
    {
        testing::GlTestContext desktop(testing::GlTestContext::Api::Desktop33);
        if (!desktop.Ok()) GTEST_SKIP() << "no off-screen GL: " << desktop.Error();
        GlRenderer renderer(RenderQuality::High(), ShaderDialect::Desktop330);
        EXPECT_TRUE(renderer.Ready()) << renderer.Error();
    }
    testing::GlTestContext es(testing::GlTestContext::Api::Es30);
    if (!es.Ok()) GTEST_SKIP() << "no off-screen GLES 3: " << es.Error();
    GlRenderer renderer(RenderQuality::High(), ShaderDialect::Es300);
    ASSERT_TRUE(renderer.Ready()) << renderer.Error();
    // The ES path draws the same scene: the pit dark in the lit ground.
    FixedScene scene;
    renderer.SetOutputFramebuffer(es.Output(kWidth, kHeight));
    renderer.Render(scene.world, scene.camera, es.OutputViewport());
    const Image image = renderer.Capture(es.OutputViewport());
    const glm::vec2 pit = scene.Pixel({-0.6f, 0.0f, -0.5f});
    const glm::vec2 open = scene.Pixel({0.6f, 0.0f, 2.2f});
    EXPECT_TRUE(IsGround(image.At(int(open.x), int(open.y))));
    EXPECT_LT(Luma(image.At(int(pit.x), int(pit.y))), Luma(image.At(int(open.x), int(open.y))) * 0.35f);
}

TEST(GlShaders, ABrokenShaderReportsWhichOneAndWhy) {
    // Compiling the desktop text in an ES context must fail with a named program and the compiler's log.
    testing::GlTestContext es(testing::GlTestContext::Api::Es30);
    if (!es.Ok()) GTEST_SKIP() << "no off-screen GLES 3: " << es.Error();
    log::Capture capture;
    GlRenderer renderer(RenderQuality::High(), ShaderDialect::Desktop330);
    EXPECT_FALSE(renderer.Ready());
    EXPECT_NE(renderer.Error().find("shader 'lit' failed"), std::string::npos) << renderer.Error();
    EXPECT_EQ(capture.Count("shader 'lit' failed"), 1);
}

}  // namespace
}  // namespace sinkhole::render
