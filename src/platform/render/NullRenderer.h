// NullRenderer.h: the headless renderer: culls and batches like the GL one and counts what it would draw.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/IRenderer.h"

namespace sinkhole::render {

class NullRenderer final : public IRenderer {
public:
    explicit NullRenderer(const RenderQuality& quality = RenderQuality::Low()) : quality_(quality) {}

    void SetQuality(const RenderQuality& quality) override { quality_ = quality; }
    RenderQuality Quality() const override { return quality_; }
    FrameStats Render(const RenderWorld& world, const Camera& camera, const Viewport& viewport) override;
    const FrameStats& LastFrame() const override { return last_; }

    int FramesRendered() const { return frames_; }

private:
    RenderQuality quality_;
    DrawList list_;
    DrawList casters_;
    FrameStats last_;
    int frames_ = 0;
};

}  // namespace sinkhole::render
