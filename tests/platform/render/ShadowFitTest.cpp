// ShadowFitTest.cpp: the sun's shadow box covers what the camera sees of the ground and does not crawl.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/ShadowFit.h"

namespace sinkhole::render {
namespace {

TEST(ShadowFit, CoversTheGroundInViewForEverySunAngle) {
    Camera camera;
    camera.position = {4.0f, 14.0f, 12.0f};
    camera.LookAt({4.0f, 0.0f, 0.0f});
    const glm::vec2 size(540, 960);
    for (glm::vec3 sun : {glm::vec3(0.5f, -1.0f, -0.45f), glm::vec3(0, -1, 0), glm::vec3(-1, -0.4f, 0.2f)}) {
        SCOPED_TRACE(sun.x);
        const ShadowView view = FitShadow(camera, size.x / size.y, sun, 2048);
        for (glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(540, 0), glm::vec2(0, 960), glm::vec2(540, 960),
                                glm::vec2(270, 480)}) {
            const glm::vec3 ground = *camera.ScreenToPlane(pixel, size);
            for (float height : {0.0f, 3.0f}) {  // the ground and the top of a prop standing there
                const glm::vec4 clip =
                    view.viewProjection * glm::vec4(ground + glm::vec3(0, height, 0), 1.0f);
                EXPECT_LE(std::abs(clip.x), 1.0f);
                EXPECT_LE(std::abs(clip.y), 1.0f);
                EXPECT_LE(std::abs(clip.z), 1.0f);
            }
        }
    }
}

TEST(ShadowFit, MovesInWholeTexels) {
    // Sliding the camera by a fraction of the map shifts the box by a whole number of shadow-map texels.
    Camera camera;
    camera.position = {0.0f, 14.0f, 12.0f};
    camera.LookAt({0.0f, 0.0f, 0.0f});
    const glm::vec3 sun(0.5f, -1.0f, -0.45f);
    const ShadowView a = FitShadow(camera, 0.5625f, sun, 1024);
    camera.position.x += 0.37f;
    const ShadowView b = FitShadow(camera, 0.5625f, sun, 1024);
    ASSERT_EQ(a.radius, b.radius);
    const glm::vec4 shift =
        b.viewProjection * glm::vec4(0, 0, 0, 1) - a.viewProjection * glm::vec4(0, 0, 0, 1);
    const float texels = shift.x * 0.5f * 1024.0f;
    EXPECT_GE(std::abs(texels), 1.0f);
    EXPECT_NEAR(texels, std::round(texels), 1e-2f);
}

}  // namespace
}  // namespace sinkhole::render
