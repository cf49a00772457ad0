// GroundMeshGenerator.cpp: the ground rectangle minus the hole's polygon, triangulated ray by ray.
#include "level/map/GroundMeshGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"

namespace sinkhole {

namespace {
// Keeps a ground rectangle with a polygon cut out where the hole stands, and gives it to the
// object's collider as a triangle mesh. OnCreate finds or adds the collider and fills in a default
// outline, and each fixed step calls Generate. Generate compares transform versions, moves the
// outline into the ground's space and passes it to BuildMesh. BuildMesh uses no member state: it
// sorts the outline by angle, sends a ray from the centre through each point to the rectangle's
// edge, and fills the wedges between neighbouring rays.
constexpr int kCircleSides = 24;

// Where the ray from `from` along `dir` leaves the rectangle |x| <= h.x, |y| <= h.y.
glm::vec2 Exit(glm::vec2 from, glm::vec2 dir, glm::vec2 h) {
    // Each side the ray heads for gives a distance, and the nearest one is where it leaves. From
    // (0, 0) along (0.6, 0.8) with h = (12, 40) the distances are 20 and 50, so the exit is (12,
    // 16). A direction part close to zero is skipped to avoid dividing by it. The start must lie
    // inside the rectangle, or a distance could be negative.
    float t = std::numeric_limits<float>::max();
    if (dir.x > 1e-9f) t = std::min(t, (h.x - from.x) / dir.x);
    if (dir.x < -1e-9f) t = std::min(t, (-h.x - from.x) / dir.x);
    if (dir.y > 1e-9f) t = std::min(t, (h.y - from.y) / dir.y);
    if (dir.y < -1e-9f) t = std::min(t, (-h.y - from.y) / dir.y);
    return from + dir * t;
}

// Shifts atan2's range from -pi..pi to 0..2 pi, so that sorting by it runs once round the circle:
// (0, -1) gives 3/2 pi, not -1/2 pi.
float Angle(glm::vec2 v) {
    const float a = std::atan2(v.y, v.x);
    return a < 0.0f ? a + glm::two_pi<float>() : a;
}
}  // namespace

physics::Shape GroundMeshGenerator::BuildMesh(glm::vec2 halfSize, glm::vec2 centre,
                                              const std::vector<glm::vec2>& outline) {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    auto add = [&](glm::vec2 p) {
        vertices.emplace_back(p.x, 0.0f, p.y);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    };
    // Keep the cut strictly inside the ground, so every ray leaves through the rectangle's edge.
    const glm::vec2 inner = halfSize * 0.999f;
    centre = glm::clamp(centre, -inner, inner);
    std::vector<glm::vec2> hole;
    hole.reserve(outline.size());
    for (const glm::vec2 p : outline) hole.push_back(glm::clamp(p, -inner, inner));
    // Counter-clockwise about the centre.
    std::sort(hole.begin(), hole.end(),
              [&](glm::vec2 a, glm::vec2 b) { return Angle(a - centre) < Angle(b - centre); });
    // Clamping can push several outline points onto the same spot, such as a corner of the inner
    // rectangle. Equal neighbours are merged, since two rays at one angle would enclose no wedge.
    hole.erase(std::unique(hole.begin(), hole.end()), hole.end());

    // Fewer than three points enclose no area, so the ground stays whole: two triangles, wound to
    // face +y like the fans below. Generate gets here with an empty outline when there is no hole.
    if (hole.size() < 3) {
        const std::uint32_t a = add({-halfSize.x, -halfSize.y});
        const std::uint32_t b = add({halfSize.x, -halfSize.y});
        const std::uint32_t c = add({halfSize.x, halfSize.y});
        const std::uint32_t d = add({-halfSize.x, halfSize.y});
        indices = {a, d, c, a, c, b};
        return physics::Shape::TriangleMesh(std::move(vertices), std::move(indices));
    }
    const glm::vec2 corners[4] = {{halfSize.x, halfSize.y},
                                  {-halfSize.x, halfSize.y},
                                  {-halfSize.x, -halfSize.y},
                                  {halfSize.x, -halfSize.y}};
    const std::size_t n = hole.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 h0 = hole[i];
        const glm::vec2 h1 = hole[(i + 1) % n];
        const float a0 = Angle(h0 - centre);
        float a1 = Angle(h1 - centre);
        // The last wedge runs back to the first point and crosses angle 0. With the 24-sided
        // circle it goes from 345 degrees to 0, which becomes 360 so that a1 stays above a0.
        if (a1 <= a0) a1 += glm::two_pi<float>();
        const glm::vec2 o0 = Exit(centre, glm::normalize(h0 - centre), halfSize);
        const glm::vec2 o1 = Exit(centre, glm::normalize(h1 - centre), halfSize);
        // The wedge between two rays: h0, o0, the corners it passes, o1, h1 (convex), fanned from h0.
        std::vector<glm::vec2> rim{o0};
        // Corners are tried at their own angle and one full turn later, because a wedge crossing 0
        // has an a1 above 2 pi. A corner at 73 degrees is found as 433 in a wedge from 300 to 450.
        // The strict comparison leaves out a corner lying exactly on a ray, where the exit point
        // already stands.
        for (int turn = 0; turn < 2; ++turn) {
            for (const glm::vec2 k : corners) {
                float ak = Angle(k - centre) + glm::two_pi<float>() * static_cast<float>(turn);
                if (ak > a0 && ak < a1) rim.push_back(k);
            }
        }
        // The exit point o0 stays first and only the corners are sorted. Angles below a0 are
        // raised by a full turn, so the order follows the wedge even across angle 0.
        std::sort(rim.begin() + 1, rim.end(), [&](glm::vec2 p, glm::vec2 q) {
            float ap = Angle(p - centre);
            float aq = Angle(q - centre);
            if (ap < a0) ap += glm::two_pi<float>();
            if (aq < a0) aq += glm::two_pi<float>();
            return ap < aq;
        });
        rim.push_back(o1);
        const std::uint32_t hub = add(h0);
        std::uint32_t previous = add(rim[0]);
        for (std::size_t r = 1; r < rim.size(); ++r) {
            const std::uint32_t next = add(rim[r]);
            indices.insert(indices.end(), {hub, next, previous});  // faces +y
            previous = next;
        }
        // Closes the wedge along the hole's own edge from h0 to h1. A wedge without corners takes
        // two triangles and each corner adds one: a centred 24-sided hole of radius 1 in the
        // default ground gives 24 * 2 + 4 = 52.
        indices.insert(indices.end(), {hub, add(h1), previous});
    }
    return physics::Shape::TriangleMesh(std::move(vertices), std::move(indices));
}

void GroundMeshGenerator::OnCreate() {
    collider_ = GetComponent<Collider>();
    if (collider_ == nullptr) collider_ = &Object().AddComponent<Collider>();
    if (holeOutline.empty()) {
        for (int i = 0; i < kCircleSides; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / kCircleSides;
            holeOutline.emplace_back(std::cos(a), std::sin(a));
        }
    }
}

void GroundMeshGenerator::OnFixedStep(double /*dt*/) {
    Generate();
}

void GroundMeshGenerator::Generate() {
    const Transform& ground = GetTransform();
    const std::uint64_t groundVersion = ground.ChainVersion();
    const std::uint64_t holeVersion = holeTransform != nullptr ? holeTransform->ChainVersion() : 0;
    // The built_ flag forces the first build, when the stored versions are still 0 and could match
    // by chance. Only the transforms are compared, so a new outline or half size takes effect with
    // the next move of either one.
    if (built_ && groundVersion == groundVersion_ && holeVersion == holeVersion_) return;
    groundVersion_ = groundVersion;
    holeVersion_ = holeVersion;
    built_ = true;

    placed_.clear();
    glm::vec2 centre{0.0f};
    if (holeTransform != nullptr) {
        const glm::vec3 at = ground.InverseTransformPoint(holeTransform->Position());
        // The ground's scale is divided out because BuildMesh works in the ground's own units: a
        // hole scaled to 3 on a ground scaled to 2 gets a cut of radius 1.5.
        const glm::vec3 scale = holeTransform->LocalScale() / ground.LossyScale();
        centre = {at.x, at.z};
        // The outline is scaled and moved but not turned, so a rotation of the hole does not
        // change the cut.
        for (const glm::vec2 p : holeOutline) placed_.push_back(centre + p * glm::vec2(scale.x, scale.z));
    }
    generatedMesh_ = BuildMesh(groundHalfSize, centre, placed_);
    ++generations_;
    if (collider_ != nullptr) collider_->SetShape(generatedMesh_);
}

}  // namespace sinkhole
