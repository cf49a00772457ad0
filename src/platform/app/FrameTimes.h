// FrameTimes.h: how long each frame's update took, kept for the run report's median and 99th percentile.
#pragma once

#include <cstddef>
#include <vector>

namespace sinkhole {

class FrameTimes {
public:
    void Record(double seconds) { ms_.push_back(seconds * 1000.0); }
    std::size_t Count() const { return ms_.size(); }
    // The value below which `share` (0..1) of the frames lie, in milliseconds; 0 with no frames.
    double PercentileMs(double share) const;
    // The mean in milliseconds: where the clock is coarse (a browser's performance.now() moves in steps of
    // 0.1 ms), the mean of many frames still holds while single frames and percentiles do not.
    double MeanMs() const;

private:
    std::vector<double> ms_;
};

}  // namespace sinkhole
