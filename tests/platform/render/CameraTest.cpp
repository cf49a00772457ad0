// CameraTest.cpp: world-screen projections agree with each other and with the frustum test.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"

namespace sinkhole::render {
namespace {

Camera Overhead() {
    Camera c;
    c.position = {2.0f, 12.0f, 9.0f};
    c.LookAt({2.0f, 0.0f, 1.0f});
    return c;
}

const glm::vec2 kViewport{540.0f, 960.0f};

TEST(Camera, TheLookedAtPointIsInTheMiddleOfTheScreen) {
    const Camera c = Overhead();
    const ScreenPoint p = c.WorldToScreen({2.0f, 0.0f, 1.0f}, kViewport);
    EXPECT_TRUE(p.inFront);
    EXPECT_NEAR(p.pixels.x, 270.0f, 0.01f);
    EXPECT_NEAR(p.pixels.y, 480.0f, 0.01f);
    EXPECT_NEAR(p.depth, glm::length(glm::vec3(0, 12, 8)), 1e-3f);
    // Screen y grows downwards: a point farther up the map (towards -z) is higher on screen.
    EXPECT_LT(c.WorldToScreen({2.0f, 0.0f, -2.0f}, kViewport).pixels.y, 480.0f);
    // The game's world keeps +x on the right of a view down +z, so this view down -z shows +x on the left.
    EXPECT_LT(c.WorldToScreen({4.0f, 0.0f, 1.0f}, kViewport).pixels.x, 270.0f);
    EXPECT_FALSE(c.WorldToScreen({2.0f, 20.0f, 20.0f}, kViewport).inFront);
}

TEST(Camera, ScreenToGroundInvertsWorldToScreen) {
    const Camera c = Overhead();
    for (glm::vec3 ground :
         {glm::vec3(0, 0, 0), glm::vec3(5, 0, -3), glm::vec3(-1.5f, 0, 4), glm::vec3(2, 0, 1)}) {
        SCOPED_TRACE(ground.x);
        const glm::vec2 pixel = c.WorldToScreen(ground, kViewport).pixels;
        const auto hit = c.ScreenToPlane(pixel, kViewport);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(glm::length(*hit - ground), 0.0f, 1e-3f);
    }
    // A ray through the top of a screen looking level never reaches the ground.
    Camera level;
    level.position = {0, 2, 0};
    level.LookAt({0, 2, -10});
    EXPECT_FALSE(level.ScreenToPlane({270, 10}, kViewport).has_value());
}

TEST(Frustum, SpheresInsideTouchingAndOutside) {
    const Camera c = Overhead();
    const Frustum f(c.ViewProjection(kViewport.x / kViewport.y));
    struct Case {
        glm::vec3 centre;
        float radius;
        bool visible;
    };
    const Case cases[] = {
        {{2, 0, 1}, 0.5f, true},  // in the middle
        {{2, 0, 40}, 1.0f, false},  // behind the camera
        {{60, 0, 1}, 1.0f, false},  // far to the side
        {{2, 0, -500}, 1.0f, false},  // beyond the far plane
        {{2, 14, 11}, 4.0f, true},  // wraps around the camera
    };
    for (const Case& k : cases) {
        EXPECT_EQ(f.IntersectsSphere(k.centre, k.radius), k.visible) << k.centre.x << "," << k.centre.z;
    }
    // A sphere just outside the picture's right edge (world -x in this view) is culled, a larger one at
    // the same place is not.
    const glm::vec3 edge = *c.ScreenToPlane({kViewport.x, 480}, kViewport);
    EXPECT_FALSE(f.IntersectsSphere(edge + glm::vec3(-1.0f, 0, 0), 0.2f));
    EXPECT_TRUE(f.IntersectsSphere(edge + glm::vec3(-1.0f, 0, 0), 1.2f));
}

}  // namespace
}  // namespace sinkhole::render
