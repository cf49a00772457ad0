// MeshPulling.cpp: vertex classes and places in the vertex store.
#include "platform/render/MeshPulling.h"

#include <algorithm>

namespace sinkhole::render::pulling {

// Picks the smallest class that holds a mesh (63 vertices fit class 0, 64 need class 1) and hands
// out store ranges by moving `end` forward; a range left behind is not reused.
std::uint8_t ClassOf(std::uint32_t vertices) {
    if (vertices == 0) return kClassicClass;
    for (std::uint8_t k = 0; k < kClasses; ++k) {
        if (vertices <= ClassVertices(k)) return k;
    }
    return kClassicClass;
}

PulledSlot Place(std::uint32_t vertices, std::uint32_t shared, const PulledSlot& previous,
                 std::uint32_t& end) {
    PulledSlot slot;
    slot.vertexClass = ClassOf(vertices);
    if (slot.vertexClass == kClassicClass) return {};
    if (vertices <= previous.room) {
        slot.first = previous.first;
        // The old room is kept, so a mesh that shrinks can grow back in place.
        slot.room = previous.room;
    } else if (vertices <= kStoreVertices - end) {
        slot.first = end;
        slot.room = vertices;
        end += vertices;
    } else {
        return {};
    }
    slot.vertices = vertices;
    // With 36 vertices, 24 of them shared, class 0 costs 63 - 24 = 39 extra.
    slot.extraVertices = ClassVertices(slot.vertexClass) - std::min(shared, vertices);
    return slot;
}

}  // namespace sinkhole::render::pulling
