// RenderWorld.h: everything there is to draw, pushed in by handle: meshes, materials, instances, ground,
// the hole's opening, light, particles and debug lines. Plain data, so it works with or without a GPU.
#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/DebugLines.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshPulling.h"
#include "platform/render/Particles.h"
#include "platform/render/RenderTypes.h"

namespace sinkhole::render {

struct InstanceRecord {
    MeshId mesh;
    MaterialId material;
    glm::mat4 world{1.0f};
    glm::vec4 colour{1.0f};
    glm::vec3 boundsCentre{0.0f};  // world bounding sphere, kept up to date with the transform
    float boundsRadius = 0.0f;
    std::uint32_t generation = 0;
    bool alive = false;
    bool visible = true;
};

class RenderWorld {
public:
    struct MeshRecord {
        MeshData data;
        BoundingSphere bounds;
        std::uint32_t version = 1;  // bumped by ReplaceMesh so renderers upload again
        PulledSlot pulled;  // its place in the vertex store, when drawn by vertex pulling
    };

    // Batching packs mesh and material numbers into a sort key, which bounds how many a world holds.
    static constexpr std::size_t kMaxMeshes = 4095;
    static constexpr std::size_t kMaxMaterials = 524287;
    static constexpr std::size_t kMaxInstances = (std::size_t{1} << 28) - 1;

    RenderWorld();

    // Null handle (and an error in the log) once the world holds kMaxMeshes.
    MeshId AddMesh(MeshData mesh);
    void ReplaceMesh(MeshId id, MeshData mesh);
    const MeshRecord* Mesh(MeshId id) const;
    int MeshCount() const { return static_cast<int>(meshes_.size()); }
    // The vertex store's end: every pulled mesh's vertices lie below it.
    std::uint32_t PulledVertices() const { return pulledEnd_; }

    // Null handle (and an error in the log) once the world holds kMaxMaterials.
    MaterialId AddMaterial(const Material& material);
    void SetMaterial(MaterialId id, const Material& material);
    // The material, or a plain white one for an unknown id.
    const Material& GetMaterial(MaterialId id) const;
    int MaterialCount() const { return static_cast<int>(materials_.size()); }

    // Returns a null handle when the mesh or the material is unknown, or (with an error in the log) once the
    // world holds kMaxInstances.
    InstanceId AddInstance(MeshId mesh, MaterialId material, const glm::mat4& world,
                           glm::vec4 colour = glm::vec4(1));
    // Removing a stale or null handle does nothing; the slot is reused with a new generation.
    void RemoveInstance(InstanceId id);
    bool Contains(InstanceId id) const;
    void SetTransform(InstanceId id, const glm::mat4& world);
    void SetColour(InstanceId id, glm::vec4 colour);
    void SetVisible(InstanceId id, bool visible);
    void SetInstanceMaterial(InstanceId id, MaterialId material);
    const InstanceRecord* Instance(InstanceId id) const;
    // Every slot, dead ones included (check `alive`); index order.
    std::span<const InstanceRecord> Instances() const { return instances_; }
    int InstanceCount() const { return liveInstances_; }

    // The ground patches (one per map on show, say the one played and the next one's preview); the hole's
    // opening cuts through all of them.
    std::vector<Ground> grounds{Ground{}};
    HoleOpening hole;
    Lighting lighting;

    ParticleSystemId AddParticles(ParticleSettings settings, std::uint32_t seed);
    void RemoveParticles(ParticleSystemId id);
    ParticleSystem* Particles(ParticleSystemId id);
    void UpdateParticles(float dt);
    // Every live particle system (null entries are removed ones).
    std::span<const std::unique_ptr<ParticleSystem>> ParticleSystems() const { return particles_; }
    int ParticleCount() const;

    DebugLines& Debug() { return debug_; }
    const DebugLines& Debug() const { return debug_; }

    // Drops everything (between maps): meshes and materials stay, instances and particles go.
    void ClearInstances();

private:
    InstanceRecord* Slot(InstanceId id);
    void UpdateBounds(InstanceRecord& record);

    std::vector<MeshRecord> meshes_;
    std::uint32_t pulledEnd_ = 0;
    std::vector<Material> materials_;
    Material fallback_;
    std::vector<InstanceRecord> instances_;
    std::vector<std::uint32_t> freeSlots_;
    int liveInstances_ = 0;
    std::vector<std::unique_ptr<ParticleSystem>> particles_;
    DebugLines debug_;
};

}  // namespace sinkhole::render
