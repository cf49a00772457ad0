// Effects.cpp: the formulas of the jump, shake and punch tweens.
#include "platform/tween/Effects.h"

#include <algorithm>
#include <cmath>

namespace sinkhole::tween {
namespace {

// Moves a vector along a hopping path, or shakes or punches it around its starting value. OnBegin
// reads that start through the getter, and Apply then eases the progress, computes a value from it
// and passes it to the setter, so OnBegin has to come first. Shake and punch offsets depend only
// on progress and the constructor's values, and are zero at both ends, so the vector returns to
// its start.
constexpr float kPi = 3.14159265358979f;

// A well-mixed 64-bit hash (splitmix64's finaliser), so point k of a shake needs no stored state.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Uniform in [-1, 1].
float Signed(std::uint64_t seed, std::uint64_t index) {
    // Hashing the index before mixing in the seed spreads neighbouring indices apart. 24 bits fit
    // a float exactly; 12582912 / 8388608 - 1 gives 0.5.
    const std::uint64_t bits = Mix(seed ^ Mix(index)) >> 40;  // 24 bits
    return static_cast<float>(bits) / static_cast<float>(1u << 23) - 1.0f;
}

}  // namespace

JumpTween::JumpTween(Vec3Getter getter, Vec3Setter setter, const glm::vec3& end, float height, int jumps,
                     float duration)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      target_(end),
      height_(height),
      jumps_(std::max(jumps, 1)) {}

void JumpTween::OnBegin() {
    // Without a getter the tween starts from the origin.
    start_ = getter_ ? getter_() : glm::vec3(0.0f);
    end_ = IsRelative() ? start_ + target_ : target_;
}

void JumpTween::Apply(int loop, float fraction) {
    const float p = EasedProgress(loop, fraction);
    // The eased progress is not clamped here, so Back or Elastic easing can overshoot the end,
    // while the hop count below stays within range.
    glm::vec3 value = start_ + (end_ - start_) * p;
    const float hops = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(jumps_);
    // s is the position within the current hop, and 4s(1 - s) peaks at 1 halfway. With 2 jumps, p
    // = 0.25 gives s = 0.5 and the full height.
    float s = hops - std::floor(hops);
    if (hops >= static_cast<float>(jumps_)) s = 0.0f;
    value.y += height_ * 4.0f * s * (1.0f - s);
    if (setter_) setter_(value);
}

ShakeTween::ShakeTween(Vec3Getter getter, Vec3Setter setter, float duration, const glm::vec3& strength,
                       float vibrato, bool fade, std::uint64_t seed)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      points_(std::max(1, static_cast<int>(std::lround(vibrato * duration)))),
      fade_(fade),
      seed_(seed) {}

// Both end points are zero, so a shake with a single segment does not move at all. With fading,
// point 2 of 5 is scaled by 0.6.
glm::vec3 ShakeTween::Point(int k) const {
    if (k <= 0 || k >= points_) return glm::vec3(0.0f);
    const float shrink = fade_ ? 1.0f - static_cast<float>(k) / static_cast<float>(points_) : 1.0f;
    // Three indices per point give each axis its own random number.
    const auto base = static_cast<std::uint64_t>(k) * 3;
    return glm::vec3(Signed(seed_, base), Signed(seed_, base + 1), Signed(seed_, base + 2)) * strength_ *
           shrink;
}

glm::vec3 ShakeTween::OffsetAt(float p) const {
    const float x = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(points_);
    // At p = 1 x equals points_; the limit keeps the last segment, with t = 1.
    const int k = std::min(static_cast<int>(x), points_ - 1);
    const float t = x - static_cast<float>(k);
    return Point(k) + (Point(k + 1) - Point(k)) * t;
}

void ShakeTween::OnBegin() {
    start_ = getter_ ? getter_() : glm::vec3(0.0f);
}

void ShakeTween::Apply(int loop, float fraction) {
    if (setter_) setter_(start_ + OffsetAt(EasedProgress(loop, fraction)));
}

PunchTween::PunchTween(Vec3Getter getter, Vec3Setter setter, const glm::vec3& punch, float duration,
                       int vibrato, float elasticity)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      vibrato_(std::max(vibrato, 1)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

glm::vec3 PunchTween::OffsetAt(float p) const {
    p = std::clamp(p, 0.0f, 1.0f);
    if (p >= 1.0f) return glm::vec3(0.0f);
    // Each unit of vibrato is half a sine wave. With vibrato 10, p = 0.05 is the first peak, 0.95
    // of the punch.
    float w = std::sin(kPi * static_cast<float>(vibrato_) * p);
    // Elasticity scales only the swings against the punch; 0 removes them.
    if (w < 0.0f) w *= elasticity_;
    return punch_ * ((1.0f - p) * w);
}

void PunchTween::OnBegin() {
    start_ = getter_ ? getter_() : glm::vec3(0.0f);
}

void PunchTween::Apply(int loop, float fraction) {
    if (setter_) setter_(start_ + OffsetAt(EasedProgress(loop, fraction)));
}

}  // namespace sinkhole::tween
