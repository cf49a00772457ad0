// LayerMatrix.h: which of the 32 collision layers meet which; symmetric, everything meets by default.
#pragma once

#include <array>
#include <cstdint>

#include "platform/physics/PhysicsTypes.h"

namespace sinkhole::physics {

class LayerMatrix {
public:
    LayerMatrix() { masks_.fill(kAllLayers); }

    bool Collides(int a, int b) const { return (masks_[Index(a)] & LayerBit(Index(b))) != 0; }
    void Set(int a, int b, bool collide) {
        a = Index(a);
        b = Index(b);
        if (collide) {
            masks_[a] |= LayerBit(b);
            masks_[b] |= LayerBit(a);
        } else {
            masks_[a] &= ~LayerBit(b);
            masks_[b] &= ~LayerBit(a);
        }
    }
    // The layers that layer `a` meets, one bit per layer.
    std::uint32_t Mask(int a) const { return masks_[Index(a)]; }
    void Reset() { masks_.fill(kAllLayers); }

private:
    static int Index(int layer) { return layer < 0 ? 0 : (layer >= kLayerCount ? kLayerCount - 1 : layer); }
    std::array<std::uint32_t, kLayerCount> masks_{};
};

}  // namespace sinkhole::physics
