// FrameLoop.cpp: the fixed-step accumulator in integer ticks and the order of a frame's steps.
#include "platform/app/FrameLoop.h"

#include <cmath>

namespace sinkhole {

int FrameLoop::RunFrame(Ticks frameTicks, const InputFrame& input) {
    if (frameTicks < 0) frameTicks = 0;
    game_.OnInput(input);

    // Game time is real time times the time scale; the scaled part is kept exact over many frames.
    const double scale = game_.TimeScale();
    Ticks scaledTicks = frameTicks;
    if (scale != 1.0) {
        const double exact = static_cast<double>(frameTicks) * (scale > 0 ? scale : 0.0) + scaleRemainder_;
        scaledTicks = static_cast<Ticks>(std::floor(exact));
        scaleRemainder_ = exact - static_cast<double>(scaledTicks);
    }

    accumulator_ += scaledTicks;
    int steps = 0;
    while (accumulator_ >= kFixedStepTicks && steps < kMaxStepsPerFrame) {
        game_.FixedStep(kFixedStepSeconds);
        accumulator_ -= kFixedStepTicks;
        ++steps;
    }
    if (accumulator_ >= kFixedStepTicks) {
        // A stall: keep less than one step so the next frames do not try to catch up forever.
        const Ticks keep = accumulator_ % kFixedStepTicks;
        stats_.droppedTicks += accumulator_ - keep;
        accumulator_ = keep;
    }

    game_.Update(TicksToSeconds(scaledTicks), TicksToSeconds(frameTicks));

    stats_.frames += 1;
    stats_.fixedSteps += steps;
    stats_.simulatedTicks += scaledTicks;
    stats_.realTicks += frameTicks;
    stats_.lastFrameFixedSteps = steps;
    return steps;
}

const char* AppEventName(AppEvent event) {
    switch (event) {
        case AppEvent::FocusLost: return "focus lost";
        case AppEvent::FocusGained: return "focus gained";
        case AppEvent::Pause: return "pause";
        case AppEvent::Resume: return "resume";
        case AppEvent::Quit: return "quit";
    }
    return "?";
}

}  // namespace sinkhole
