// Drivers.h: the two ways the game runs: a desktop window, or headless as fast as the CPU allows.
#pragma once

#include "platform/app/PlatformServices.h"

namespace sinkhole {

// Both drivers make the platform services, create the game through the context's factory, own the loop and
// call FrameLoop::RunFrame once per frame until a limit, the game or a quit request ends the run. Every run
// ends with exactly one AppEvent::Quit delivered to the game, then the report (--report) is written.
// They return the process exit code.

// No window, no audio device, no drawing; fixed frame time (--frame-time); deterministic for a seed.
int RunHeadless(const RunContext& context);

// In the web build (WebDriver.cpp) the page's canvas is the window (WebGL 2) and the browser calls each frame.
// SDL2 window with an OpenGL 3.3 core context, Dear ImGui, audio through SDL2_mixer. With --screenshot the
// window is hidden (off-screen when there is no display), frames run at the fixed frame time, and the frame
// at --at seconds is written as a PNG. In the web build (WebDriver.cpp) the page's canvas is the window, on
// WebGL 2; the call sets up the run, hands its frames to the browser and does not come back.
int RunDesktop(const RunContext& context);

}  // namespace sinkhole
