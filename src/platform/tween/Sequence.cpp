// Sequence.cpp: building the timeline and moving its playhead over children and callbacks.
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace sinkhole::tween {
namespace {
// Bounds the work of one Apply after a long jump in time; children and callbacks do not run for
// the loops dropped beyond it.
constexpr int kMaxLoopsPerStep = 64;
// Frame times are float sums: a playhead this close to an item's time has reached it.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// SeekTo marks a tween started before it calls Apply, so items_ cannot grow while MovePlayhead
// holds a reference into it.
bool Sequence::CanBuild() const {
    return !IsStarted() && !IsKilled();
}

void Sequence::SetLength(double length) {
    duration_ = static_cast<float>(std::max(length, 0.0));
}

// Keeps items_ sorted by time, with equal times in the order they were added, since upper_bound
// lands behind its equals. MovePlayhead relies on this order.
void Sequence::PlaceItem(Item item) {
    auto at = std::upper_bound(items_.begin(), items_.end(), item.time,
                               [](double t, const Item& i) { return t < i.time; });
    items_.insert(at, std::move(item));
}

// A speed-based child is refused because its length is known only when it begins, and the timeline
// needs it now.
bool Sequence::Place(double time, Tween& child) {
    if (!CanBuild() || &child == this || child.IsNested() || child.IsStarted() || child.IsKilled() ||
        child.IsSpeedBased() || child.manager_ != manager_) {
        log::Warn(
            "tween", "a sequence refused a child: ",
            !CanBuild() ? "the sequence has begun or was killed" : "the child cannot join this sequence");
        return false;
    }
    // An endless child has an infinite TotalDuration, which would make the sequence's length
    // infinite too.
    if (child.loops_ < 0) child.loops_ = 1;
    child.sequence_ = this;
    child.MarkDirty();  // the manager stops driving it on its own
    time = std::max(time, 0.0);
    Item item;
    item.time = time;
    item.tween = &child;
    PlaceItem(std::move(item));
    lastStart_ = time;
    // Only ever grows the timeline: in a length of 3, a child of 1.5 placed at 1 ends at 2.5 and
    // leaves it at 3.
    SetLength(std::max<double>(Duration(), time + child.TotalDuration()));
    return true;
}

bool Sequence::Append(Tween& child) {
    return Place(Duration(), child);
}
bool Sequence::Insert(float time, Tween& child) {
    return Place(time, child);
}
// Intervals and callbacks leave lastStart_ alone: after a tween at 0 and an interval, a joined
// child still starts at 0.
bool Sequence::Join(Tween& child) {
    return Place(lastStart_, child);
}

bool Sequence::AppendInterval(float seconds) {
    if (!CanBuild()) return false;
    SetLength(Duration() + std::max(seconds, 0.0f));
    return true;
}

bool Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(Duration(), std::move(fn));
}

// A callback beyond the end stretches the timeline, so the playhead can reach it.
bool Sequence::InsertCallback(float time, std::function<void()> fn) {
    if (!CanBuild()) return false;
    Item item;
    item.time = std::max(time, 0.0f);
    item.callback = std::move(fn);
    SetLength(std::max<double>(Duration(), item.time));
    PlaceItem(std::move(item));
    return true;
}

void Sequence::MovePlayhead(double to) {
    if (to >= playhead_) {
        const double from = playhead_;
        playhead_ = to;
        for (size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.tween != nullptr) {
                Tween& child = *item.tween;
                const double local = to - item.time;
                if (local < -kTimeEpsilon) continue;  // not reached yet (or rewound for this loop)
                if (child.IsComplete() && local >= child.TotalDuration()) continue;
                child.SeekTo(local);
                if (IsKilled()) return;  // a child's callback killed the sequence
            } else if (item.time > from + kTimeEpsilon && item.time <= to + kTimeEpsilon) {
                // The window excludes `from` and includes `to`, both shifted by the epsilon, so a
                // callback at 1.0 that ran at 0.999995 does not run again on the next step.
                if (item.callback) item.callback();
                if (IsKilled()) return;
            }
        }
        return;
    }
    // Going back runs no sequence callbacks and leaves children that have not begun alone.
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (item.tween == nullptr || !item.tween->IsStarted()) continue;
        const double local = std::max(to - item.time, 0.0);
        if (local == 0.0 && item.tween->Elapsed() == 0.0) continue;  // already showing its start
        item.tween->SeekTo(local);
    }
    playhead_ = to <= 0.0 ? -1.0 : to;
}

// Goes from last to first so that, of two moves on one object, the earlier one writes its start
// last. Children stay started and so keep the start values they first captured.
void Sequence::RewindChildren() {
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (item.tween == nullptr || !item.tween->IsStarted()) continue;
        item.tween->SeekTo(0.0);
        // A zero-length child counts as finished even at time 0, so SeekTo leaves it complete;
        // clearing this lets it play in the next loop.
        item.tween->completed_ = false;
        item.tween->loopsDone_ = 0;
    }
    playhead_ = -1.0;
}

void Sequence::Apply(int loop, float fraction) {
    const double length = Duration();
    const bool yoyo = GetLoopType() == LoopType::Yoyo;
    if (loop < renderedLoop_) {
        // Back to an earlier loop (a rewind): start that loop afresh.
        RewindChildren();
        renderedLoop_ = loop;
    }
    if (loop - renderedLoop_ > kMaxLoopsPerStep) {
        int skip = loop - renderedLoop_ - kMaxLoopsPerStep;
        // Skips an even number of loops so the playing direction still fits the playhead: from
        // loop 0 to 101, 37 becomes 36.
        if (yoyo && skip % 2 == 1) skip -= 1;
        renderedLoop_ += skip;
    }
    // Plays out each unfinished loop to its end. Yoyo turns round where it stands; the other types
    // rewind the children first.
    while (renderedLoop_ < loop) {
        const bool backwards = yoyo && renderedLoop_ % 2 == 1;
        MovePlayhead(backwards ? 0.0 : length);
        if (IsKilled()) return;
        renderedLoop_ += 1;
        if (!yoyo) RewindChildren();
    }
    // In a backward yoyo loop of length 2, fraction 0.25 under Linear puts the playhead at 1.5.
    MovePlayhead(static_cast<double>(EasedProgress(loop, fraction)) * length);
}

}  // namespace sinkhole::tween
