// NullRenderer.cpp: a frame without a GPU: the draw list and its plan.
#include "platform/render/NullRenderer.h"

#include "platform/render/FramePlan.h"
#include "platform/render/RenderWorld.h"

namespace sinkhole::render {

FrameStats NullRenderer::Render(const RenderWorld& world, const Camera& camera, const Viewport& viewport) {
    const Frustum view(camera.ViewProjection(viewport.Aspect()));
    const bool shadows = quality_.shadows && quality_.shadowMapSize > 0;
    DrawList::BuildFrame(world, view, list_, shadows ? &casters_ : nullptr, world.lighting.shadowReach);
    last_ = PlanFrame(list_, shadows ? &casters_ : nullptr, world, quality_);
    ++frames_;
    return last_;
}

}  // namespace sinkhole::render
