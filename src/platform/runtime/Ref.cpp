// Ref.cpp: the generation table behind object and component handles.
#include "platform/runtime/Ref.h"

namespace sinkhole {

namespace {
// Skips 0 on wrap-around, because Alive treats generation 0 as null: 4294967295 is followed by 1.
std::uint32_t NextGeneration(std::uint32_t generation) {
    ++generation;
    return generation == 0 ? 1 : generation;
}
}  // namespace

HandleTable::Id HandleTable::Acquire() {
    if (!free_.empty()) {
        std::uint32_t slot = free_.back();
        free_.pop_back();
        return Id{slot, generations_[slot]};
    }
    generations_.push_back(1);
    return Id{static_cast<std::uint32_t>(generations_.size() - 1), 1};
}

void HandleTable::Release(Id id) {
    // A second release of the same id stops here; otherwise the slot would enter free_ twice and
    // two targets could share it.
    if (!Alive(id)) return;
    generations_[id.slot] = NextGeneration(generations_[id.slot]);
    free_.push_back(id.slot);
}

void HandleTable::ReleaseAll() {
    // Slots that are already free get pushed again below, so the list must start empty.
    free_.clear();
    for (std::uint32_t slot = 0; slot < generations_.size(); ++slot) {
        generations_[slot] = NextGeneration(generations_[slot]);
        free_.push_back(slot);
    }
}

}  // namespace sinkhole
