// PrimitiveLibrary.cpp: unit primitives with low-poly segment counts that still read as round.
#include "platform/render/PrimitiveLibrary.h"

#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"

namespace sinkhole::render {
namespace {

// Turns primitive kinds into names, unit meshes and world handles. The kind's number indexes both
// this table and the library's handle cache, so the names must stand in the enum's order. A name
// read from a template is parsed to a kind, and Get then builds that kind's mesh and adds it to
// the world on first use.
constexpr std::string_view kNames[kPrimitiveKinds] = {"box",     "roundedBox", "cylinder", "cone", "sphere",
                                                      "capsule", "torus",      "plane",    "ring"};

}  // namespace

std::string_view PrimitiveName(PrimitiveKind kind) {
    return kNames[static_cast<int>(kind)];
}

// The match is exact and case-sensitive: "roundedBox" gives RoundedBox, "roundedbox" gives
// nullopt.
std::optional<PrimitiveKind> ParsePrimitiveKind(std::string_view name) {
    for (int i = 0; i < kPrimitiveKinds; ++i) {
        if (kNames[i] == name) return static_cast<PrimitiveKind>(i);
    }
    return std::nullopt;
}

MeshData UnitPrimitive(PrimitiveKind kind) {
    switch (kind) {
        case PrimitiveKind::Box:
            return primitives::Box({1, 1, 1});
        case PrimitiveKind::RoundedBox:
            return primitives::RoundedBox({1, 1, 1}, 0.15f, 2);
        // Segment counts are multiples of four so that the widest points lie on the axes.
        case PrimitiveKind::Cylinder:
            return primitives::Cylinder(0.5f, 1.0f, 20);
        case PrimitiveKind::Cone:
            return primitives::Cone(0.5f, 1.0f, 20);
        case PrimitiveKind::Sphere:
            return primitives::Sphere(0.5f, 20, 10);
        case PrimitiveKind::Capsule:
            return primitives::Capsule(0.5f, 2.0f, 20, 4);
        case PrimitiveKind::Torus:
            // Tube centre at 0.35 plus tube radius 0.15 puts the outer edge at 0.5.
            return primitives::Torus(0.35f, 0.15f, 24, 12);
        case PrimitiveKind::Plane:
            return primitives::Plane(1.0f, 1.0f);
        case PrimitiveKind::Ring:
            return primitives::Ring(0.3f, 0.5f, 32);
    }
    return primitives::Box({1, 1, 1});
}

MeshId PrimitiveLibrary::Get(PrimitiveKind kind) {
    MeshId& id = meshes_[static_cast<int>(kind)];
    // A null handle, which AddMesh returns when the world is full, is not remembered as done: the
    // next call builds the mesh and tries again.
    if (!id) id = world_.AddMesh(UnitPrimitive(kind));
    return id;
}

}  // namespace sinkhole::render
