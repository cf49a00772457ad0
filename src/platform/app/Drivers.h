// Drivers.h: the two ways the game runs: a desktop window, or headless as fast as the CPU allows.
#pragma once

#include "platform/app/FrameLoop.h"
#include "platform/app/Options.h"
#include "platform/app/RunReport.h"

namespace sinkhole {

// Both drivers own the loop and call FrameLoop::RunFrame once per frame until a limit, the game or a quit
// request ends the run. Every run ends with exactly one AppEvent::Quit delivered to the game.
// They return the process exit code and fill `summary`.

// No window, no audio device, no drawing; fixed frame time (--frame-time); deterministic for a seed.
int RunHeadless(FrameLoop& loop, const Options& options, RunSummary& summary);

// SDL2 window with an OpenGL 3.3 core context, Dear ImGui, audio through SDL2_mixer. With --screenshot the
// window is hidden (off-screen when there is no display), frames run at the fixed frame time, and the frame
// at --at seconds is written as a PNG.
int RunDesktop(FrameLoop& loop, const Options& options, RunSummary& summary);

}  // namespace sinkhole
