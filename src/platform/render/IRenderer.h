// IRenderer.h: what the drivers and the game call to draw a RenderWorld; the GL and the null renderer share
// it.
#pragma once

#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"

namespace sinkhole::render {

class RenderWorld;

class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual void SetQuality(const RenderQuality& quality) = 0;
    virtual RenderQuality Quality() const = 0;

    // Draws the world as the camera sees it into the viewport of the output framebuffer, and leaves that
    // framebuffer bound with the viewport set, ready for 2D drawing on top.
    virtual FrameStats Render(const RenderWorld& world, const Camera& camera, const Viewport& viewport) = 0;
    virtual const FrameStats& LastFrame() const = 0;
};

}  // namespace sinkhole::render
