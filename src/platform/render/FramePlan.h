// FramePlan.h: the draw calls a frame of a culled draw list takes, the same for every renderer.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/RenderTypes.h"

namespace sinkhole::render {

class RenderWorld;

// Shadow pass: one call per shadow run. Main pass: the pit and its rim when the hole is open, each ground patch,
// one call per batch, one for all particles and one for all debug lines.
FrameStats PlanFrame(const DrawList& list, const RenderWorld& world, const RenderQuality& quality);

}  // namespace sinkhole::render
