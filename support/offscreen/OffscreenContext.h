// OffscreenContext.h: SDL's off-screen video driver with a hidden 540x960 window, a GL 3.3 core context and
// ImGui with the game's fonts, for the picture tests and the performance suite.
#pragma once

#include <string>

struct ImFont;
struct SDL_Window;

namespace sinkhole::offscreen {

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;

// The GL library stays loaded for the rest of the process: unloading it with the last window would leave
// the driver's last allocations looking like leaks from an unknown module.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }
    // Comfortaa (or DejaVu) at the sizes the desktop driver uses; null when neither is installed.
    ImFont* Regular() const { return regular_; }
    ImFont* Bold() const { return bold_; }
    // Shows the window's back buffer (what was drawn into framebuffer 0), as a window's frame would end.
    void Swap();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    ImFont* regular_ = nullptr;
    ImFont* bold_ = nullptr;
    bool imgui_ = false;
    bool ok_ = false;
    std::string error_;
};

}  // namespace sinkhole::offscreen
