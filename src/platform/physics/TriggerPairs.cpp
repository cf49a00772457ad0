// TriggerPairs.cpp: turns per-step overlap lists into enter and exit events, once per pair.
#include "platform/physics/TriggerPairs.h"

#include <algorithm>

namespace sinkhole::physics {

namespace {

// Pairs are ordered by slot of the first, then of the second, which is the order events go out in:
// the same scene gives the same event order.
bool Before(const BodyPair& a, const BodyPair& b) {
    if (a.first.index != b.first.index) return a.first.index < b.first.index;
    return a.second.index < b.second.index;
}

bool SameSlots(const BodyPair& a, const BodyPair& b) {
    return a.first.index == b.first.index && a.second.index == b.second.index;
}

}  // namespace

void TriggerPairs::Finish() {
    std::sort(current_.begin(), current_.end(), Before);
    current_.erase(std::unique(current_.begin(), current_.end(), SameSlots), current_.end());

    entered_.clear();
    exited_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && Before(previous_[i], current_[j]))) {
            exited_.push_back(previous_[i++]);
        } else if (i == previous_.size() || Before(current_[j], previous_[i])) {
            entered_.push_back(current_[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    previous_.swap(current_);
}

void TriggerPairs::Forget(std::uint32_t slot) {
    auto holds = [slot](const BodyPair& p) { return p.first.index == slot || p.second.index == slot; };
    previous_.erase(std::remove_if(previous_.begin(), previous_.end(), holds), previous_.end());
}

void TriggerPairs::Clear() {
    previous_.clear();
    current_.clear();
    entered_.clear();
    exited_.clear();
}

}  // namespace sinkhole::physics
