// SkinMeshes.cpp: arcs, discs and points laid flat round the hole's rim.
#include "gameplay/hole/SkinMeshes.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

namespace sinkhole::skin_meshes {
namespace {

// Builds flat geometry in the ground plane, centred on the origin, from two helpers: Arc for
// pieces of a ring and Disc for dots, with ray points made directly. Every triangle passes through
// UpFace, which settles the winding and appends its own three vertices, so callers need not care
// about corner order and no vertex is shared. Angles are in radians, and each function fills a
// fresh mesh that it returns by value.
constexpr float kPi = 3.14159265358979f;
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Angle 0 lies on +X and growing angles turn towards +Z.
glm::vec3 Polar(float radius, float angle, float y) {
    return glm::vec3(std::cos(angle) * radius, y, std::sin(angle) * radius);
}

// A triangle facing up, whatever order its corners come in.
void UpFace(render::MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    // With Y up, corners listed by growing angle, as Arc and Disc list them, give a cross product
    // that points down, so they get swapped here. Without the swap the faces would wind opposite
    // to their normals.
    if (glm::dot(glm::cross(b - a, c - a), kUp) < 0.0f) std::swap(b, c);
    const std::uint32_t i = mesh.Add(a, kUp);
    const std::uint32_t j = mesh.Add(b, kUp);
    const std::uint32_t k = mesh.Add(c, kUp);
    mesh.Triangle(i, j, k);
}

// Part of a flat ring from angle `from` to `to`.
void Arc(render::MeshData& mesh, float inner, float outer, float from, float to, float y, int steps) {
    // Each step is a quad of two triangles, so `steps` adds 6 vertices per step; zero steps add
    // nothing. The end angle of one step uses the same formula as the start of the next, so
    // neighbours meet without a crack.
    for (int s = 0; s < steps; ++s) {
        const float a0 = from + (to - from) * static_cast<float>(s) / static_cast<float>(steps);
        const float a1 = from + (to - from) * static_cast<float>(s + 1) / static_cast<float>(steps);
        const glm::vec3 i0 = Polar(inner, a0, y), i1 = Polar(inner, a1, y);
        const glm::vec3 o0 = Polar(outer, a0, y), o1 = Polar(outer, a1, y);
        UpFace(mesh, i0, o0, o1);
        UpFace(mesh, i0, o1, i1);
    }
}

// The height comes from `centre` alone, which is why the rim offsets are taken at y 0.
void Disc(render::MeshData& mesh, glm::vec3 centre, float radius) {
    constexpr int kSteps = 12;
    for (int s = 0; s < kSteps; ++s) {
        const float a0 = 2.0f * kPi * static_cast<float>(s) / kSteps;
        const float a1 = 2.0f * kPi * static_cast<float>(s + 1) / kSteps;
        UpFace(mesh, centre, centre + Polar(radius, a0, 0.0f), centre + Polar(radius, a1, 0.0f));
    }
}

}  // namespace

render::MeshData Annulus(float inner, float outer, float y, int segments) {
    render::MeshData mesh;
    Arc(mesh, inner, outer, 0.0f, 2.0f * kPi, y, segments);
    return mesh;
}

render::MeshData Pattern(const SkinLook& look) {
    render::MeshData mesh;
    const float inner = SkinBandShape::kInner;
    const float outer = SkinBandShape::kOuter;
    const float width = outer - inner;
    // The pattern lies at 0.016, just over kLift, so that it does not share a plane with a band
    // laid at that height.
    const float y = SkinBandShape::kLift + 0.004f;
    // Plain and Rings looks carry a count of 0; using 1 instead keeps the division below valid,
    // and neither of them reads the pitch.
    const int count = look.count > 0 ? look.count : 1;
    const float pitch = 2.0f * kPi / static_cast<float>(count);
    switch (look.pattern) {
        case SkinPattern::Plain:
            break;
        case SkinPattern::Stripes:
            for (int i = 0; i < count; ++i) {
                const float from = pitch * static_cast<float>(i);
                // Half of each pitch is filled and the other half lets the band show: 12 stripes
                // give a pitch of 30 degrees, 15 of them coloured.
                Arc(mesh, inner, outer, from, from + pitch * 0.5f, y, 2);
            }
            break;
        case SkinPattern::Dots:
            // Dots sit on the band's middle line at radius 1.205 with a radius of 0.081, so they
            // span about 1.124 to 1.286 and stay inside the band.
            for (int i = 0; i < count; ++i)
                Disc(mesh, Polar(inner + width * 0.5f, pitch * static_cast<float>(i), y), width * 0.3f);
            break;
        case SkinPattern::Rings:
            // The fractions mirror each other about the middle of the band, giving rings at about
            // 1.129 to 1.173 and 1.237 to 1.281.
            Arc(mesh, inner + width * 0.22f, inner + width * 0.38f, 0.0f, 2.0f * kPi, y, 48);
            Arc(mesh, inner + width * 0.62f, inner + width * 0.78f, 0.0f, 2.0f * kPi, y, 48);
            break;
        case SkinPattern::Checker:
            for (int i = 0; i < count; ++i) {
                const float from = pitch * static_cast<float>(i);
                // The inner row fills the first half of the pitch and the outer row the second, so
                // squares touch only at corners. With 12 round, that is 0 to 15 degrees inside and
                // 15 to 30 outside.
                Arc(mesh, inner, inner + width * 0.5f, from, from + pitch * 0.5f, y, 2);
                Arc(mesh, inner + width * 0.5f, outer, from + pitch * 0.5f, from + pitch, y, 2);
            }
            break;
        case SkinPattern::Rays:
            for (int i = 0; i < count; ++i) {
                const float at = pitch * static_cast<float>(i);
                // The base starts 0.02 inside the band's outer edge so no gap opens between band
                // and ray. The tip at 1.58 stays below kGlowOuter.
                UpFace(mesh, Polar(outer - 0.02f, at - pitch * 0.28f, y), Polar(outer - 0.02f, at + pitch * 0.28f, y),
                       Polar(SkinBandShape::kRayReach, at, y));
            }
            break;
    }
    return mesh;
}

}  // namespace sinkhole::skin_meshes
