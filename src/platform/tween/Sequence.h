// Sequence.h: a tween made of other tweens and callbacks placed on a timeline.
#pragma once

#include <functional>
#include <vector>

#include "platform/tween/Tween.h"

namespace sinkhole::tween {

// The timeline runs from 0 to Duration(); tweens placed on it take their full length (delay and loops
// included; an endless child counts as one loop). Children begin when the playhead reaches them, so a
// move appended after another starts from where the first one ended. Callbacks run when the playhead
// passes their time going forward (so once per loop), after the children placed before them.
// The sequence's own easing (Linear unless set) warps the playhead over the whole timeline.
// Build it before it first plays, with each child's settings (delay, loops) made before it is added;
// the children then belong to it.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0.0f) { SetEase(EasingType::Linear); }

    // Each returns false (and changes nothing) when the sequence has begun or the child cannot join:
    // it is already in a sequence, has begun, was killed, is speed-based, or is this sequence.
    bool Append(Tween& child);
    bool Insert(float time, Tween& child);
    // Starts together with the last tween appended or inserted (at 0 when there is none).
    bool Join(Tween& child);
    bool AppendInterval(float seconds);
    bool AppendCallback(std::function<void()> fn);
    bool InsertCallback(float time, std::function<void()> fn);

protected:
    void Apply(int loop, float fraction) override;
    int ChildCount() const override { return static_cast<int>(items_.size()); }
    Tween* Child(int index) const override { return items_[static_cast<size_t>(index)].tween; }

private:
    struct Item {
        double time = 0.0;
        Tween* tween = nullptr;  // a child tween, or
        std::function<void()> callback;  // a callback
    };
    bool CanBuild() const;
    bool Place(double time, Tween& child);
    void PlaceItem(Item item);
    void SetLength(double length);
    void MovePlayhead(double to);
    void RewindChildren();

    std::vector<Item> items_;
    double lastStart_ = 0.0;
    double playhead_ = -1.0;  // below 0: before the start, so callbacks at 0 still run
    int renderedLoop_ = 0;
};

}  // namespace sinkhole::tween
