// Limiter.cpp: instant attack, exponential release, per frame across the channels.
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace sinkhole {

// Scales each frame's channels by one shared gain, which lives on between Process calls, so
// recovery runs smoothly across buffers. The constructor turns the release time into a share per
// frame: at 44100 Hz that is 1 - exp(-1/6615), about 0.00015.
Limiter::Limiter(int sampleRate)
    : release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(1, sampleRate))))) {}

void Limiter::Process(float* samples, int frames, int channels) {
    for (int f = 0; f < frames; ++f) {
        float* frame = samples + static_cast<long>(f) * channels;
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
        // Recovery comes before the peak test, so the raised gain is still checked against this
        // frame.
        gain_ += (1.0f - gain_) * release_;
        if (peak * gain_ > kCeiling) {
            gain_ = kCeiling / peak;
            ++limitedFrames_;
        }
        if (gain_ < 1.0f) {
            for (int c = 0; c < channels; ++c) frame[c] *= gain_;
        }
    }
}

}  // namespace sinkhole
