// FrameLoop.h: one frame of the game: input, fixed steps from a tick accumulator, update, draw.
#pragma once

#include <cstdint>

#include "platform/app/Game.h"
#include "platform/app/Ticks.h"

namespace sinkhole {

struct FrameLoopStats {
    std::int64_t frames = 0;
    std::int64_t fixedSteps = 0;
    Ticks simulatedTicks = 0;  // game time that passed (scaled)
    Ticks realTicks = 0;       // frame time fed to the loop (unscaled)
    int lastFrameFixedSteps = 0;
    std::int64_t droppedTicks = 0;  // catch-up time thrown away after a stall
};

// The drivers own the loop and call RunFrame once per frame; the frame never blocks.
class FrameLoop {
public:
    // At most this many fixed steps run in one frame; time beyond that is dropped so a stall cannot spiral.
    static constexpr int kMaxStepsPerFrame = 8;

    explicit FrameLoop(IGame& game) : game_(game) {}

    // Runs one frame that took `frameTicks` of real time. Returns the number of fixed steps it ran.
    int RunFrame(Ticks frameTicks, const InputFrame& input);

    const FrameLoopStats& Stats() const { return stats_; }
    IGame& Game() { return game_; }
    const IGame& Game() const { return game_; }

private:
    IGame& game_;
    FrameLoopStats stats_;
    Ticks accumulator_ = 0;
    double scaleRemainder_ = 0;  // fraction of a tick carried between frames when the time scale is not 1
};

}  // namespace sinkhole
