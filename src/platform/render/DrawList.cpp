// DrawList.cpp: sorting by a packed (mesh, material, slot) key keeps batching free of allocation.
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/RenderWorld.h"

namespace sinkhole::render {

namespace {
bool Casts(const Material& m) {
    return m.castShadow && !m.unlit && !m.transparent;
}
}  // namespace

void DrawList::Build(const RenderWorld& world, const Frustum& frustum, bool castersOnly, float reach) {
    if (castersOnly) {
        Collect(world, frustum, nullptr, this, reach);
    } else {
        Collect(world, frustum, this, nullptr, 0.0f);
    }
}

void DrawList::BuildFrame(const RenderWorld& world, const Frustum& frustum, DrawList& view, DrawList* casters,
                          float reach) {
    Collect(world, frustum, &view, casters, reach);
}

void DrawList::Collect(const RenderWorld& world, const Frustum& frustum, DrawList* view, DrawList* casters,
                       float reach) {
    if (view != nullptr) view->Clear();
    if (casters != nullptr) casters->Clear();
    reach = std::max(reach, 0.0f);
    const std::span<const InstanceRecord> records = world.Instances();
    for (std::uint32_t i = 0; i < records.size(); ++i) {
        const InstanceRecord& r = records[i];
        if (!r.alive || !r.visible) continue;
        const bool caster = casters != nullptr && Casts(world.GetMaterial(r.material));
        if (view == nullptr && !caster) continue;
        // The wider sphere first: what lies outside it lies outside the view too, at one test.
        const bool nearView = frustum.IntersectsSphere(r.boundsCentre, r.boundsRadius + reach);
        if (caster) {
            if (nearView) {
                casters->Key(world, i);
            } else {
                ++casters->culled_;
            }
        }
        if (view == nullptr) continue;
        if (nearView && (reach == 0.0f || frustum.IntersectsSphere(r.boundsCentre, r.boundsRadius))) {
            view->Key(world, i);
        } else {
            ++view->culled_;
        }
    }
    if (view != nullptr) {
        // Ground patches lie flat at y = 0; a map's preview far ahead is often out of view.
        for (const Ground& g : world.grounds) {
            const glm::vec3 min{g.centre.x - g.halfSize.x, 0.0f, g.centre.y - g.halfSize.y};
            const glm::vec3 max{g.centre.x + g.halfSize.x, 0.0f, g.centre.y + g.halfSize.y};
            view->groundsInView_.push_back(g.visible && frustum.IntersectsBox(min, max) ? 1 : 0);
        }
        view->Sort(world);
    }
    if (casters != nullptr) casters->Sort(world);
}

void DrawList::Clear() {
    keys_.clear();
    instances_.clear();
    batches_.clear();
    shadowRuns_.clear();
    groundsInView_.clear();
    culled_ = 0;
}

void DrawList::Key(const RenderWorld& world, std::uint32_t slot) {
    const InstanceRecord& r = world.Instances()[slot];
    // Transparency first (opaque sorts before blended), 12 bits of mesh, 19 of material, 32 of slot:
    // sorting groups batches and keeps slot order inside each.
    const std::uint64_t blended = world.GetMaterial(r.material).transparent ? 1u : 0u;
    keys_.push_back((blended << 63) | (static_cast<std::uint64_t>(r.mesh.value & 0xFFFu) << 51) |
                    (static_cast<std::uint64_t>(r.material.value & 0x7FFFFu) << 32) | slot);
}

void DrawList::Sort(const RenderWorld& world) {
    const std::span<const InstanceRecord> records = world.Instances();
    std::sort(keys_.begin(), keys_.end());
    for (std::uint64_t key : keys_) {
        const InstanceRecord& r = records[static_cast<std::uint32_t>(key)];
        if (batches_.empty() || batches_.back().mesh != r.mesh || batches_.back().material != r.material) {
            const Material& m = world.GetMaterial(r.material);
            batches_.push_back({r.mesh, r.material, static_cast<std::uint32_t>(instances_.size()), 0,
                                Casts(m), m.transparent, m.contactShadow});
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
