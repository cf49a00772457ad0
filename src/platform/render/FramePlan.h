// FramePlan.h: the draw calls a frame of a culled draw list takes, the same for every renderer.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/RenderTypes.h"

namespace sinkhole::render {

class RenderWorld;

// Shadow pass: one call per shadow run. Main pass: the pit with its rim (one call) when the hole is open,
// each ground patch in view (and the square around the opening on the patches it touches), one call per
// draw (pulled batches of one material and vertex class share one; contact-shadow batches only when there is
// no shadow map), one for all particles and one for all
// debug lines; and one to present the finished scene on the output.
// `casters` is the list seen from the sun (null when shadows are off).
FrameStats PlanFrame(const DrawList& list, const DrawList* casters, const RenderWorld& world,
                     const RenderQuality& quality);

// Half the width of the square of ground around the opening that is drawn with the cut.
float HoleCutHalfWidth(const HoleOpening& hole);
// Whether the square around an open hole overlaps the patch, so the patch needs its cut square drawn.
bool HoleCutTouches(const Ground& ground, const HoleOpening& hole);

}  // namespace sinkhole::render
