// PairIgnoreSet.h: the set of body pairs that must not collide; a set, so ignoring twice is ignoring once.
#pragma once

#include <cstdint>
#include <vector>

namespace sinkhole::physics {

// Keyed by body slot. Each slot keeps the list of its partners; the lists stay short (a prop ignores the
// ground or the rim, the rim and ground ignore many props), so lookups are linear scans of one list.
class PairIgnoreSet {
public:
    // Returns true when the pair was not in the set before.
    bool Add(std::uint32_t a, std::uint32_t b);
    // Returns true when the pair was in the set.
    bool Remove(std::uint32_t a, std::uint32_t b);
    bool Contains(std::uint32_t a, std::uint32_t b) const;
    // Removes every pair holding `a` and hands back the partners it had (the list stays valid until the
    // next call that changes the set).
    const std::vector<std::uint32_t>& RemoveAll(std::uint32_t a);
    const std::vector<std::uint32_t>& Partners(std::uint32_t a) const;
    std::size_t PairCount() const { return pairCount_; }
    void Clear();

private:
    std::vector<std::uint32_t>& ListOf(std::uint32_t slot);
    std::vector<std::vector<std::uint32_t>> partners_;
    std::vector<std::uint32_t> removed_;
    std::size_t pairCount_ = 0;
};

}  // namespace sinkhole::physics
