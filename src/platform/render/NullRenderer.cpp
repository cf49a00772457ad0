// NullRenderer.cpp: a frame without a GPU: the draw list and its plan.
#include "platform/render/NullRenderer.h"

#include "platform/render/FramePlan.h"
#include "platform/render/RenderWorld.h"

namespace sinkhole::render {

FrameStats NullRenderer::Render(const RenderWorld& world, const Camera& camera, const Viewport& viewport) {
    list_.Build(world, Frustum(camera.ViewProjection(viewport.Aspect())));
    last_ = PlanFrame(list_, world, quality_);
    ++frames_;
    return last_;
}

}  // namespace sinkhole::render
