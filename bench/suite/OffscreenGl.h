// OffscreenGl.h: SDL's off-screen video driver with a GL 3.3 core context, the 3D renderer and ImGui with the
// game's fonts: everything a window would give the game to draw a frame, with no window shown.
#pragma once

#include <memory>
#include <string>

#include "offscreen/OffscreenContext.h"
#include "platform/render/GlRenderer.h"

struct ImFont;

namespace sinkhole {
class GameApp;
}

namespace sinkhole::bench {

class OffscreenGl {
public:
    static constexpr int kWidth = offscreen::kWidth;
    static constexpr int kHeight = offscreen::kHeight;

    // `devicePreset`: the quality a window would pick on this GL device (low on a software rasteriser);
    // otherwise the high preset, the game's full picture.
    explicit OffscreenGl(bool devicePreset = false);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }

    // A new 3D renderer (each game gets its own, as each run of the game would).
    void ResetRenderer();
    render::GlRenderer* Renderer() { return renderer_.get(); }
    // The preset the renderers are made with.
    const render::RenderQuality& Quality() const { return quality_; }

    // Draws the game's frame (scene and interface) and waits for the GL to finish it. Returns the triangles
    // the scene sent to the GL (shadow pass included).
    long DrawFrame(GameApp& game, double realSeconds);

private:
    offscreen::OffscreenContext context_;  // first: made before and released after everything else
    std::unique_ptr<render::GlRenderer> renderer_;
    render::RenderQuality quality_ = render::RenderQuality::High();
    bool devicePreset_ = false;
    ImFont* regular_ = nullptr;
    ImFont* bold_ = nullptr;
    unsigned query_ = 0;
    bool ok_ = false;
    std::string error_;
};

}  // namespace sinkhole::bench
