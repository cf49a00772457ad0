// MeshLibrary.cpp: primitive meshes built once per shape, and the named material table.
#include "platform/scene/MeshLibrary.h"

#include <algorithm>

#include "platform/render/RenderWorld.h"

namespace sinkhole::scene {

// Hands out mesh and material ids of one render world, adding each resource on first request and
// returning the stored id afterwards. Meshes are keyed by name, by shape or by part list,
// materials by name. The constructor registers the built-in materials through SetMaterial, so a
// later call with one of those names changes that material in place.
MeshLibrary::MeshLibrary(render::RenderWorld& target) : target_(target) {
    SetMaterial("default", render::Material{});
    render::Material flat;
    flat.rim = false;
    flat.cutByHole = true;
    SetMaterial("flat", flat);
    render::Material scenery;
    scenery.cutByHole = true;
    SetMaterial("scenery", scenery);
    render::Material unlit;
    unlit.unlit = true;
    unlit.castShadow = false;
    unlit.rim = false;
    SetMaterial("unlit", unlit);
    render::Material glass;
    glass.transparent = true;
    glass.castShadow = false;
    glass.baseColour = {1.0f, 1.0f, 1.0f, 0.5f};
    SetMaterial("glass", glass);
    render::Material glow;
    glow.emissive = {0.30f, 0.24f, 0.10f};
    SetMaterial("glow", glow);
    render::Material beam;
    beam.unlit = true;
    beam.transparent = true;
    beam.castShadow = false;
    beam.rim = false;
    SetMaterial("beam", beam);
    render::Material contact;
    contact.contactShadow = true;
    contact.transparent = true;
    contact.castShadow = false;
    contact.rim = false;
    contact.baseColour = {0.0f, 0.0f, 0.0f, 1.0f};
    SetMaterial("contact shadow", contact);
}

// The name alone decides: once it is known, build is not called, even if it would now give a
// different mesh.
render::MeshId MeshLibrary::Named(std::string_view name, const std::function<render::MeshData()>& build) {
    for (const auto& [known, id] : named_) {
        if (known == name) return id;
    }
    const render::MeshId id = target_.AddMesh(build());
    named_.emplace_back(std::string(name), id);
    return id;
}

render::MeshId MeshLibrary::Merged(const std::shared_ptr<const MeshParts>& parts) {
    // Shortcut for a list object seen before; it spares comparing the parts one by one below.
    const auto seen = byList_.find(parts);
    if (seen != byList_.end()) return seen->second;
    render::MeshId id;
    for (const Merge& known : merged_) {
        if (known.name == parts->name && known.parts == parts->parts) id = known.id;
    }
    if (!id) {
        // Another name for parts already built shares their mesh.
        for (const Merge& known : merged_) {
            if (known.parts == parts->parts) id = known.id;
        }
        if (!id) id = target_.AddMesh(MergeParts(parts->parts));
        merged_.push_back({parts->name, parts->parts, id});
    }
    // Drops entries whose part list no longer exists. The next limit is twice what remains, but at
    // least 64: 20 left gives 64, 50 left gives 100. Sweeps therefore stay rare as the table
    // grows. The meshes themselves stay in merged_.
    if (byList_.size() >= pruneAt_) {
        std::erase_if(byList_, [](const auto& entry) { return entry.first.expired(); });
        pruneAt_ = std::max<std::size_t>(64, 2 * byList_.size());
    }
    byList_.emplace(parts, id);
    return id;
}

// Equal shapes share one mesh, found by a linear search, so the cost of a call grows with the
// number of distinct shapes.
render::MeshId MeshLibrary::Get(const MeshShape& shape) {
    for (const auto& [known, id] : meshes_) {
        if (known == shape) return id;
    }
    const render::MeshId id = target_.AddMesh(BuildMesh(shape));
    meshes_.emplace_back(shape, id);
    return id;
}

// An unknown name is registered with default settings instead of failing. A later SetMaterial
// under that name keeps the id, so whoever asked early gets the new look.
render::MaterialId MeshLibrary::Material(std::string_view name) {
    for (const auto& [known, id] : materials_) {
        if (known == name) return id;
    }
    return SetMaterial(name, render::Material{});
}

render::MaterialId MeshLibrary::SetMaterial(std::string_view name, const render::Material& material) {
    for (auto& [known, id] : materials_) {
        if (known == name) {
            // Overwrites the material behind the existing id, which keeps ids already handed out
            // valid.
            target_.SetMaterial(id, material);
            return id;
        }
    }
    const render::MaterialId id = target_.AddMaterial(material);
    materials_.emplace_back(std::string(name), id);
    return id;
}

// Unlike Material, asking here does not register the name.
bool MeshLibrary::HasMaterial(std::string_view name) const {
    for (const auto& entry : materials_) {
        if (entry.first == name) return true;
    }
    return false;
}

}  // namespace sinkhole::scene
