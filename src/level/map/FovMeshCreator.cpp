// FovMeshCreator.cpp: builds the view-cone fan, one triangle per segment sharing the tip.
#include "level/map/FovMeshCreator.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/log/Log.h"
#include "platform/render/RenderWorld.h"
#include "platform/runtime/World.h"
#include "platform/scene/MeshLibrary.h"
#include "platform/scene/MeshRenderer.h"

namespace sinkhole {

// Turns the opening angle, radius and segment count into a flat fan of triangles and hands it to
// the renderer on the same object. OnStart makes sure there is a renderer and then builds once; a
// later change to the fields shows only after another call to BuildMesh. The mesh is kept in the
// component and can be read even when the world has no mesh library. The first upload stores an id
// in drawn_, and later builds reuse it.
const render::MeshData& FovMeshCreator::BuildMesh() {
    mesh_ = {};
    actualAngle_ = 90.0f - angle;
    // Rounds down before the cast, so 10.7 gives 10 triangles. NaN and infinity become 0 here,
    // because casting them to int is undefined.
    const float whole = std::isfinite(segments) ? std::floor(segments) : 0.0f;
    const int n = whole >= 1.0f ? static_cast<int>(whole) : 0;
    if (n == 0) {
        log::Warn("map", "view cone '", Name(), "' has ", segments, " segments: nothing to build");
        segmentAngle_ = 0.0f;
    } else {
        // The whole opening is twice the angle. With angle 45 and 10 segments the fan starts at 45
        // degrees and steps by 9, so the last edge lands on 135.
        segmentAngle_ = angle * 2.0f / static_cast<float>(n);
        // Three slots are made per triangle, but the loop fills just the second and third. Slot 0
        // keeps its default position and serves as the tip.
        mesh_.vertices.resize(static_cast<std::size_t>(n) * 3);
        mesh_.indices.reserve(static_cast<std::size_t>(n) * 3);
        for (int k = 0; k < n; ++k) {
            const float theta = glm::radians(actualAngle_ + static_cast<float>(k) * segmentAngle_);
            const float next = glm::radians(actualAngle_ + static_cast<float>(k + 1) * segmentAngle_);
            const auto base = static_cast<std::size_t>(3 * k);
            mesh_.vertices[base + 1].position = {std::cos(theta) * radius, 0.0f, std::sin(theta) * radius};
            mesh_.vertices[base + 2].position = {std::cos(next) * radius, 0.0f, std::sin(next) * radius};
            // Every triangle shares the tip, vertex 0; this winding faces +y.
            mesh_.Triangle(0, static_cast<std::uint32_t>(base + 2), static_cast<std::uint32_t>(base + 1));
        }
    }
    if (auto* library = GetWorld().GetService<scene::MeshLibrary>();
        library != nullptr && !mesh_.indices.empty()) {
        // Replacing the contents under the same id keeps one drawn mesh however often the fan is
        // rebuilt.
        if (drawn_) {
            library->Target().ReplaceMesh(drawn_, mesh_);
        } else {
            drawn_ = library->Target().AddMesh(mesh_);
        }
        if (auto* renderer = GetComponent<scene::MeshRenderer>()) renderer->SetMesh(drawn_);
    }
    return mesh_;
}

void FovMeshCreator::OnStart() {
    // The material and colour fields apply only to a renderer made here; one that the object
    // already carries keeps its own. This must come before BuildMesh, which looks for the renderer
    // to give it the mesh.
    if (GetComponent<scene::MeshRenderer>() == nullptr) {
        auto& renderer = Object().AddComponent<scene::MeshRenderer>();
        renderer.SetMaterial(mat);
        renderer.SetColour(color);
    }
    BuildMesh();
}

}  // namespace sinkhole
