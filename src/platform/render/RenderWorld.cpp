// RenderWorld.cpp: slot storage with generations for instances, world bounds and particle bookkeeping.
#include "platform/render/RenderWorld.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/log/Log.h"

namespace sinkhole::render {

// Keeps the scene's meshes, materials, instances and particle systems in vectors and hands out
// handles to them. Mesh, material and particle handles are the vector index plus one, and their
// entries keep their places, so a number goes on meaning the same thing. Instance slots are
// reused, so their handles also carry a generation that tells a new occupant from an old one. Each
// instance caches a world bounding sphere, recomputed when its transform or its mesh changes.
RenderWorld::RenderWorld() {
    instances_.reserve(1024);
}

MeshId RenderWorld::AddMesh(MeshData mesh) {
    if (meshes_.size() >= kMaxMeshes) {
        log::Error("render", "too many meshes: ", kMaxMeshes, " is the most a world holds");
        return {};
    }
    MeshRecord record;
    // Bounds and sizes must be read before the mesh is moved into the record below.
    record.bounds = ComputeBounds(mesh);
    record.pulled = pulling::Place(static_cast<std::uint32_t>(mesh.indices.size()),
                                   static_cast<std::uint32_t>(mesh.vertices.size()), {}, pulledEnd_);
    record.data = std::move(mesh);
    meshes_.push_back(std::move(record));
    // Taken after the push, so the first mesh gets 1 and 0 stays free for the null handle.
    return MeshId{static_cast<std::uint32_t>(meshes_.size())};
}

// An unknown handle is ignored. Otherwise the handle stays valid, and live instances of the mesh
// get new bounds, since theirs came from the old shape.
void RenderWorld::ReplaceMesh(MeshId id, MeshData mesh) {
    if (!id || id.value > meshes_.size()) return;
    MeshRecord& record = meshes_[id.value - 1];
    record.bounds = ComputeBounds(mesh);
    record.pulled =
        pulling::Place(static_cast<std::uint32_t>(mesh.indices.size()),
                       static_cast<std::uint32_t>(mesh.vertices.size()), record.pulled, pulledEnd_);
    record.data = std::move(mesh);
    ++record.version;
    for (InstanceRecord& r : instances_) {
        if (r.alive && r.mesh == id) UpdateBounds(r);
    }
}

// The pointer leads into a vector, so don't hold it across AddMesh, which may move the records.
const RenderWorld::MeshRecord* RenderWorld::Mesh(MeshId id) const {
    if (!id || id.value > meshes_.size()) return nullptr;
    return &meshes_[id.value - 1];
}

MaterialId RenderWorld::AddMaterial(const Material& material) {
    if (materials_.size() >= kMaxMaterials) {
        log::Error("render", "too many materials: ", kMaxMaterials, " is the most a world holds");
        return {};
    }
    materials_.push_back(material);
    return MaterialId{static_cast<std::uint32_t>(materials_.size())};
}

void RenderWorld::SetMaterial(MaterialId id, const Material& material) {
    if (!id || id.value > materials_.size()) return;
    materials_[id.value - 1] = material;
}

const Material& RenderWorld::GetMaterial(MaterialId id) const {
    if (!id || id.value > materials_.size()) return fallback_;
    return materials_[id.value - 1];
}

InstanceId RenderWorld::AddInstance(MeshId mesh, MaterialId material, const glm::mat4& world,
                                    glm::vec4 colour) {
    if (!Mesh(mesh) || !material || material.value > materials_.size()) return {};
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        // The slot freed last is reused first. The limit below concerns only growth, so a full
        // world can still refill freed slots.
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        if (instances_.size() >= kMaxInstances) {
            log::Error("render", "too many instances: ", kMaxInstances, " is the most a world holds");
            return {};
        }
        index = static_cast<std::uint32_t>(instances_.size());
        instances_.emplace_back();
    }
    InstanceRecord& r = instances_[index];
    // The generation is read before the record is reset and outlives each occupant. A new slot
    // goes from 0 to 1; if {5, 1} is removed and slot 5 reused, the new handle is {5, 2} and the
    // old one no longer matches.
    const std::uint32_t generation = r.generation + 1;
    r = InstanceRecord{};
    r.generation = generation;
    r.mesh = mesh;
    r.material = material;
    r.world = world;
    r.colour = colour;
    r.alive = true;
    UpdateBounds(r);
    ++liveInstances_;
    return InstanceId{index, generation};
}

const InstanceRecord* RenderWorld::Instance(InstanceId id) const {
    if (!id || id.index >= instances_.size()) return nullptr;
    const InstanceRecord& r = instances_[id.index];
    // Both tests are needed: a removed slot keeps its generation until it is reused, so `alive`
    // rejects the handle before that and the generation afterwards.
    return r.alive && r.generation == id.generation ? &r : nullptr;
}

// Callers outside get a const record, so that changes go through the setters, which keep the
// bounds in step.
InstanceRecord* RenderWorld::Slot(InstanceId id) {
    return const_cast<InstanceRecord*>(Instance(id));
}

void RenderWorld::RemoveInstance(InstanceId id) {
    InstanceRecord* r = Slot(id);
    if (!r) return;
    r->alive = false;
    // The slot stays in the vector so that other indices hold. A second removal finds no live
    // record and returns above, so an index is not put on the free list twice.
    freeSlots_.push_back(id.index);
    --liveInstances_;
}

bool RenderWorld::Contains(InstanceId id) const {
    return Instance(id) != nullptr;
}

void RenderWorld::SetTransform(InstanceId id, const glm::mat4& world) {
    if (InstanceRecord* r = Slot(id)) {
        r->world = world;
        UpdateBounds(*r);
    }
}

void RenderWorld::SetColour(InstanceId id, glm::vec4 colour) {
    if (InstanceRecord* r = Slot(id)) r->colour = colour;
}

void RenderWorld::SetVisible(InstanceId id, bool visible) {
    if (InstanceRecord* r = Slot(id)) r->visible = visible;
}

void RenderWorld::SetInstanceMaterial(InstanceId id, MaterialId material) {
    // An unknown material leaves the instance with the one it had.
    if (!material || material.value > materials_.size()) return;
    if (InstanceRecord* r = Slot(id)) r->material = material;
}

void RenderWorld::UpdateBounds(InstanceRecord& r) {
    // Indexed without a check: AddInstance accepts only known meshes, and meshes are not removed.
    const BoundingSphere& local = meshes_[r.mesh.value - 1].bounds;
    r.boundsCentre = glm::vec3(r.world * glm::vec4(local.centre, 1.0f));
    // The longest column is the largest scale along an axis. Scales of 1, 3 and 2 turn a local
    // radius of 0.5 into 1.5, generous for a stretched mesh but enough to enclose it.
    const float scale = std::max({glm::length(glm::vec3(r.world[0])), glm::length(glm::vec3(r.world[1])),
                                  glm::length(glm::vec3(r.world[2]))});
    r.boundsRadius = local.radius * scale;
}

ParticleSystemId RenderWorld::AddParticles(ParticleSettings settings, std::uint32_t seed) {
    // Held by pointer, so a system keeps its address when the vector grows.
    particles_.push_back(std::make_unique<ParticleSystem>(std::move(settings), seed));
    return ParticleSystemId{static_cast<std::uint32_t>(particles_.size())};
}

void RenderWorld::RemoveParticles(ParticleSystemId id) {
    // Leaves a null entry instead of erasing, since erasing would shift the ids of later systems.
    // Loops over the systems must therefore skip nulls.
    if (id && id.value <= particles_.size()) particles_[id.value - 1].reset();
}

ParticleSystem* RenderWorld::Particles(ParticleSystemId id) {
    if (!id || id.value > particles_.size()) return nullptr;
    return particles_[id.value - 1].get();
}

void RenderWorld::UpdateParticles(float dt) {
    for (auto& system : particles_) {
        if (system) system->Update(dt);
    }
}

int RenderWorld::ParticleCount() const {
    int n = 0;
    for (const auto& system : particles_) {
        if (system) n += system->Count();
    }
    return n;
}

void RenderWorld::ClearInstances() {
    for (std::uint32_t i = 0; i < instances_.size(); ++i) {
        // Going through RemoveInstance keeps the slots and their generations, so handles from
        // before the clear stay stale when the slots are reused.
        if (instances_[i].alive) RemoveInstance({i, instances_[i].generation});
    }
    for (auto& system : particles_) {
        // Systems lose their particles but stay registered, so their ids remain usable.
        if (system) system->Clear();
    }
}

}  // namespace sinkhole::render
