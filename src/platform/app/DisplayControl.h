// DisplayControl.h: what the game may change about the display: the frame rate and the 3D render resolution.
#pragma once

#include <glm/vec2.hpp>

namespace sinkhole {

// Given to the game by the desktop driver (headless runs have none). On the desktop the window is never
// made full screen: a smaller resolution scales the 3D scene inside it.
class DisplayControl {
public:
    virtual ~DisplayControl() = default;
    // The display's own size in pixels, however often the resolution was changed.
    virtual glm::ivec2 NativeSize() const = 0;
    // Frames per second to aim for; the command line's --target-fps stays an upper bound.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    // The resolution to render the 3D scene at, relative to NativeSize().
    virtual void SetRenderResolution(glm::ivec2 size) = 0;
};

}  // namespace sinkhole
