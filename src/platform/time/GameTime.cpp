// GameTime.cpp: advancing the world's clock in whole ticks.
#include "platform/time/GameTime.h"

#include <cmath>

namespace sinkhole {

// BeginFrame and Step turn seconds into ticks and both end in BeginFrameTicks, which adds the
// frame's durations to the running game and real totals; fixed steps are counted apart from
// frames.
void GameTime::BeginFrame(double scaledSeconds, double unscaledSeconds) {
    BeginFrameTicks(SecondsToTicks(scaledSeconds), SecondsToTicks(unscaledSeconds));
}

void GameTime::BeginFrameTicks(Ticks scaled, Ticks unscaled) {
    deltaTicks_ = scaled > 0 ? scaled : 0;
    unscaledDeltaTicks_ = unscaled > 0 ? unscaled : 0;
    timeTicks_ += deltaTicks_;
    realTicks_ += unscaledDeltaTicks_;
    frameCount_ += 1;
}

void GameTime::Step(double unscaledSeconds) {
    const Ticks unscaled = SecondsToTicks(unscaledSeconds > 0 ? unscaledSeconds : 0.0);
    Ticks scaled = unscaled;
    if (timeScale_ != 1.0) {
        // At scale 0.5 a 3-tick frame gives 1.5: one tick now and 0.5 carried, so the next such
        // frame gives 2.
        const double exact = static_cast<double>(unscaled) * timeScale_ + scaleRemainder_;
        scaled = static_cast<Ticks>(std::floor(exact));
        scaleRemainder_ = exact - static_cast<double>(scaled);
    }
    BeginFrameTicks(scaled, unscaled);
}

void GameTime::BeginFixedStep() {
    fixedTicks_ += kFixedStepTicks;
    fixedStepCount_ += 1;
}

void GameTime::SetTimeScale(double scale) {
    // NaN fails the comparison, so it ends up as 0 too.
    timeScale_ = (scale > 0 && std::isfinite(scale)) ? scale : 0.0;
}

}  // namespace sinkhole
