// DisplaySettings.h: what the graphics setting asks of the display: frame rate and render resolution.
#pragma once

#include <glm/vec2.hpp>

namespace sinkhole {

// The driver or renderer implements this. On a phone the resolution is the screen's; on the desktop
// it scales the render resolution inside the window and never makes the window full screen.
class IDisplaySettings {
public:
    virtual ~IDisplaySettings() = default;
    // The display's own size in pixels, however often the resolution was changed.
    virtual glm::ivec2 NativeSize() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetResolution(glm::ivec2 size) = 0;
    // False when the device says the internet cannot be reached.
    virtual bool NetworkReachable() const { return true; }
};

// Keeps what was asked for (the headless runs, tests, and the desktop until its driver takes it over).
class RecordingDisplaySettings final : public IDisplaySettings {
public:
    explicit RecordingDisplaySettings(glm::ivec2 native = {540, 960})
        : native_(native), resolution_(native) {}
    glm::ivec2 NativeSize() const override { return native_; }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
    void SetResolution(glm::ivec2 size) override { resolution_ = size; }
    int TargetFrameRate() const { return frameRate_; }
    glm::ivec2 Resolution() const { return resolution_; }

private:
    glm::ivec2 native_;
    glm::ivec2 resolution_;
    int frameRate_ = 60;
};

}  // namespace sinkhole
