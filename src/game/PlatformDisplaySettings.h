// PlatformDisplaySettings.h: the graphics setting's display, answered by the desktop driver's display
// control.
#pragma once

#include "game/DisplaySettings.h"
#include "platform/app/DisplayControl.h"

namespace sinkhole {

class PlatformDisplaySettings final : public IDisplaySettings {
public:
    explicit PlatformDisplaySettings(DisplayControl& control) : control_(control) {}
    glm::ivec2 NativeSize() const override { return control_.NativeSize(); }
    void SetTargetFrameRate(int framesPerSecond) override { control_.SetTargetFrameRate(framesPerSecond); }
    void SetResolution(glm::ivec2 size) override { control_.SetRenderResolution(size); }

private:
    DisplayControl& control_;
};

}  // namespace sinkhole
