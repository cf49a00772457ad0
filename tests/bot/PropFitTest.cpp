// PropFitTest.cpp: the widest horizontal span of collision shapes, as the autopilot judges what fits.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "bot/PropFit.h"
#include "platform/physics/Shape.h"

namespace sinkhole {
namespace {

// Checks two halves of the autopilot's size judgement against hand-worked numbers: ShapeFootprint,
// which reduces a collision shape to its widest span seen from above, and PropFit::Fits, which
// compares such a span with an opening. Turned and multi-part shapes are built as compounds whose
// children each carry a position and a rotation.
physics::Shape Compound(std::vector<physics::CompoundChild> children) {
    return physics::Shape::Compound(std::move(children));
}

TEST(PropFit, FootprintIsTheWidestSpanSeenFromAbove) {
    const glm::quat quarterY = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const glm::quat quarterX = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    struct Case {
        const char* what;
        physics::Shape shape;
        float span;
    };
    // Boxes are given by half extents, so {1, 0.5, 0.5} is 2 by 1 from above and spans sqrt(4 +
    // 1). The two spheres of radius 0.5 at x -1 and 1 reach from -1.5 to 1.5, hence 3.
    const std::vector<Case> cases = {
        {"a 2 x 1 box: its diagonal", physics::Shape::Box({1.0f, 0.5f, 0.5f}), std::sqrt(5.0f)},
        {"height does not count", physics::Shape::Box({0.5f, 9.0f, 0.5f}), std::sqrt(2.0f)},
        {"a box turned about the vertical",
         Compound({{physics::Shape::Box({1.0f, 0.5f, 0.5f}), {}, quarterY}}), std::sqrt(5.0f)},
        {"a standing cylinder: its diameter", physics::Shape::Cylinder(0.5f, 3.0f), 1.0f},
        // A wheel on its side spans its diameter one way and its width the other.
        {"a lying cylinder", Compound({{physics::Shape::Cylinder(0.22f, 0.16f), {}, quarterX}}),
         std::sqrt(0.44f * 0.44f + 0.16f * 0.16f)},
        {"two spheres apart: their outer edges",
         Compound(
             {{physics::Shape::Sphere(0.5f), {-1, 0, 0}, {}}, {physics::Shape::Sphere(0.5f), {1, 0, 0}, {}}}),
         3.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(ShapeFootprint(c.shape), c.span, 0.01f) << c.what;
}

TEST(PropFit, APropFitsWhenItsSpanAndTheMarginAreWithinTheOpening) {
    const PropFit fit;
    // With the default margin, a gap of 0.1 is enough and a gap of 0.02 is not.
    EXPECT_TRUE(fit.Fits(1.5f, 1.6f));
    EXPECT_FALSE(fit.Fits(1.58f, 1.6f)) << "too tight: it would rest on the rim";
    EXPECT_FALSE(fit.Fits(2.2f, 1.6f));
}

}  // namespace
}  // namespace sinkhole
