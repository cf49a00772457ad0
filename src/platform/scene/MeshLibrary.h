// MeshLibrary.h: builds each primitive mesh once and shares it; named materials for scene templates.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/MeshData.h"
#include "platform/render/RenderTypes.h"
#include "platform/scene/MeshParts.h"
#include "platform/scene/MeshShape.h"

namespace sinkhole::render {
class RenderWorld;
}

namespace sinkhole::scene {

// Materials every library starts with: "default" (lit, casts shadows), "flat" (lit, no rim: pads,
// markings), "scenery" (lit, casts shadows, cut by the hole's opening near the ground: a map's fixed pieces,
// markings among them), "unlit" (colour as is), "glass" (blended), "glow" (lit with a warm light of its own:
// what must stand out), "beam" (blended and unlit: shafts of light) and "contact shadow" (the soft dark disc
// under a prop, drawn only where the renderer has no shadow map). Instance colours tint the material's base
// colour.
class MeshLibrary {
public:
    explicit MeshLibrary(render::RenderWorld& target);

    // The shared mesh of a shape, built and added on first use.
    render::MeshId Get(const MeshShape& shape);
    int BuiltCount() const { return static_cast<int>(meshes_.size()); }
    // The one mesh of a part list, merged on first use and shared by every list of the same parts. A list
    // seen before (every copy of a template shares its list) is found by the list itself.
    render::MeshId Merged(const std::shared_ptr<const MeshParts>& parts);
    // A mesh made by code, built by `build` the first time its name is asked for and shared after that.
    render::MeshId Named(std::string_view name, const std::function<render::MeshData()>& build);

    // A named material (made on first use as a plain lit one).
    render::MaterialId Material(std::string_view name);
    // Adds or replaces a named material.
    render::MaterialId SetMaterial(std::string_view name, const render::Material& material);
    bool HasMaterial(std::string_view name) const;

    render::RenderWorld& Target() { return target_; }

private:
    render::RenderWorld& target_;
    std::vector<std::pair<MeshShape, render::MeshId>> meshes_;
    std::vector<std::pair<std::string, render::MeshId>> named_;
    struct Merge {
        std::string name;
        std::vector<MeshPart> parts;
        render::MeshId id;
    };
    std::vector<Merge> merged_;
    std::map<std::weak_ptr<const MeshParts>, render::MeshId, std::owner_less<>> byList_;
    std::size_t pruneAt_ = 64;  // lists gone since are let go when this many are known
    std::vector<std::pair<std::string, render::MaterialId>> materials_;
};

}  // namespace sinkhole::scene
