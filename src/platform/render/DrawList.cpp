// DrawList.cpp: sorting by a packed (class, material, mesh, slot) key keeps batching free of allocation.
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/RenderWorld.h"

namespace sinkhole::render {

namespace {
bool Casts(const Material& m) {
    return m.castShadow && !m.unlit && !m.transparent;
}

constexpr std::uint32_t kSlotBits = 28;
constexpr std::uint32_t kClassShift = kSlotBits + 31;
constexpr std::uint64_t kClassBits = std::uint64_t{0xF} << kClassShift;

std::uint32_t SlotOf(std::uint64_t key) {
    return static_cast<std::uint32_t>(key & ((std::uint64_t{1} << kSlotBits) - 1));
}
bool IsBlended(std::uint64_t key) {
    return (key >> 63) != 0;
}
// The vertex class of an opaque key.
std::uint8_t ClassOf(std::uint64_t key) {
    return static_cast<std::uint8_t>((key & kClassBits) >> kClassShift);
}

// A batch that can join a pulled draw of the main pass: opaque and drawn by the lit program.
bool Pullable(const Batch& b) {
    return b.pulledVertices != 0 && !b.transparent && !b.contactShadow;
}

// Whether `next`, lying right after `run` in the instance array, can be drawn in the same call.
bool Joins(const Batch& run, const Batch& next, bool shadow) {
    if (run.first + run.count != next.first) return false;
    if (shadow)
        return run.pulledVertices != 0 ? run.pulledVertices == next.pulledVertices : run.mesh == next.mesh;
    return Pullable(run) && Pullable(next) && run.pulledVertices == next.pulledVertices &&
           run.material == next.material;
}

// Appends `b` to `runs`, merged into the last run when it joins it; returns the padding triangles it adds.
std::uint64_t AddRun(std::vector<Batch>& runs, const Batch& b, std::uint32_t meshVertices, bool shadow) {
    const bool pulled = shadow ? b.pulledVertices != 0 : Pullable(b);
    if (!runs.empty() && Joins(runs.back(), b, shadow)) {
        runs.back().count += b.count;
    } else {
        runs.push_back(b);
        if (!pulled) runs.back().pulledVertices = 0;
    }
    return pulled ? static_cast<std::uint64_t>(b.pulledVertices - meshVertices) * b.count / 3 : 0;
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
                casters->Key(world, i, true);
            } else {
                ++casters->culled_;
            }
        }
        if (view == nullptr) continue;
        if (nearView && (reach == 0.0f || frustum.IntersectsSphere(r.boundsCentre, r.boundsRadius))) {
            view->Key(world, i, false);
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
    draws_.clear();
    shadowRuns_.clear();
    drawPadding_ = 0;
    shadowPadding_ = 0;
    groundsInView_.clear();
    culled_ = 0;
}

void DrawList::Key(const RenderWorld& world, std::uint32_t slot, bool caster) {
    const InstanceRecord& r = world.Instances()[slot];
    // Transparency first (opaque sorts before blended), then 35 bits that group batches, then 28 of slot,
    // which keeps slot order inside each batch. Opaque: 4 bits of vertex class, 19 of material, 12 of mesh,
    // so the pulled batches of a material and class lie side by side; the sun's casters: class, mesh,
    // material; blended: mesh, material, drawn in the order they always were.
    const std::uint64_t mesh = r.mesh.value & 0xFFFu;
    const std::uint64_t material = r.material.value & 0x7FFFFu;
    const std::uint64_t vertexClass = world.Mesh(r.mesh)->pulled.vertexClass & 0xFu;
    std::uint64_t group;
    if (world.GetMaterial(r.material).transparent) {
        group = (std::uint64_t{1} << 35) | (mesh << 23) | (material << 4);
    } else if (caster) {
        group = (vertexClass << 31) | (mesh << 19) | material;
    } else {
        group = (vertexClass << 31) | (material << 12) | mesh;
    }
    keys_.push_back((group << kSlotBits) | slot);
}

void DrawList::Sort(const RenderWorld& world) {
    const std::span<const InstanceRecord> records = world.Instances();
    // A mesh with many instances in the list takes a call of its own either way; pulling them would only
    // multiply its vertex work (the triangle list unshared and padded to its class), so its keys move to the
    // classic class.
    meshInstances_.assign(static_cast<std::size_t>(world.MeshCount()) + 1, 0);
    for (const std::uint64_t key : keys_) ++meshInstances_[records[SlotOf(key)].mesh.value];
    for (std::uint64_t& key : keys_) {
        if (IsBlended(key) || ClassOf(key) == pulling::kClassicClass) continue;
        const MeshId mesh = records[SlotOf(key)].mesh;
        if (static_cast<std::uint64_t>(meshInstances_[mesh.value]) * world.Mesh(mesh)->pulled.extraVertices >
            pulling::kMostExtraVertices) {
            key |= kClassBits;
        }
    }
    std::sort(keys_.begin(), keys_.end());
    for (std::uint64_t key : keys_) {
        const InstanceRecord& r = records[SlotOf(key)];
        const PulledSlot& pulled = world.Mesh(r.mesh)->pulled;
        if (batches_.empty() || batches_.back().mesh != r.mesh || batches_.back().material != r.material) {
            const Material& m = world.GetMaterial(r.material);
            const bool classic = IsBlended(key) || ClassOf(key) == pulling::kClassicClass;
            const std::uint32_t vertices = classic ? 0 : pulling::ClassVertices(ClassOf(key));
            batches_.push_back({r.mesh, r.material, static_cast<std::uint32_t>(instances_.size()), 0,
                                Casts(m), m.transparent, m.contactShadow, vertices});
        }
        ++batches_.back().count;
        instances_.push_back({r.world, r.colour, static_cast<std::int32_t>(pulled.first),
                              static_cast<std::int32_t>(pulled.vertices)});
    }
    for (const Batch& b : batches_) {
        const std::uint32_t vertices = world.Mesh(b.mesh)->pulled.vertices;
        drawPadding_ += AddRun(draws_, b, vertices, false);
        if (b.castsShadow) shadowPadding_ += AddRun(shadowRuns_, b, vertices, true);
    }
}

}  // namespace sinkhole::render
