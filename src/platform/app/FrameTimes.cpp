// FrameTimes.cpp: percentiles of the recorded frame times.
#include "platform/app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sinkhole {

// Works out the percentile and the mean when asked, leaving the stored times in the order they
// came.
double FrameTimes::PercentileMs(double share) const {
    if (ms_.empty()) return 0;
    std::vector<double> sorted = ms_;
    // The rank rounds down: with 10 frames and a share of 0.99, 0.99 * 9 = 8.91 picks index 8, the
    // second largest.
    const auto rank = static_cast<std::size_t>(std::clamp(share, 0.0, 1.0) * static_cast<double>(sorted.size() - 1));
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank), sorted.end());
    return sorted[rank];
}

double FrameTimes::MeanMs() const {
    if (ms_.empty()) return 0;
    return std::accumulate(ms_.begin(), ms_.end(), 0.0) / static_cast<double>(ms_.size());
}

}  // namespace sinkhole
