// DesktopSession.h: the SDL2 window, GL context, Dear ImGui, fonts and audio device a windowed run holds.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/app/AudioDevice.h"
#include "platform/app/DisplayControl.h"
#include "platform/render/GlRenderer.h"

struct SDL_Window;
struct ImFont;

namespace sinkhole {

// True when an X11 or Wayland display is named in the environment.
bool HasDisplay();

// Everything SDL, GL and ImGui need, torn down in reverse order whatever happens.
class DesktopSession {
public:
    DesktopSession() = default;
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;
    ~DesktopSession();

    // Returns an error text, or empty when the window and context are up. `screenshot` opens a hidden
    // window (off-screen when there is no display) at the high preset.
    std::string Open(bool screenshot);
    // The size of the surface drawn to, in pixels.
    void DrawableSize(int& width, int& height) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;  // SDL_GLContext
    AudioDevice audio;
    std::unique_ptr<render::GlRenderer> renderer;
    bool vsync = false;
    ImFont* regularFont = nullptr;
    ImFont* boldFont = nullptr;
    ImFont* overlayFont = nullptr;

private:
    bool sdl_ = false;
    bool imguiSdl_ = false;
    bool imguiGl_ = false;
};

// Frame rate and render resolution as the game asks for them; the window itself never changes mode.
class DesktopDisplay final : public DisplayControl {
public:
    DesktopDisplay(int fpsCap, render::GlRenderer* renderer);
    glm::ivec2 NativeSize() const override { return native_; }
    void SetTargetFrameRate(int framesPerSecond) override;
    void SetRenderResolution(glm::ivec2 size) override;
    int TargetFps() const { return fps_; }

private:
    int fpsCap_;
    int fps_;
    render::GlRenderer* renderer_;
    render::RenderQuality baseQuality_;
    glm::ivec2 native_;
};

}  // namespace sinkhole
