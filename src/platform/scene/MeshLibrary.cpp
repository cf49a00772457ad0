// MeshLibrary.cpp: primitive meshes built once per shape, and the named material table.
#include "platform/scene/MeshLibrary.h"

#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"

namespace sinkhole::scene {

namespace {
render::MeshData Build(const MeshShape& s) {
    namespace p = render::primitives;
    const int n = s.segments;
    switch (s.kind) {
        case MeshShape::Kind::Box:
            return p::Box(s.size);
        case MeshShape::Kind::RoundedBox:
            return p::RoundedBox(s.size, s.innerRadius);
        case MeshShape::Kind::Cylinder:
            return n > 0 ? p::Cylinder(s.radius, s.height, n) : p::Cylinder(s.radius, s.height);
        case MeshShape::Kind::Cone:
            return n > 0 ? p::Cone(s.radius, s.height, n) : p::Cone(s.radius, s.height);
        case MeshShape::Kind::Sphere:
            return n > 0 ? p::Sphere(s.radius, n) : p::Sphere(s.radius);
        case MeshShape::Kind::Capsule:
            return n > 0 ? p::Capsule(s.radius, s.height, n) : p::Capsule(s.radius, s.height);
        case MeshShape::Kind::Torus:
            return n > 0 ? p::Torus(s.radius, s.innerRadius, n) : p::Torus(s.radius, s.innerRadius);
        case MeshShape::Kind::Plane:
            return p::Plane(s.size.x, s.size.z);
        case MeshShape::Kind::Ring:
            return n > 0 ? p::Ring(s.innerRadius, s.radius, n) : p::Ring(s.innerRadius, s.radius);
    }
    return p::Box(s.size);
}
}  // namespace

MeshLibrary::MeshLibrary(render::RenderWorld& target) : target_(target) {
    SetMaterial("default", render::Material{});
    render::Material flat;
    flat.rim = false;
    flat.cutByHole = true;
    SetMaterial("flat", flat);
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

render::MeshId MeshLibrary::Named(std::string_view name, const std::function<render::MeshData()>& build) {
    for (const auto& [known, id] : named_) {
        if (known == name) return id;
    }
    const render::MeshId id = target_.AddMesh(build());
    named_.emplace_back(std::string(name), id);
    return id;
}

render::MeshId MeshLibrary::Get(const MeshShape& shape) {
    for (const auto& [known, id] : meshes_) {
        if (known == shape) return id;
    }
    const render::MeshId id = target_.AddMesh(Build(shape));
    meshes_.emplace_back(shape, id);
    return id;
}

render::MaterialId MeshLibrary::Material(std::string_view name) {
    for (const auto& [known, id] : materials_) {
        if (known == name) return id;
    }
    return SetMaterial(name, render::Material{});
}

render::MaterialId MeshLibrary::SetMaterial(std::string_view name, const render::Material& material) {
    for (auto& [known, id] : materials_) {
        if (known == name) {
            target_.SetMaterial(id, material);
            return id;
        }
    }
    const render::MaterialId id = target_.AddMaterial(material);
    materials_.emplace_back(std::string(name), id);
    return id;
}

bool MeshLibrary::HasMaterial(std::string_view name) const {
    for (const auto& entry : materials_) {
        if (entry.first == name) return true;
    }
    return false;
}

}  // namespace sinkhole::scene
