// MeshLibrary.h: builds each primitive mesh once and shares it; named materials for scene templates.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/RenderTypes.h"
#include "platform/scene/MeshShape.h"

namespace sinkhole::render {
class RenderWorld;
}

namespace sinkhole::scene {

// Materials every library starts with: "default" (lit, casts shadows), "flat" (lit, no rim: pads,
// markings), "unlit" (colour as is) and "glass" (blended). Instance colours tint the material's base colour.
class MeshLibrary {
public:
    explicit MeshLibrary(render::RenderWorld& target);

    // The shared mesh of a shape, built and added on first use.
    render::MeshId Get(const MeshShape& shape);
    int BuiltCount() const { return static_cast<int>(meshes_.size()); }

    // A named material (made on first use as a plain lit one).
    render::MaterialId Material(std::string_view name);
    // Adds or replaces a named material.
    render::MaterialId SetMaterial(std::string_view name, const render::Material& material);
    bool HasMaterial(std::string_view name) const;

    render::RenderWorld& Target() { return target_; }

private:
    render::RenderWorld& target_;
    std::vector<std::pair<MeshShape, render::MeshId>> meshes_;
    std::vector<std::pair<std::string, render::MaterialId>> materials_;
};

}  // namespace sinkhole::scene
