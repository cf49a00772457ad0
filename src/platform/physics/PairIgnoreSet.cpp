// PairIgnoreSet.cpp: the ignored-pair set behind PhysicsWorld::SetPairIgnored.
#include "platform/physics/PairIgnoreSet.h"

#include <algorithm>

namespace sinkhole::physics {

namespace {

// Stores each ignored pair twice, once in each slot's partner list, so that clearing a slot visits
// only its own partners. Add, Remove and RemoveAll must keep both halves and pairCount_ in step.
// The lists are unordered, because erasing here moves the last element into the gap: taking 4 out
// of {4, 7, 9} leaves {9, 7}.
bool EraseOne(std::vector<std::uint32_t>& list, std::uint32_t value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    *it = list.back();
    list.pop_back();
    return true;
}

const std::vector<std::uint32_t> kNoPartners;

}  // namespace

std::vector<std::uint32_t>& PairIgnoreSet::ListOf(std::uint32_t slot) {
    // Growing can move the lists, so a reference from an earlier call may dangle; Add finishes
    // with one before asking for the next.
    if (slot >= partners_.size()) partners_.resize(slot + 1);
    return partners_[slot];
}

bool PairIgnoreSet::Add(std::uint32_t a, std::uint32_t b) {
    if (a == b || Contains(a, b)) return false;
    ListOf(a).push_back(b);
    ListOf(b).push_back(a);
    ++pairCount_;
    return true;
}

bool PairIgnoreSet::Remove(std::uint32_t a, std::uint32_t b) {
    if (!Contains(a, b)) return false;
    // Contains has already shown that both slots are in range.
    EraseOne(partners_[a], b);
    EraseOne(partners_[b], a);
    --pairCount_;
    return true;
}

bool PairIgnoreSet::Contains(std::uint32_t a, std::uint32_t b) const {
    if (a >= partners_.size() || b >= partners_.size()) return false;
    const auto& shorter = partners_[a].size() <= partners_[b].size() ? partners_[a] : partners_[b];
    std::uint32_t other = &shorter == &partners_[a] ? b : a;
    return std::find(shorter.begin(), shorter.end(), other) != shorter.end();
}

const std::vector<std::uint32_t>& PairIgnoreSet::RemoveAll(std::uint32_t a) {
    removed_.clear();
    if (a >= partners_.size()) return removed_;
    removed_.swap(partners_[a]);
    // The swap left slot a empty, so these erasures cannot disturb the list being walked.
    for (std::uint32_t other : removed_) EraseOne(partners_[other], a);
    pairCount_ -= removed_.size();
    return removed_;
}

const std::vector<std::uint32_t>& PairIgnoreSet::Partners(std::uint32_t a) const {
    return a < partners_.size() ? partners_[a] : kNoPartners;
}

void PairIgnoreSet::Clear() {
    partners_.clear();
    removed_.clear();
    pairCount_ = 0;
}

}  // namespace sinkhole::physics
