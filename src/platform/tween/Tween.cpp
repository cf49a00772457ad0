// Tween.cpp: how a tween moves through its delay and loops, and the control operations.
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/TweenManager.h"

namespace sinkhole::tween {
namespace {

// Frame times are sums of floats: 50 frames of 0.02 s add up to a hair under 1 s. Times this close to a
// loop end count as reaching it.
constexpr double kTimeEpsilon = 1e-5;
// Most loop ends one step runs callbacks for (a tiny endless tween after a long hitch).
constexpr int kMaxLoopsPerStep = 64;

}  // namespace

double Tween::TotalDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

float Tween::EasedProgress(int loop, float fraction) const {
    const bool backwards = loopType_ == LoopType::Yoyo && (loop % 2) == 1;
    return ease_.Evaluate(backwards ? 1.0f - fraction : fraction);
}

bool Tween::Fire(const std::function<void()>& fn) {
    if (fn) fn();
    return !killed_;
}

void Tween::MarkDirty() {
    if (manager_ != nullptr) manager_->MarkDirty();
}

void Tween::SeekTo(double time) {
    if (killed_) return;
    if (TargetGone()) {
        // Never touch a target that is gone: a top-level tween dies, a child of a sequence goes quiet.
        killed_ = true;
        MarkDirty();
        return;
    }
    double total = TotalDuration();
    const bool endless = loops_ < 0;
    time = std::max(time, 0.0);
    if (!endless && time >= total - kTimeEpsilon) time = total;
    time_ = time;

    if (time < static_cast<double>(delay_) && !(time == total)) {
        // Inside the delay: a tween that already began shows its start values again.
        if (started_) Apply(0, 0.0f);
        completed_ = false;
        loopsDone_ = 0;
        return;
    }
    if (!started_) {
        started_ = true;
        OnBegin();
        if (speedBased_) {  // the length is known only now
            total = TotalDuration();
            if (!endless && time >= total - kTimeEpsilon) time = total;
            time_ = time;
        }
        if (!Fire(onStart_)) return;
    }

    int loop = 0;
    float fraction = 1.0f;
    int finishedLoops = 0;
    const bool atEnd = !endless && time >= total;
    if (atEnd || duration_ <= 0.0f) {
        loop = endless ? 0 : loops_ - 1;
        finishedLoops = endless ? 1 : loops_;
        fraction = 1.0f;
    } else {
        const double active = time - delay_;
        const double d = duration_;
        loop = static_cast<int>(std::floor((active + kTimeEpsilon) / d));
        finishedLoops = loop;
        fraction = static_cast<float>(std::clamp((active - loop * d) / d, 0.0, 1.0));
        // A loop end reached exactly shows the end of that loop, not the start of the next.
        if (loop > 0 && active - loop * d < kTimeEpsilon && loop > loopsDone_) {
            loop -= 1;
            fraction = 1.0f;
        }
    }

    Apply(loop, fraction);
    if (!Fire(onUpdate_)) return;

    if (finishedLoops > loopsDone_) {
        const int from = std::max(loopsDone_, finishedLoops - kMaxLoopsPerStep);
        loopsDone_ = finishedLoops;
        for (int i = from; i < finishedLoops; ++i) {
            if (!Fire(onStepComplete_)) return;
            if (time_ != time) return;  // a callback moved the tween (rewind, restart)
        }
    } else {
        loopsDone_ = finishedLoops;
    }

    if (atEnd) {
        if (!completed_) {
            completed_ = true;
            MarkDirty();
            if (Fire(onComplete_)) DropIfDone();
        }
    } else {
        completed_ = false;
    }
}

void Tween::Play() {
    if (IsNested()) return;
    playing_ = true;
}

void Tween::Pause() {
    if (IsNested()) return;
    playing_ = false;
}

void Tween::Complete() {
    if (IsNested() || killed_ || completed_) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    if (loops_ >= 0) {
        SeekTo(TotalDuration());
        return;
    }
    // Endless: the end of the loop it is in, then done.
    const double d = duration_;
    const double active = std::max(time_ - delay_, 0.0);
    const double loop = d > 0.0 ? std::floor(active / d) : 0.0;
    SeekTo(delay_ + (loop + 1.0) * d - kTimeEpsilon * 0.5);
    if (killed_) return;
    Apply(static_cast<int>(loop), 1.0f);
    completed_ = true;
    MarkDirty();
    if (Fire(onComplete_)) DropIfDone();
}

void Tween::DropIfDone() {
    if (!completed_ || IsNested()) return;
    if (autoKill_)
        Kill();
    else
        playing_ = false;
}

void Tween::Kill() {
    if (killed_) return;
    killed_ = true;
    MarkDirty();
}

void Tween::Rewind() {
    if (IsNested() || killed_) return;
    playing_ = false;
    if (!started_) return;
    SeekTo(0.0);
    completed_ = false;
    loopsDone_ = 0;
}

void Tween::Restart() {
    if (IsNested() || killed_) return;
    Rewind();
    playing_ = true;
}

void Tween::Goto(double time, bool play) {
    if (IsNested() || killed_) return;
    SeekTo(time);
    playing_ = play;
}

}  // namespace sinkhole::tween
