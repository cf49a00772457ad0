// DesktopRunner.h: one windowed frame as named steps (events, advance, draw) behind StepOnce().
#pragma once

#include <cstdint>
#include <string>

#include "platform/app/DevOverlay.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/ImGuiCanvas.h"
#include "platform/app/Letterbox.h"
#include "platform/app/PlatformServices.h"
#include "platform/app/SdlInput.h"

namespace sinkhole {

class DesktopSession;
class FrameTape;
class VideoWriter;

// Runs the game in an open session one frame at a time. StepOnce never sleeps or blocks, so a browser's
// frame callback can call it as well as the desktop loop; pacing (waiting for the next frame) is the
// caller's. With --screenshot the frame time is fixed and the frame at --at seconds is written as a PNG.
class DesktopRunner {
public:
    // `tape` (optional) records the frames or feeds them from a recording; `video` (optional) takes a
    // frame every 1/30 s of the frame time fed (times --video-speed).
    DesktopRunner(const RunContext& context, DesktopSession& session, IGame& game, FrameTape* tape = nullptr,
                  VideoWriter* video = nullptr);

    // One frame: events, advance, draw. Returns false once the run should end (see QuitReason()).
    bool StepOnce();

    // Why the run ends, or empty while it goes on.
    const std::string& QuitReason() const { return reason_; }
    int ExitCode() const { return exitCode_; }
    const FrameLoop& Loop() const { return loop_; }
    FrameLoop& Loop() { return loop_; }
    // Seconds StepOnce took last time, as the pacing sees it, and the part of it the game's update took.
    double LastStepSeconds() const { return lastStepSeconds_; }
    double LastUpdateSeconds() const { return lastUpdateSeconds_; }
    // Every frame advances the game by --frame-time instead of the time measured (runs that are timed,
    // such as the autopilot's in a browser).
    void UseFixedFrameTime() { fixedFrames_ = true; }

private:
    struct FrameSizes {
        int windowW = 0;
        int windowH = 0;
        int drawableW = 0;
        int drawableH = 0;
        ContentRect content;
        ContentRect drawContent;
    };

    FrameSizes MeasureWindow();
    void HandleEvents(const FrameSizes& sizes);
    void Advance();
    void Draw(const FrameSizes& sizes);
    void SaveFrames(const FrameSizes& sizes, bool captureNow);
    void CheckLimits();
    void Deliver(AppEvent event);
    void WriteVideoFrame(const FrameSizes& sizes);

    const RunContext& context_;
    DesktopSession& session_;
    IGame& game_;
    FrameLoop loop_;
    SdlInput input_;
    ImGuiCanvas canvas_;
    DevOverlay overlay_;
    std::string reason_;
    int exitCode_ = 0;
    FrameTape* tape_;
    VideoWriter* video_;
    bool screenshot_ = false;
    bool offscreen_ = false;  // a screenshot or a video: fixed frame time, drawn only when a frame is taken
    Ticks nextVideoTicks_ = 0;
    Ticks videoFrameTicks_ = 0;
    Ticks fixedFrameTicks_ = 0;
    Ticks screenshotTicks_ = 0;
    std::uint64_t frequency_ = 1;
    std::uint64_t last_ = 0;
    double tickRemainder_ = 0;
    double lastStepSeconds_ = 0;
    double lastUpdateSeconds_ = 0;
    bool fixedFrames_ = false;
    bool saveFrame_ = false;  // F12: the next drawn frame goes to a numbered PNG in the data folder
    int savedFrames_ = 0;
};

}  // namespace sinkhole
