// TweenFixture.h: a manager stepped at the game's 0.02 s frame, plus small recording helpers for tween tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/tween/TweenManager.h"

namespace sinkhole::tween {

class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    // Steps `frames` frames of game time `scale` x kFrame and real time kFrame.
    void Step(int frames = 1, float scale = 1.0f) {
        for (int i = 0; i < frames; ++i) tweens.Update(kFrame * scale, kFrame);
    }

    // A float tween of `value`, linear unless told otherwise.
    TweenHandle Float(float& value, float end, float duration) {
        return tweens
            .To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration)
            .Ease(EasingType::Linear);
    }

    TweenManager tweens;
};

// Counts how often a callback ran.
struct Counter {
    int count = 0;
    std::function<void()> Fn() {
        return [this] { ++count; };
    }
};

}  // namespace sinkhole::tween
