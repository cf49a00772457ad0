// HoleRimTest.cpp: the drawn opening, the mouth and the hole's mover agree: at every scale the mover is as
// wide as the drawn rim, so the visible edge stops at a wall instead of sliding under it.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/hole/HoleFixture.h"
#include "platform/physics/CharacterMover.h"
#include "platform/render/RenderWorld.h"
#include "play/HoleOpeningSync.h"

namespace sinkhole {
namespace {

struct RimWorld : testing::HoleWorld {
    render::RenderWorld drawn;
    HoleOpeningSync* opening = nullptr;
    CharacterMover* mover = nullptr;

    RimWorld() {
        HoleBehavior& behavior = *hole.behavior;
        opening = &behavior.Object().AddComponent<HoleOpeningSync>(drawn, *behavior.holeScaler);
        mover = behavior.GetComponent<CharacterMover>();
        Steps(1);
    }
    // The drawn rim's outer radius, as the renderer draws it.
    float DrawnEdge() {
        opening->Push();
        return drawn.hole.radius * (1.0f + drawn.hole.rimWidth);
    }
    // Drives the mover one way until a wall stops it.
    void DriveInto(glm::vec3 direction) {
        for (int i = 0; i < 400; ++i) {
            mover->Move(direction * 0.1f);
            Steps(1);
        }
    }
};

TEST(HoleRim, TheDrawnEdgeAndTheMoversRadiusAgreeAtEveryScale) {
    for (const float scale : {1.6f, 4.1f, 8.0f}) {
        SCOPED_TRACE(scale);
        RimWorld w;
        w.hole.behavior->ScaleHole(scale);
        const float edge = w.DrawnEdge();
        EXPECT_FLOAT_EQ(w.mover->Radius(), edge);
        EXPECT_FLOAT_EQ(edge, HoleShape::kRimOuterRadius * scale);
        // The opening is the mouth: the same radius, drawn and physical.
        EXPECT_FLOAT_EQ(w.drawn.hole.radius, HoleShape::kMouthRadius * scale);
        EXPECT_FLOAT_EQ(HoleBehavior::kMoverRadiusPerScale, HoleShape::kRimOuterRadius);
    }
}

TEST(HoleRim, DrivenIntoAWallTheVisibleRimStopsAtItsFace) {
    struct Case {
        const char* wall;
        glm::vec3 start;  // on map_01: side walls' inner faces at x = +-12, the end wall's at z = 60
        glm::vec3 direction;
        float face;
        int axis;
    };
    const Case cases[] = {
        {"right", {0, 0, 30}, {1, 0, 0}, 12.0f, 0},
        {"left", {0, 0, 30}, {-1, 0, 0}, -12.0f, 0},
        {"end", {7, 0, 40}, {0, 0, 1}, 60.0f, 2},  // beside the gate in the end wall
    };
    for (const float scale : {1.6f, 4.1f, 8.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.wall << " wall at scale " << scale);
            RimWorld w;
            w.hole.behavior->ScaleHole(scale);
            // Clear of the other walls to begin with (the end wall's gate is 3 wide either side).
            glm::vec3 start = c.start;
            if (c.axis == 2) {
                start.x = std::min(start.x, 12.0f - w.DrawnEdge() - 0.1f);
                ASSERT_GE(start.x, 3.0f) << "the hole's front would meet the gate, not the wall";
            }
            w.hole.behavior->GetTransform().SetPosition(start);
            w.Steps(1);
            w.DriveInto(c.direction);
            const float centre = w.HolePosition()[c.axis];
            const float reach = centre + (c.face > centre ? 1.0f : -1.0f) * w.DrawnEdge();
            // The rim's edge reaches the wall, and goes no further than the mover's skin short of it.
            EXPECT_NEAR(reach, c.face, 0.03f);
        }
    }
}

}  // namespace
}  // namespace sinkhole
