// Primitives.cpp: primitive meshes, most of them as a profile curve turned around the y axis.
#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

namespace sinkhole::render {

// Measures meshes and builds the primitive shapes. Boxes and planes are laid out face by face,
// while the round shapes describe a profile that Lathe turns around the y axis. Triangles are
// wound counter-clockwise seen from the side their normals point to, so the order of profile
// points and of face axes decides which way a surface faces. Bounds come from two passes over the
// vertices: the middle of their box, then the farthest vertex from it.
BoundingSphere ComputeBounds(const MeshData& mesh) {
    if (mesh.vertices.empty()) return {};
    glm::vec3 lo = mesh.vertices.front().position;
    glm::vec3 hi = lo;
    for (const Vertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    BoundingSphere bounds{(lo + hi) * 0.5f, 0.0f};
    for (const Vertex& v : mesh.vertices) {
        bounds.radius = std::max(bounds.radius, glm::length(v.position - bounds.centre));
    }
    return bounds;
}

namespace primitives {
namespace {

// One point of a profile in the (distance from the axis, height) half plane, with its normal there.
struct ProfilePoint {
    float rho;
    float y;
    glm::vec2 normal;  // (outwards, up)
    bool joinNext = true;  // false makes a hard edge: no triangles between this point and the next
};

// Turns the profile around the y axis. A wall whose points run downwards faces away from the axis, one whose
// points run upwards faces the axis; a flat piece running outwards faces up.
MeshData Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    MeshData mesh;
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    // The seam column is stored twice, at the start and the end of each row, so 20 segments make
    // 21 columns.
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    mesh.vertices.reserve(profile.size() * columns);
    for (const ProfilePoint& p : profile) {
        for (int i = 0; i <= segments; ++i) {
            // The modulo sends the last column back to angle 0, so both seam columns get identical
            // positions; the sine of a rounded two pi would not be exactly 0 and could leave a
            // crack.
            const float phi =
                glm::two_pi<float>() * static_cast<float>(i % segments) / static_cast<float>(segments);
            const float c = std::cos(phi);
            const float s = std::sin(phi);
            mesh.Add({p.rho * c, p.y, p.rho * s},
                     glm::normalize(glm::vec3(p.normal.x * c, p.normal.y, p.normal.x * s)));
        }
    }
    // Written as j + 1 < size because size() - 1 would wrap around for an empty profile.
    for (std::uint32_t j = 0; j + 1 < profile.size(); ++j) {
        if (!profile[j].joinNext) continue;
        // On the axis a whole row collapses to one point, so one triangle of each quad has no area
        // and is left out. The test is for exactly 0, which is why callers set rho at the poles to
        // 0 rather than trust a sine.
        const bool apexTop = profile[j].rho == 0.0f;
        const bool apexBottom = profile[j + 1].rho == 0.0f;
        for (std::uint32_t i = 0; i < columns - 1; ++i) {
            const std::uint32_t a = j * columns + i;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = b + columns;
            const std::uint32_t d = a + columns;
            if (!apexTop) mesh.Triangle(a, b, c);
            if (!apexBottom) mesh.Triangle(a, c, d);
        }
    }
    return mesh;
}

// The x, y, z unit axis with the given index.
glm::vec3 Axis(int k) {
    glm::vec3 v(0.0f);
    v[k] = 1.0f;
    return v;
}

}  // namespace

// Each face gets its own four vertices, 24 in all, so that normals stay flat and edges sharp.
MeshData Box(glm::vec3 size) {
    MeshData mesh;
    const glm::vec3 h = size * 0.5f;
    for (int k = 0; k < 3; ++k) {
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec3 n = Axis(k) * sign;
            // Taking the axes in cyclic order makes u cross v point along +k, for example y cross
            // z = x. The negative face needs the opposite direction, hence the swap below.
            glm::vec3 u = Axis((k + 1) % 3) * h[(k + 1) % 3];
            glm::vec3 v = Axis((k + 2) % 3) * h[(k + 2) % 3];
            if (sign < 0) std::swap(u, v);
            const glm::vec3 c = n * h[k];
            const auto a = mesh.Add(c - u - v, n);
            const auto b = mesh.Add(c + u - v, n);
            const auto d = mesh.Add(c + u + v, n);
            const auto e = mesh.Add(c - u + v, n);
            mesh.Quad(a, b, d, e);
        }
    }
    return mesh;
}

MeshData RoundedBox(glm::vec3 size, float radius, int cornerSegments) {
    const glm::vec3 h = size * 0.5f;
    // A radius above half the smallest side would turn the inner box inside out.
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    if (r <= 0.0f) return Box(size);
    const int s = std::max(cornerSegments, 1);
    // Sample positions along one axis of half size `half`: dense near both edges, one span across the flat
    // middle.
    auto samples = [&](float half) {
        std::vector<float> out;
        const float inner = half - r;
        // The tangent spaces the samples at equal angles round the corner, up to 45 degrees, where
        // the neighbouring face takes over. With half 0.5, r 0.15 and s 2 the positions are about
        // -0.5, -0.412, -0.35, 0.35, 0.412 and 0.5.
        for (int k = s; k >= 0; --k) out.push_back(-inner - r * std::tan(glm::quarter_pi<float>() * k / s));
        for (int k = 0; k <= s; ++k) out.push_back(inner + r * std::tan(glm::quarter_pi<float>() * k / s));
        return out;
    };
    MeshData mesh;
    const glm::vec3 inner = h - glm::vec3(r);
    for (int k = 0; k < 3; ++k) {
        for (float sign : {1.0f, -1.0f}) {
            int ku = (k + 1) % 3;
            int kv = (k + 2) % 3;
            // As in Box, swapping the axes keeps the winding outward on the negative face.
            if (sign < 0) std::swap(ku, kv);
            const std::vector<float> us = samples(h[ku]);
            const std::vector<float> vs = samples(h[kv]);
            const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
            for (float b : vs) {
                for (float a : us) {
                    glm::vec3 p = Axis(k) * (sign * h[k]) + Axis(ku) * a + Axis(kv) * b;
                    // q is the nearest point of the box shrunk by r, and the vertex goes r away
                    // from it towards p. Across the flat middle this leaves p where it is; near
                    // edges and corners it bends the surface round. p lies r outside the inner box
                    // along k, so the vector being normalised is not zero.
                    const glm::vec3 q = glm::clamp(p, -inner, inner);
                    const glm::vec3 n = glm::normalize(p - q);
                    mesh.Add(q + n * r, n);
                }
            }
            const auto cols = static_cast<std::uint32_t>(us.size());
            for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
                for (std::uint32_t i = 0; i + 1 < cols; ++i) {
                    const std::uint32_t a = base + j * cols + i;
                    mesh.Quad(a, a + 1, a + 1 + cols, a + cols);
                }
            }
        }
    }
    return mesh;
}

// The profile runs from the top centre outwards, down the wall and back in along the base. Each
// rim point appears twice, once with the cap's normal and once with the wall's, and joinNext =
// false keeps the two copies unconnected.
MeshData Cylinder(float radius, float height, int segments) {
    const float t = height * 0.5f;
    return Lathe({{0, t, {0, 1}},
                  {radius, t, {0, 1}, false},
                  {radius, t, {1, 0}},
                  {radius, -t, {1, 0}, false},
                  {radius, -t, {0, -1}},
                  {0, -t, {0, -1}}},
                 segments);
}

MeshData Cone(float radius, float height, int segments) {
    const float t = height * 0.5f;
    // The slope runs along (radius, -height), and (height, radius) is perpendicular to it. Radius
    // 0.5 and height 1 give about (0.894, 0.447).
    const glm::vec2 side = glm::normalize(glm::vec2(height, radius));
    return Lathe({{0, t, side}, {radius, -t, side, false}, {radius, -t, {0, -1}}, {0, -t, {0, -1}}},
                 segments);
}

MeshData Sphere(float radius, int segments, int rings) {
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> profile;
    for (int j = 0; j <= rings; ++j) {
        const float theta = glm::pi<float>() * static_cast<float>(j) / static_cast<float>(rings);
        // The sine of a rounded pi is not exactly 0, and Lathe would then treat the bottom pole as
        // an open ring.
        const float rho = j == 0 || j == rings ? 0.0f : std::sin(theta);
        profile.push_back({radius * rho, radius * std::cos(theta), {rho, std::cos(theta)}});
    }
    return Lathe(profile, segments);
}

MeshData Capsule(float radius, float height, int segments, int hemisphereRings) {
    const int n = std::max(hemisphereRings, 1);
    // Half the length of the straight part: height 2 and radius 0.5 give 0.5. A height below twice
    // the radius gives 0, which leaves a sphere.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    for (int j = 0; j <= 2 * n + 1; ++j) {
        // Rings 0..n are the top hemisphere down to its equator, n+1..2n+1 the bottom one from its equator.
        const int k = j <= n ? j : j - 1;
        const float theta = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(n);
        const float rho = k == 0 || k == 2 * n ? 0.0f : std::sin(theta);
        const float offset = j <= n ? half : -half;
        profile.push_back({radius * rho, offset + radius * std::cos(theta), {rho, std::cos(theta)}});
    }
    return Lathe(profile, segments);
}

MeshData Torus(float majorRadius, float minorRadius, int segments, int sides) {
    sides = std::max(sides, 3);
    std::vector<ProfilePoint> profile;
    for (int j = 0; j <= sides; ++j) {
        // The last point repeats the first exactly, which closes the tube.
        const float a = glm::two_pi<float>() * static_cast<float>(j % sides) / static_cast<float>(sides);
        profile.push_back({majorRadius + minorRadius * std::cos(a),
                           -minorRadius * std::sin(a),
                           {std::cos(a), -std::sin(a)}});
    }
    return Lathe(profile, segments);
}

MeshData Plane(float sizeX, float sizeZ, int divisions) {
    MeshData mesh;
    const int n = std::max(divisions, 1);
    const auto cols = static_cast<std::uint32_t>(n + 1);
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            // z follows the inner index and x the outer one, because z cross x = +y; exchanging
            // them would turn the plane to face down.
            const float z = sizeZ * (static_cast<float>(i) / n - 0.5f);
            const float x = sizeX * (static_cast<float>(j) / n - 0.5f);
            mesh.Add({x, 0.0f, z}, {0, 1, 0});
        }
    }
    for (std::uint32_t j = 0; j + 1 < cols; ++j) {
        for (std::uint32_t i = 0; i + 1 < cols; ++i) {
            const std::uint32_t a = j * cols + i;
            mesh.Quad(a, a + 1, a + 1 + cols, a + cols);
        }
    }
    return mesh;
}

// Running from the inner to the outer radius makes the ring face up. An inner radius of exactly 0
// gives a full disc, since Lathe then sees an apex.
MeshData Ring(float innerRadius, float outerRadius, int segments) {
    return Lathe({{innerRadius, 0, {0, 1}}, {outerRadius, 0, {0, 1}}}, segments);
}

// The floor runs outwards and so faces up; the wall then runs upwards and so faces the axis. The
// corner is doubled to keep a hard edge, and the top stays open.
MeshData PitWalls(int segments) {
    return Lathe({{0, -1, {0, 1}}, {1, -1, {0, 1}, false}, {1, -1, {-1, 0}}, {1, 0, {-1, 0}}}, segments);
}

}  // namespace primitives
}  // namespace sinkhole::render
