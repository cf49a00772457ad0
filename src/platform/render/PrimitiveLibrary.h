// PrimitiveLibrary.h: one shared unit mesh per primitive kind, so props of every template batch together.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/render/MeshData.h"
#include "platform/render/RenderTypes.h"

namespace sinkhole::render {

class RenderWorld;

enum class PrimitiveKind { Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Torus, Plane, Ring };
inline constexpr int kPrimitiveKinds = 9;

// Names as prop templates spell them: "box", "roundedBox", "cylinder", "cone", "sphere", "capsule", "torus",
// "plane", "ring".
std::string_view PrimitiveName(PrimitiveKind kind);
std::optional<PrimitiveKind> ParsePrimitiveKind(std::string_view name);

// The unit version of a shape: it spans -0.5..0.5 along x and z and, except for the capsule (1 wide, 2 tall,
// or it would be a sphere) and the torus (0.3 thick), along y; flat shapes lie at y = 0. A template sizes it
// with the scale of its transform.
MeshData UnitPrimitive(PrimitiveKind kind);

// Adds each unit mesh to the world the first time it is asked for.
class PrimitiveLibrary {
public:
    explicit PrimitiveLibrary(RenderWorld& world) : world_(world) {}
    MeshId Get(PrimitiveKind kind);

private:
    RenderWorld& world_;
    std::array<MeshId, kPrimitiveKinds> meshes_{};
};

}  // namespace sinkhole::render
