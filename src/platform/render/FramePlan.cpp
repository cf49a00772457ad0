// FramePlan.cpp: counts the calls of a frame from its draw list and the world's extras.
#include "platform/render/FramePlan.h"

#include "platform/render/RenderWorld.h"

#include <cmath>

namespace sinkhole::render {

float HoleCutHalfWidth(const HoleOpening& hole) {
    return hole.radius * 1.05f;
}

bool HoleCutTouches(const Ground& ground, const HoleOpening& hole) {
    const float h = HoleCutHalfWidth(hole);
    return std::abs(hole.centre.x - ground.centre.x) < ground.halfSize.x + h &&
           std::abs(hole.centre.y - ground.centre.y) < ground.halfSize.y + h;
}

FrameStats PlanFrame(const DrawList& list, const DrawList* casters, const RenderWorld& world,
                     const RenderQuality& quality) {
    FrameStats stats;
    stats.batches = static_cast<int>(list.Batches().size());
    // Contact shadows stand in for the shadow map: with one they are not drawn.
    const bool shadowMap = quality.shadows && casters != nullptr;
    int skipped = 0;
    for (const Batch& draw : list.Draws()) {
        if (draw.contactShadow && shadowMap) ++skipped;
    }
    stats.instancesDrawn = static_cast<int>(list.Instances().size());
    stats.instancesCulled = list.Culled();
    stats.shadowDrawCalls = quality.shadows && casters ? static_cast<int>(casters->ShadowRuns().size()) : 0;
    stats.holeDrawn = world.hole.open && world.hole.radius > 0.0f;
    stats.particles = world.ParticleCount();
    stats.debugLines = world.Debug().LineCount();
    stats.paddingTriangles =
        static_cast<long>(list.DrawPadding() + (shadowMap ? casters->ShadowPadding() : 0));
    // The draws made and the present of the finished scene.
    int main = static_cast<int>(list.Draws().size()) - skipped + 1;
    if (stats.holeDrawn) main += 1;  // the pit and its rim
    for (std::size_t i = 0; i < world.grounds.size(); ++i) {
        if (!list.GroundInView(i)) continue;
        main += 1;
        if (stats.holeDrawn && HoleCutTouches(world.grounds[i], world.hole)) main += 1;
    }
    if (stats.particles > 0) main += 1;
    if (stats.debugLines > 0) main += 1;
    stats.drawCalls = stats.shadowDrawCalls + main;
    return stats;
}

}  // namespace sinkhole::render
