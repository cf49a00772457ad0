// TriggerPairs.h: the overlapping trigger pairs of the last step and the enters and exits between steps.
#pragma once

#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace sinkhole::physics {

struct BodyPair {
    BodyId first;  // the trigger when only one of the two is
    BodyId second;
    friend bool operator==(const BodyPair& a, const BodyPair& b) = default;
};

// Each step the world clears the current list, adds every overlapping pair it finds (duplicates allowed:
// one per contact manifold), then Finish() compares with the previous step. Buffers are reused, so a
// steady scene allocates nothing.
class TriggerPairs {
public:
    void Begin() { current_.clear(); }
    void Add(BodyPair pair) { current_.push_back(pair); }
    void Finish();

    const std::vector<BodyPair>& Entered() const { return entered_; }
    const std::vector<BodyPair>& Exited() const { return exited_; }
    const std::vector<BodyPair>& Overlapping() const { return previous_; }

    // The body left the world: its pairs are forgotten and never reported as exits.
    void Forget(std::uint32_t slot);
    void Clear();

private:
    std::vector<BodyPair> previous_;
    std::vector<BodyPair> current_;
    std::vector<BodyPair> entered_;
    std::vector<BodyPair> exited_;
};

}  // namespace sinkhole::physics
