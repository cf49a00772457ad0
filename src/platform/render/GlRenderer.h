// GlRenderer.h: the OpenGL 3.3 core / ES 3.0 renderer. It draws into a context the caller made current.
#pragma once

#include <memory>
#include <string>

#include "platform/render/IRenderer.h"
#include "platform/render/Image.h"
#include "platform/render/ShaderSources.h"

namespace sinkhole::render {

class GlRenderer final : public IRenderer {
public:
    // Compiles the shaders and makes the fixed buffers; check Ready() and Error() afterwards.
    explicit GlRenderer(const RenderQuality& quality = RenderQuality::High(),
                        ShaderDialect dialect = ShaderDialect::Desktop330);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool Ready() const;
    const std::string& Error() const;

    // The framebuffer the finished frame is copied into (0: the window).
    void SetOutputFramebuffer(unsigned framebuffer);
    // Multisampling the device offers (asked once at start).
    int MaxSamples() const;

    void SetQuality(const RenderQuality& quality) override;
    RenderQuality Quality() const override;
    // One world per renderer: meshes are uploaded once and again only when their version changes.
    FrameStats Render(const RenderWorld& world, const Camera& camera, const Viewport& viewport) override;
    const FrameStats& LastFrame() const override;

    // Reads a rectangle of the output framebuffer back (top row first), resolving a multisampled one.
    Image Capture(const Viewport& viewport) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sinkhole::render
