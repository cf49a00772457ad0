// GameTime.h: the world's clock: frame time, unscaled time, time scale, fixed step and frame count.
#pragma once

#include <cstdint>

#include "platform/app/Ticks.h"

namespace sinkhole {

// Game time is real time times the time scale. The world advances the clock once per frame with the
// frame's durations from the driver (already scaled by the loop) and once per fixed step. Times are kept
// in integer ticks so waits of 0.02 s or 1/60 s land on exact frames however long the game runs.
// Tests are the injectable clock's users: they build one and call Step() or BeginFrame() themselves.
class GameTime {
public:
    static constexpr double kFixedStep = kFixedStepSeconds;

    // --- Advancing (the world, or a test) ---

    // Starts a frame that lasted `scaledSeconds` of game time and `unscaledSeconds` of real time.
    void BeginFrame(double scaledSeconds, double unscaledSeconds);
    void BeginFrameTicks(Ticks scaled, Ticks unscaled);
    // Starts a frame of `unscaledSeconds` real time, scaling it by TimeScale() here (tests and tools
    // that have no frame loop in front of them). A fraction of a tick is carried to the next frame.
    void Step(double unscaledSeconds);
    // Called by the world before each fixed step runs.
    void BeginFixedStep();

    void SetTimeScale(double scale);  // clamped at 0
    double TimeScale() const { return timeScale_; }

    // --- Reading ---

    // Game seconds of this frame, and real seconds of it.
    double DeltaTime() const { return TicksToSeconds(deltaTicks_); }
    double UnscaledDeltaTime() const { return TicksToSeconds(unscaledDeltaTicks_); }
    double FixedDeltaTime() const { return kFixedStep; }
    // Game seconds, real seconds and fixed-step game seconds since start.
    double Time() const { return TicksToSeconds(timeTicks_); }
    double RealTimeSinceStart() const { return TicksToSeconds(realTicks_); }
    double FixedTime() const { return TicksToSeconds(fixedTicks_); }
    // Frames and fixed steps begun so far.
    std::int64_t FrameCount() const { return frameCount_; }
    std::int64_t FixedStepCount() const { return fixedStepCount_; }

    Ticks TimeTicks() const { return timeTicks_; }
    Ticks RealTicks() const { return realTicks_; }
    Ticks DeltaTicks() const { return deltaTicks_; }
    Ticks UnscaledDeltaTicks() const { return unscaledDeltaTicks_; }

    // Back to time zero, frame zero and scale 1.
    void Reset() { *this = GameTime{}; }

private:
    double timeScale_ = 1.0;
    double scaleRemainder_ = 0.0;
    Ticks deltaTicks_ = 0;
    Ticks unscaledDeltaTicks_ = 0;
    Ticks timeTicks_ = 0;
    Ticks realTicks_ = 0;
    Ticks fixedTicks_ = 0;
    std::int64_t frameCount_ = 0;
    std::int64_t fixedStepCount_ = 0;
};

// Which clock a wait, a delayed call or a timer runs on.
enum class TimeKind { Game, Real };

}  // namespace sinkhole
