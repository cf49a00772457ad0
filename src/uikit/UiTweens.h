// UiTweens.h: the interface's tweens on the world's tween manager, finishing at once when a world has none.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Lifetime.h"
#include "platform/tween/TweenManager.h"

namespace sinkhole {

class World;

// One tween of the interface: what it moves, how, and who owns it.
struct UiTween {
    const void* target = nullptr;  // the key that kill and complete look for
    LifetimeWatch owner;  // the tween dies with its owner
    float duration = 0.35f;
    float delay = 0.0f;
    tween::EaseSetting ease{};
    bool unscaled = false;
    std::function<void()> onComplete;
};

// The world's TweenManager service, or null.
tween::TweenManager* TweensOf(const World& world);

// Tweens from the getter's value to `end`. Without a tween manager the end value is set and the
// completion runs at once, so panels and buttons still end up where they should.
tween::TweenHandle TweenFloat(World& world, std::function<float()> get, std::function<void(const float&)> set,
                              float end, UiTween how);
tween::TweenHandle TweenVec3(World& world, std::function<glm::vec3()> get,
                             std::function<void(const glm::vec3&)> set, glm::vec3 end, UiTween how);
void KillTweens(World& world, const void* target);
void CompleteTweens(World& world, const void* target);

}  // namespace sinkhole
