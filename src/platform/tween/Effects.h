// Effects.h: the 3-vector motion effects: a jump along arcs, a fading random shake and a springy punch.
#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

#include "platform/tween/Tween.h"

namespace sinkhole::tween {

using Vec3Getter = std::function<glm::vec3()>;
using Vec3Setter = std::function<void(const glm::vec3&)>;

// Moves from the start (taken when the tween begins) to `end` along `jumps` equal hops, each a parabola
// that rises `height` above the straight line: value = lerp(start, end, p) + up * height * 4 s (1 - s),
// where p is the eased progress and s the progress within the current hop. Relative: end = start + end.
class JumpTween final : public Tween {
public:
    JumpTween(Vec3Getter getter, Vec3Setter setter, const glm::vec3& end, float height, int jumps,
              float duration);

protected:
    void OnBegin() override;
    void Apply(int loop, float fraction) override;

private:
    Vec3Getter getter_;
    Vec3Setter setter_;
    glm::vec3 target_;
    float height_;
    int jumps_;
    glm::vec3 start_{0.0f};
    glm::vec3 end_{0.0f};
};

// An offset added to the start value that visits N = max(1, round(vibrato * duration)) random points
// (vibrato = direction changes per second), moving in straight lines between them, starting and
// ending at zero offset. Point k of N is uniform in [-strength, strength] per axis, shrunk by
// (1 - k / N) when fading. The points come from `seed`, so a shake replays identically.
class ShakeTween final : public Tween {
public:
    ShakeTween(Vec3Getter getter, Vec3Setter setter, float duration, const glm::vec3& strength, float vibrato,
               bool fade, std::uint64_t seed);
    // The offset at eased progress p (0..1), without the start value.
    glm::vec3 OffsetAt(float p) const;

protected:
    void OnBegin() override;
    void Apply(int loop, float fraction) override;

private:
    glm::vec3 Point(int k) const;
    Vec3Getter getter_;
    Vec3Setter setter_;
    glm::vec3 strength_;
    int points_;
    bool fade_;
    std::uint64_t seed_;
    glm::vec3 start_{0.0f};
};

// A springy kick towards `punch` that dies away and settles back on the start:
//     offset(p) = punch * (1 - p) * w,  w = sin(pi * vibrato * p), with w *= elasticity where w < 0
// vibrato is the number of swings (half waves; rounded, at least 1) and elasticity (0..1) how far each
// swing goes past the start, back the other way.
class PunchTween final : public Tween {
public:
    PunchTween(Vec3Getter getter, Vec3Setter setter, const glm::vec3& punch, float duration, int vibrato,
               float elasticity);
    glm::vec3 OffsetAt(float p) const;

protected:
    void OnBegin() override;
    void Apply(int loop, float fraction) override;

private:
    Vec3Getter getter_;
    Vec3Setter setter_;
    glm::vec3 punch_;
    int vibrato_;
    float elasticity_;
    glm::vec3 start_{0.0f};
};

}  // namespace sinkhole::tween
