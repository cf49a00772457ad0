// Limiter.h: the output limiter: holds the mixed sound under a ceiling below full scale, so a pile of effects
// over the music never clips.
#pragma once

namespace sinkhole {

// A peak limiter on interleaved float samples: where a frame's loudest channel would pass the ceiling the
// gain drops at once to hold it there, and recovers towards 1 over the release time. Below the ceiling, with
// the gain recovered, samples pass unchanged. Works in place and allocates nothing (it runs in the audio
// callback).
class Limiter {
public:
    static constexpr float kCeiling = 0.891f;  // -1 dBFS
    static constexpr float kReleaseSeconds = 0.15f;

    explicit Limiter(int sampleRate = 44100);

    void Process(float* samples, int frames, int channels);
    float Gain() const { return gain_; }
    // How many frames were turned down so far (for the log and the tests).
    long LimitedFrames() const { return limitedFrames_; }

private:
    float release_;  // share of the way back to 1 the gain moves per frame
    float gain_ = 1.0f;
    long limitedFrames_ = 0;
};

}  // namespace sinkhole
