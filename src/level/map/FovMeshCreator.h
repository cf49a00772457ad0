// FovMeshCreator.h: a flat fan-shaped mesh (a view cone) opening around the object's forward axis.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/render/MeshData.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

// The fan lies in the x-z plane with its tip at the origin and opens from 90 - angle to 90 + angle
// degrees, measured from +x towards +z, out to `radius`. It has floor(segments) triangles; fewer than
// one builds an empty mesh (and says so once) rather than dividing by zero, and a fractional count
// spreads the whole triangles over the whole opening instead of leaving a gap.
class FovMeshCreator : public Component {
public:
    float angle = 45.0f;  // degrees, half the opening
    float radius = 5.0f;
    float segments = 10.0f;  // whole part used
    std::string mat = "unlit";
    glm::vec4 color{1.0f, 0.9f, 0.3f, 0.5f};

    // Rebuilds the mesh from the fields (and the drawn mesh, when there is a render world).
    const render::MeshData& BuildMesh();
    const render::MeshData& Mesh() const { return mesh_; }
    int TriangleCount() const { return static_cast<int>(mesh_.indices.size() / 3); }

    void OnStart() override;

private:
    render::MeshData mesh_;
    render::MeshId drawn_{};
    float actualAngle_ = 0.0f;
    float segmentAngle_ = 0.0f;
};

}  // namespace sinkhole
