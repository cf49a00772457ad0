// Tween.h: the base of every tween: timing (delay, duration, loops), easing, callbacks, target binding and
// control.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/tween/EaseSetting.h"

namespace sinkhole::tween {

class TweenManager;
class Sequence;

// Restart: every loop plays start -> end. Yoyo: odd loops play back, end -> start (the forward motion
// mirrored in time). Incremental: every loop starts where the previous one ended (value tweens only; a
// sequence treats it as Restart).
enum class LoopType { Restart, Yoyo, Incremental };

inline constexpr int kEndless = -1;

// Times are measured from the tween's beginning, delay included. A tween begins (captures its start
// values and runs OnStart) the first time it is moved past its delay. Callbacks run on the manager's
// frame step, in this order within one step: OnStart, OnUpdate, OnStepComplete per finished loop,
// OnComplete. Any callback may kill or rewind the tween.
//
// Tweens are made and owned by a TweenManager; game code holds TweenHandles, never a Tween*. A tween
// bound to a target (Bind) checks the target's LifetimeWatch before every step and dies silently
// (no callbacks) once the target is gone, so it never touches it.
class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- Settings (meant to be set before the tween begins) ---
    void SetEase(EaseSetting ease) { ease_ = std::move(ease); }
    void SetDelay(float seconds) { delay_ = seconds > 0.0f ? seconds : 0.0f; }
    // loops < 0 (kEndless) repeats for ever; 0 counts as 1.
    void SetLoops(int loops, LoopType type) {
        loops_ = loops == 0 ? 1 : loops;
        loopType_ = type;
    }
    void SetRelative(bool relative) { relative_ = relative; }
    // The duration given is a speed (value units, or degrees for rotations, per second); the tween's
    // length is worked out from the distance when it begins. Value tweens only, and not in sequences.
    void SetSpeedBased(bool speedBased) { speedBased_ = speedBased; }
    // Real time: advanced by the frame's unscaled time, so it runs under time scale 0.
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    // An auto-killed tween (the default) is dropped when it completes; otherwise it stays, paused at the
    // end, and can be rewound and restarted (tweens prepared ahead).
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetId(std::string id) { id_ = std::move(id); }
    // The key KillByTarget and friends look for; it is never dereferenced.
    void SetTarget(const void* key) { target_ = key; }
    // Target key plus the target's lifetime: the tween dies with the target.
    void Bind(const void* key, LifetimeWatch watch) {
        target_ = key;
        watch_ = std::move(watch);
        alive_ = nullptr;
        bound_ = true;
    }
    // The same with any liveness test (game objects answer through their weak handles).
    void Bind(const void* key, std::function<bool()> alive) {
        target_ = key;
        alive_ = std::move(alive);
        bound_ = alive_ != nullptr;
    }
    void OnStart(std::function<void()> fn) { onStart_ = std::move(fn); }
    void OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }
    void OnStepComplete(std::function<void()> fn) { onStepComplete_ = std::move(fn); }
    void OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

    // --- State ---
    float Duration() const { return duration_; }  // one loop
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    // Delay plus every loop; infinity when endless.
    double TotalDuration() const;
    double Elapsed() const { return time_; }
    int CompletedLoops() const { return loopsDone_; }
    bool IsPlaying() const { return playing_ && !completed_ && !killed_; }
    bool IsStarted() const { return started_; }
    bool IsComplete() const { return completed_; }
    bool IsKilled() const { return killed_; }
    bool IsNested() const { return sequence_ != nullptr; }
    bool IsUnscaled() const { return unscaled_; }
    bool IsRelative() const { return relative_; }
    bool IsSpeedBased() const { return speedBased_; }
    bool TargetGone() const { return bound_ && (alive_ ? !alive_() : !watch_.Alive()); }
    const std::string& Id() const { return id_; }
    const void* Target() const { return target_; }
    const EaseSetting& Ease() const { return ease_; }

    // --- Control. A tween inside a sequence is driven by the sequence: these do nothing on it, except
    // Kill, which stops it from changing anything while the sequence keeps its timing. ---
    void Play();
    void Pause();
    // Jumps to the end and runs the callbacks it passes on the way (OnStart, OnComplete, and in a
    // sequence every callback and child). An endless tween completes at the end of its current loop.
    void Complete();
    // Stops at once, without callbacks.
    void Kill();
    // Back to the beginning, showing the start values, paused.
    void Rewind();
    // Rewind and play.
    void Restart();
    // Moves to `time` (delay included) and plays or pauses.
    void Goto(double time, bool play);

protected:
    explicit Tween(float duration) : duration_(duration > 0.0f ? duration : 0.0f) {}

    // Called once, when the tween first gets past its delay: capture start values here (and, when
    // speed-based, set the length with SetLengthFromSpeed).
    virtual void OnBegin() {}
    void SetLengthFromSpeed(double distance) {
        const double speed = duration_;
        duration_ = speed > 0.0 ? static_cast<float>(distance / speed) : 0.0f;
    }
    // Show the tween at `fraction` (0..1, linear) of loop `loop`.
    virtual void Apply(int loop, float fraction) = 0;
    // Children of a sequence; the manager frees them with it.
    virtual int ChildCount() const { return 0; }
    virtual Tween* Child(int) const { return nullptr; }

    // The eased progress of loop `loop` at `fraction`, with yoyo loops played backwards.
    float EasedProgress(int loop, float fraction) const;
    LoopType GetLoopType() const { return loopType_; }

    // Moves the tween to `time` (clamped to 0..TotalDuration) and runs what it passes.
    void SeekTo(double time);
    void Advance(double dt) { SeekTo(time_ + dt); }

private:
    friend class TweenManager;
    friend class Sequence;

    void MarkDirty();
    // Runs a callback; returns false when the tween was killed by it.
    bool Fire(const std::function<void()>& fn);
    // After completing: an auto-killed top-level tween dies, a kept one pauses at its end.
    void DropIfDone();

    // Read every frame: kept together at the front.
    double time_ = 0.0;
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    int loops_ = 1;
    int loopsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool started_ = false;
    bool playing_ = true;
    bool completed_ = false;
    bool killed_ = false;
    bool bound_ = false;
    bool relative_ = false;
    bool speedBased_ = false;
    bool unscaled_ = false;
    bool autoKill_ = true;
    Sequence* sequence_ = nullptr;
    EaseSetting ease_{};
    std::function<void()> onUpdate_;

    // Read when something happens.
    TweenManager* manager_ = nullptr;
    std::uint32_t slot_ = 0;
    const void* target_ = nullptr;
    LifetimeWatch watch_;
    std::function<bool()> alive_;
    std::string id_;
    std::function<void()> onStart_;
    std::function<void()> onStepComplete_;
    std::function<void()> onComplete_;
};

}  // namespace sinkhole::tween
