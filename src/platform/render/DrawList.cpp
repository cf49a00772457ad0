// DrawList.cpp: sorting by a packed (mesh, material, slot) key keeps batching free of allocation.
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/RenderWorld.h"

namespace sinkhole::render {

void DrawList::Build(const RenderWorld& world, const Frustum& frustum, bool castersOnly, float reach) {
    keys_.clear();
    instances_.clear();
    batches_.clear();
    shadowRuns_.clear();
    culled_ = 0;
    const std::span<const InstanceRecord> records = world.Instances();
    for (std::uint32_t i = 0; i < records.size(); ++i) {
        const InstanceRecord& r = records[i];
        if (!r.alive || !r.visible) continue;
        if (castersOnly) {
            const Material& m = world.GetMaterial(r.material);
            if (!m.castShadow || m.unlit || m.transparent) continue;
        }
        if (!frustum.IntersectsSphere(r.boundsCentre, r.boundsRadius + reach)) {
            ++culled_;
            continue;
        }
        // Transparency first (opaque sorts before blended), 12 bits of mesh, 19 of material, 32 of slot:
        // sorting groups batches and keeps slot order inside each.
        const std::uint64_t blended = world.GetMaterial(r.material).transparent ? 1u : 0u;
        keys_.push_back((blended << 63) | (static_cast<std::uint64_t>(r.mesh.value & 0xFFFu) << 51) |
                        (static_cast<std::uint64_t>(r.material.value & 0x7FFFFu) << 32) | i);
    }
    std::sort(keys_.begin(), keys_.end());
    for (std::uint64_t key : keys_) {
        const InstanceRecord& r = records[static_cast<std::uint32_t>(key)];
        if (batches_.empty() || batches_.back().mesh != r.mesh || batches_.back().material != r.material) {
            const Material& m = world.GetMaterial(r.material);
            batches_.push_back({r.mesh, r.material, static_cast<std::uint32_t>(instances_.size()), 0,
                                m.castShadow && !m.unlit && !m.transparent, m.transparent, m.contactShadow});
        }
        ++batches_.back().count;
        instances_.push_back({r.world, r.colour});
    }
    for (const Batch& b : batches_) {
        if (!b.castsShadow) continue;
        if (!shadowRuns_.empty() && shadowRuns_.back().mesh == b.mesh &&
            shadowRuns_.back().first + shadowRuns_.back().count == b.first) {
            shadowRuns_.back().count += b.count;
        } else {
            shadowRuns_.push_back(b);
        }
    }
}

}  // namespace sinkhole::render
