// UiTweens.cpp: tween helpers over the world's tween manager.
#include "uikit/UiTweens.h"

#include "platform/runtime/World.h"

namespace sinkhole {
namespace {

// Starts float and vec3 tweens on the world's tween manager, and stops or finishes them by target
// key. TweenFloat and TweenVec3 only fix the value type and pass everything to Make, which looks
// up the manager, applies the UiTween settings and returns the handle. In a world with no manager
// Make returns an empty handle, and KillTweens and CompleteTweens do nothing.
template <typename T>
tween::TweenHandle Make(World& world, std::function<T()> get, std::function<void(const T&)> set, T end,
                        UiTween how) {
    tween::TweenManager* tweens = TweensOf(world);
    if (tweens == nullptr) {
        set(end);
        // Runs after the value is set, so a callback that reads it finds the end value. Duration
        // and delay play no part on this path.
        if (how.onComplete) how.onComplete();
        return {};
    }
    tween::TweenHandle handle = tweens->To<T>(std::move(get), std::move(set), end, how.duration);
    handle.Ease(how.ease).Delay(how.delay).Unscaled(how.unscaled);
    // Bind takes the target key along with the owner; without an owner only the key is set, so the
    // tween can still be killed or completed by target.
    if (!how.owner.Empty()) {
        handle.Bind(how.target, how.owner);
    } else {
        handle.Target(how.target);
    }
    if (how.onComplete) handle.OnComplete(std::move(how.onComplete));
    return handle;
}

}  // namespace

tween::TweenManager* TweensOf(const World& world) {
    return world.GetService<tween::TweenManager>();
}

tween::TweenHandle TweenFloat(World& world, std::function<float()> get, std::function<void(const float&)> set,
                              float end, UiTween how) {
    return Make<float>(world, std::move(get), std::move(set), end, std::move(how));
}

tween::TweenHandle TweenVec3(World& world, std::function<glm::vec3()> get,
                             std::function<void(const glm::vec3&)> set, glm::vec3 end, UiTween how) {
    return Make<glm::vec3>(world, std::move(get), std::move(set), end, std::move(how));
}

void KillTweens(World& world, const void* target) {
    if (tween::TweenManager* tweens = TweensOf(world)) tweens->KillByTarget(target);
}

void CompleteTweens(World& world, const void* target) {
    if (tween::TweenManager* tweens = TweensOf(world)) tweens->CompleteByTarget(target);
}

}  // namespace sinkhole
