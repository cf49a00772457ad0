// TweenManager.h: owns every running tween, advances them once per frame and finds them by target or id.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Lifetime.h"
#include "platform/tween/Effects.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/ValueTween.h"

namespace sinkhole::tween {

// One per world. Update(dt, unscaledDt) once per frame advances every playing top-level tween by game
// time, or by real time when it is unscaled; sequences drive their children. Tweens made during an
// update first move on the next one. The update allocates nothing: dead tweens are compacted in place
// and their memory is released on kill, not per frame.
//
// New tweens play at once with the default easing (OutQuad; sequences and the effects: Linear), no
// delay, one loop, game time, auto-kill.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // --- Making tweens ---

    // From the getter's value when the tween begins to `end`. T: float, double, glm::vec2/3/4, glm::quat.
    template <typename T>
    TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
                   float duration) {
        return Add(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    }
    // From `from` to `to`, handing each step's value to `setter` (a value that runs, no getter).
    template <typename T>
    TweenHandle FromTo(const T& from, const T& to, float duration, std::function<void(const T&)> setter) {
        auto tween = std::make_unique<ValueTween<T>>(nullptr, std::move(setter), to, duration);
        tween->SetFrom(from);
        return Add(std::move(tween));
    }
    // A tween of nothing that calls `fn` when it completes after `delay` seconds.
    TweenHandle DelayedCall(float delay, std::function<void()> fn);
    SequenceHandle NewSequence();

    TweenHandle Jump(Vec3Getter getter, Vec3Setter setter, const glm::vec3& end, float height, int jumps,
                     float duration);
    // vibrato: direction changes per second. The random points come from this manager's seed.
    TweenHandle Shake(Vec3Getter getter, Vec3Setter setter, float duration, const glm::vec3& strength,
                      float vibrato = 10.0f, bool fade = true);
    TweenHandle Punch(Vec3Getter getter, Vec3Setter setter, const glm::vec3& punch, float duration,
                      int vibrato = 10, float elasticity = 1.0f);

    // --- The frame step ---
    void Update(double dt, double unscaledDt);

    // --- Finding tweens (top-level ones; the counts say how many were affected) ---
    // Kill also silences children of sequences that target `key`, so they never touch it again.
    int KillByTarget(const void* key);
    int CompleteByTarget(const void* key);
    int PauseByTarget(const void* key);
    int PlayByTarget(const void* key);
    bool IsTweening(const void* key) const;

    int KillById(std::string_view id);
    int CompleteById(std::string_view id);
    int PauseById(std::string_view id);
    int PlayById(std::string_view id);
    int RewindById(std::string_view id);
    int RestartById(std::string_view id);
    // The first live top-level tween with that id, or a stale handle.
    TweenHandle FindById(std::string_view id);

    void KillAll();
    // Live top-level tweens (playing, paused or kept after completing).
    int ActiveCount() const;
    // Room for this many tweens without growing (so a burst of new tweens does not reallocate).
    void Reserve(std::size_t count);
    // Seeds the random points of shakes made from now on.
    void SetSeed(std::uint64_t seed) { seed_ = seed; }

    // --- Used by handles and tweens ---
    Tween* Resolve(std::uint32_t slot, std::uint32_t generation) const;
    void MarkDirty() { dirty_ = true; }

private:
    struct Slot {
        std::unique_ptr<Tween> tween;
        std::uint32_t generation = 1;
    };

    TweenHandle Add(std::unique_ptr<Tween> tween);
    void Compact();
    void Free(std::uint32_t slot);
    template <typename F>
    int ForEachLive(F&& fn);
    std::uint64_t NextSeed();

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> active_;  // top-level tweens, in order of making
    bool dirty_ = false;
    std::uint64_t seed_ = 1;
    Lifetime lifetime_;
};

}  // namespace sinkhole::tween
