// MeshRenderer.h: draws its object as one instance of a shared mesh in the world's render world.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/RenderTypes.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/TransformWatch.h"
#include "platform/scene/MeshParts.h"
#include "platform/scene/MeshShape.h"

namespace sinkhole::scene {

class RenderSync;

// The mesh is a primitive shape or a part list (both shared through the mesh library), or a mesh id made by
// code. The
// instance is made when the component is first enabled in a world with a RenderSync, is hidden while
// the component or its object is disabled, and goes with the component. Without a RenderSync (plain
// headless tests) the component keeps its settings and draws nothing.
// Template form: {"type": "MeshRenderer", "mesh": {"kind": "box", "size": [1, 1, 1]},
//                 "material": "default", "color": "#ff8800", "visible": true}
// or with "mesh": {"kind": "parts", "name": ..., "parts": [...]} (MeshParts.h).
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(const MeshShape& shape, glm::vec4 colour = glm::vec4(1.0f),
                          std::string material = "default")
        : shape_(shape), colour_(colour), materialName_(std::move(material)) {}
    ~MeshRenderer() override;

    const MeshShape& Shape() const { return shape_; }
    void SetShape(const MeshShape& shape);
    // A mesh merged from parts; replaces the shape until SetShape is called again. Every copy of a template
    // shares the list its template read, and the mesh library builds one mesh for all equal lists.
    void SetParts(std::shared_ptr<const MeshParts> parts);
    const MeshParts* Parts() const { return parts_.get(); }
    // A mesh made by code (a generated mesh); replaces the shape until SetShape is called again.
    void SetMesh(render::MeshId mesh);
    render::MeshId Mesh() const { return mesh_; }

    const std::string& MaterialName() const { return materialName_; }
    // Swaps to another named material of the library, or to a material id made by code.
    void SetMaterial(const std::string& name);
    void SetMaterial(render::MaterialId material);
    render::MaterialId MaterialHandle() const { return material_; }

    glm::vec4 Colour() const { return colour_; }
    void SetColour(glm::vec4 colour);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Shown: visible, enabled, object active, and an instance exists.
    bool Shown() const;

    render::InstanceId Instance() const { return instance_; }
    // The transform's chain version when the matrix was last pushed.
    std::uint64_t PushedVersion() const { return pushedVersion_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class RenderSync;
    void MakeInstance();
    void DropInstance();
    void Push();
    void ApplyVisibility();

    MeshShape shape_;
    std::shared_ptr<const MeshParts> parts_;
    bool ownMesh_ = false;  // the mesh came from SetMesh, not from the shape
    render::MeshId mesh_{};
    glm::vec4 colour_{1.0f};
    std::string materialName_ = "default";
    render::MaterialId material_{};
    bool materialById_ = false;
    bool visible_ = true;

    RenderSync* sync_ = nullptr;
    render::InstanceId instance_{};
    std::uint64_t pushedVersion_ = 0;
    std::size_t syncIndex_ = 0;
    // Lists the renderer for the next sync when its transform or one above it is set.
    TransformWatch watch_{this, kPoseChange};
};

}  // namespace sinkhole::scene
