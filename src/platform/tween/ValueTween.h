// ValueTween.h: a tween of one value (float, double, 2-, 3-, 4-vector, quaternion) through a getter and a
// setter.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/tween/Tween.h"

namespace sinkhole::tween {

// How each value type blends. Quaternions blend by spherical interpolation; a relative quaternion tween
// ends at start * delta (the delta in the start's local frame); their Incremental loops restart.
template <typename T>
struct ValueOps {
    // Exact at the ends, so a finished tween leaves precisely its end value.
    static T Blend(const T& a, const T& b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
    static T Offset(const T& end, const T& start, int loops) {
        return (end - start) * static_cast<float>(loops);
    }
    static T Relative(const T& start, const T& delta) { return start + delta; }
    static T Add(const T& a, const T& b) { return a + b; }
    static double Distance(const T& a, const T& b) {
        if constexpr (std::is_arithmetic_v<T>)
            return a > b ? a - b : b - a;
        else
            return glm::length(b - a);
    }
};

template <>
struct ValueOps<glm::quat> {
    static glm::quat Blend(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }
    static glm::quat Relative(const glm::quat& start, const glm::quat& delta) { return start * delta; }
    static double Distance(const glm::quat& a, const glm::quat& b) {
        return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
    }
};

template <typename T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // Tweens from the value the getter gives when the tween begins (after its delay) to `end`
    // (or to start + end when relative).
    ValueTween(Getter getter, Setter setter, const T& end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), target_(end) {}

    // Starts from `from` instead of asking the getter (a tween without a getter must have one).
    void SetFrom(const T& from) {
        from_ = from;
        hasFrom_ = true;
    }
    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void OnBegin() override {
        start_ = hasFrom_ || !getter_ ? from_ : getter_();
        end_ = IsRelative() ? ValueOps<T>::Relative(start_, target_) : target_;
        if (IsSpeedBased()) SetLengthFromSpeed(ValueOps<T>::Distance(start_, end_));
    }

    void Apply(int loop, float fraction) override {
        T value = ValueOps<T>::Blend(start_, end_, EasedProgress(loop, fraction));
        if constexpr (!std::is_same_v<T, glm::quat>) {
            if (GetLoopType() == LoopType::Incremental && loop > 0) {
                value = ValueOps<T>::Add(value, ValueOps<T>::Offset(end_, start_, loop));
            }
        }
        if (setter_) setter_(value);
    }

private:
    Getter getter_;
    Setter setter_;
    T target_;
    T from_{};
    bool hasFrom_ = false;
    T start_{};
    T end_{};
};

}  // namespace sinkhole::tween
