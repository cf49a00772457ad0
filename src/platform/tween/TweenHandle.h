// TweenHandle.h: the safe way to hold a tween: settings, control and state that do nothing once it is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/tween/Tween.h"

namespace sinkhole::tween {

class TweenManager;
class Sequence;

// A handle names one tween of one manager. When the tween is killed (or completes and is dropped), or
// the manager is gone, the handle goes stale: Get() gives nullptr, setters and controls do nothing and
// the state reads as "not playing". Setters return the handle so they chain:
//     tweens.To(...).Ease(EasingType::OutBack).Delay(0.2f).OnComplete([] { ... });
class TweenHandle {
public:
    TweenHandle() = default;

    Tween* Get() const;
    bool Valid() const { return Get() != nullptr; }
    explicit operator bool() const { return Valid(); }

    // --- Settings ---
    TweenHandle& Ease(EaseSetting ease);
    TweenHandle& Delay(float seconds);
    TweenHandle& Loops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& Relative(bool relative = true);
    TweenHandle& SpeedBased(bool speedBased = true);
    TweenHandle& Unscaled(bool unscaled = true);
    TweenHandle& AutoKill(bool autoKill);
    TweenHandle& Id(std::string id);
    TweenHandle& Target(const void* key);
    TweenHandle& Bind(const void* key, LifetimeWatch watch);
    TweenHandle& Bind(const void* key, std::function<bool()> alive);
    TweenHandle& OnStart(std::function<void()> fn);
    TweenHandle& OnUpdate(std::function<void()> fn);
    TweenHandle& OnStepComplete(std::function<void()> fn);
    TweenHandle& OnComplete(std::function<void()> fn);

    // --- Control (see Tween) ---
    void Play() const;
    void Pause() const;
    void Complete() const;
    void Kill() const;
    void Rewind() const;
    void Restart() const;
    void Goto(double time, bool play) const;

    // --- State ---
    bool IsPlaying() const;
    bool IsComplete() const;
    double Elapsed() const;
    int CompletedLoops() const;

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a.manager_ == b.manager_ && a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }

protected:
    friend class TweenManager;
    TweenHandle(TweenManager* manager, LifetimeWatch managerAlive, std::uint32_t slot,
                std::uint32_t generation)
        : manager_(manager), managerAlive_(std::move(managerAlive)), slot_(slot), generation_(generation) {}

    template <typename F>
    TweenHandle& With(F&& change) {
        if (Tween* t = Get()) change(*t);
        return *this;
    }

    TweenManager* manager_ = nullptr;
    LifetimeWatch managerAlive_;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// A handle to a sequence, with the timeline building steps. Each returns false when the step was
// refused (see Sequence); the child handle then keeps its tween, which runs on its own.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    Sequence* GetSequence() const;

    bool Append(const TweenHandle& child) const;
    bool Insert(float time, const TweenHandle& child) const;
    bool Join(const TweenHandle& child) const;
    bool AppendInterval(float seconds) const;
    bool AppendCallback(std::function<void()> fn) const;
    bool InsertCallback(float time, std::function<void()> fn) const;

private:
    friend class TweenManager;
    explicit SequenceHandle(const TweenHandle& handle) : TweenHandle(handle) {}
};

}  // namespace sinkhole::tween
