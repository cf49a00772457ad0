// GlTestContext.h: an off-screen GL context (no X server) and a framebuffer to render into, for GL tests.
#pragma once

#include <string>

#include "platform/render/RenderTypes.h"

struct SDL_Window;

namespace sinkhole::render::testing {

class GlTestContext {
public:
    enum class Api { Desktop33, Es30 };

    explicit GlTestContext(Api api = Api::Desktop33);
    ~GlTestContext();
    GlTestContext(const GlTestContext&) = delete;
    GlTestContext& operator=(const GlTestContext&) = delete;

    bool Ok() const { return context_ != nullptr; }
    const std::string& Error() const { return error_; }

    // Makes (or resizes) a colour framebuffer of the given size and returns its GL name; with samples > 1 it
    // is multisampled like a window asked for with multisampling.
    unsigned Output(int width, int height, int samples = 1);
    Viewport OutputViewport() const { return {0, 0, width_, height_}; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string error_;
    unsigned fbo_ = 0;
    unsigned colour_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace sinkhole::render::testing
