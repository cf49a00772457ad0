// TweenManager.cpp: slots, the frame step, compaction and the look-ups by target and id.
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace sinkhole::tween {
namespace {

// A tween of nothing: its whole use is its delay and its completion callback.
class EmptyTween final : public Tween {
public:
    // Owns tweens in numbered slots and steps the top-level ones each frame. Add() fills a slot,
    // lists it in active_ and returns a handle with the slot's generation. Update() advances that
    // list, and killed tweens stay allocated until Compact() frees them at its end, so a callback
    // does not lose the tween it runs in. Until then active_ can hold killed tweens and sequence
    // children, which is why each walk over it skips both. Freeing raises the generation, which
    // turns old handles stale.
    EmptyTween() : Tween(0.0f) {}

protected:
    void Apply(int, float) override {}
};

}  // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    // Must come first: destroying a callback's captures may use a handle, which then has to find
    // the manager gone rather than look into slots being cleared.
    lifetime_.End();
    // Children are destroyed with everything else; nothing runs.
    slots_.clear();
}

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    std::uint32_t slot = 0;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    tween->manager_ = this;
    tween->slot_ = slot;
    // Taken after emplace_back, which may move the slots. A reused slot already has a raised
    // generation, so handles to its former tween do not match.
    Slot& s = slots_[slot];
    s.tween = std::move(tween);
    active_.push_back(slot);
    return TweenHandle(this, lifetime_.Watch(), slot, s.generation);
}

TweenHandle TweenManager::DelayedCall(float delay, std::function<void()> fn) {
    TweenHandle handle = Add(std::make_unique<EmptyTween>());
    // The tween has zero length, so the delay is the whole wait: 0.5 means `fn` is due after half
    // a second.
    handle.Delay(delay).OnComplete(std::move(fn));
    return handle;
}

SequenceHandle TweenManager::NewSequence() {
    return SequenceHandle(Add(std::make_unique<Sequence>()));
}

TweenHandle TweenManager::Jump(Vec3Getter getter, Vec3Setter setter, const glm::vec3& end, float height,
                               int jumps, float duration) {
    TweenHandle handle =
        Add(std::make_unique<JumpTween>(std::move(getter), std::move(setter), end, height, jumps, duration));
    // Replaces the default easing; the caller can still chain another Ease() on the returned
    // handle.
    return handle.Ease(EasingType::Linear);
}

TweenHandle TweenManager::Shake(Vec3Getter getter, Vec3Setter setter, float duration,
                                const glm::vec3& strength, float vibrato, bool fade) {
    TweenHandle handle = Add(std::make_unique<ShakeTween>(std::move(getter), std::move(setter), duration,
                                                          strength, vibrato, fade, NextSeed()));
    return handle.Ease(EasingType::Linear);
}

TweenHandle TweenManager::Punch(Vec3Getter getter, Vec3Setter setter, const glm::vec3& punch, float duration,
                                int vibrato, float elasticity) {
    TweenHandle handle = Add(std::make_unique<PunchTween>(std::move(getter), std::move(setter), punch,
                                                          duration, vibrato, elasticity));
    return handle.Ease(EasingType::Linear);
}

std::uint64_t TweenManager::NextSeed() {
    // Unsigned arithmetic wraps modulo 2^64. The same seed and the same order of Shake() calls
    // give the same seeds: from 1 the first is 7806831264735756412.
    seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return seed_;
}

// A handle to slot 4, generation 1, stops matching once that slot is freed and becomes generation
// 2, even if a new tween lives there.
Tween* TweenManager::Resolve(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    if (s.generation != generation || !s.tween || s.tween->IsKilled()) return nullptr;
    return s.tween.get();
}

void TweenManager::Update(double dt, double unscaledDt) {
    // Fixed up front so tweens added by callbacks wait for the next update. Indexing, unlike
    // iterators, survives active_ growing.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* t = slots_[active_[i]].tween.get();
        if (t == nullptr || t->killed_ || t->sequence_ != nullptr) continue;
        // Tested before the playing state, so a paused tween with a dead target is killed too, and
        // before Advance(), so no step runs for it.
        if (t->TargetGone()) {
            t->Kill();
            continue;
        }
        if (!t->playing_ || t->completed_) continue;
        t->Advance(t->unscaled_ ? unscaledDt : dt);
    }
    if (dirty_) Compact();
}

void TweenManager::Compact() {
    // Cleared before the sweep, so a MarkDirty() made while tweens are being freed still counts
    // for the next update.
    dirty_ = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        const std::uint32_t slot = active_[i];
        Tween* t = slots_[slot].tween.get();
        // A sequence freed earlier in this sweep has already emptied its children's slots.
        if (t == nullptr) continue;
        if (t->sequence_ != nullptr) continue;  // now driven by its sequence
        if (t->killed_) {
            Free(slot);
            continue;
        }
        // Keeps the order of making: with slots 3, 5, 7 and 5 killed, 7 moves to index 1 and the
        // list shrinks to two. `kept` never passes `i`, so no unread entry is overwritten.
        active_[kept++] = slot;
    }
    active_.resize(kept);
}

void TweenManager::Free(std::uint32_t slot) {
    Slot& s = slots_[slot];
    if (!s.tween) return;
    // Held locally because the loop below still asks it for its children; it is destroyed on
    // return, after them.
    std::unique_ptr<Tween> tween = std::move(s.tween);
    s.generation += 1;
    freeSlots_.push_back(slot);
    for (int i = 0; i < tween->ChildCount(); ++i) {
        if (Tween* child = tween->Child(i)) Free(child->slot_);
    }
}

// Runs `fn` on live top-level tweens and counts those for which it returns true. The size is read
// afresh each round, so tweens added by callbacks are visited as well.
template <typename F>
int TweenManager::ForEachLive(F&& fn) {
    int affected = 0;
    // By index: a callback run by `fn` may make new tweens (and grow the lists).
    for (std::size_t i = 0; i < active_.size(); ++i) {
        Tween* t = slots_[active_[i]].tween.get();
        if (t == nullptr || t->killed_ || t->sequence_ != nullptr) continue;
        if (fn(*t)) ++affected;
    }
    return affected;
}

int TweenManager::KillByTarget(const void* key) {
    int affected = ForEachLive([key](Tween& t) {
        if (t.Target() != key) return false;
        t.Kill();
        return true;
    });
    // Children are absent from the walk above, so all slots are scanned, which reaches nested
    // sequences too. They are only flagged and not counted; their slots are freed along with their
    // sequence.
    for (Slot& s : slots_) {
        if (s.tween && s.tween->sequence_ != nullptr && s.tween->Target() == key) s.tween->killed_ = true;
    }
    return affected;
}

int TweenManager::CompleteByTarget(const void* key) {
    return ForEachLive([key](Tween& t) {
        // Tweens kept after completing are passed over, so they are neither completed again nor
        // counted.
        if (t.Target() != key || t.IsComplete()) return false;
        t.Complete();
        return true;
    });
}

int TweenManager::PauseByTarget(const void* key) {
    return ForEachLive([key](Tween& t) {
        if (t.Target() != key) return false;
        t.Pause();
        return true;
    });
}

int TweenManager::PlayByTarget(const void* key) {
    return ForEachLive([key](Tween& t) {
        if (t.Target() != key) return false;
        t.Play();
        return true;
    });
}

// Paused tweens and children of sequences do not count, even when they target `key`.
bool TweenManager::IsTweening(const void* key) const {
    for (std::uint32_t slot : active_) {
        const Tween* t = slots_[slot].tween.get();
        if (t != nullptr && !t->killed_ && t->sequence_ == nullptr && t->Target() == key && t->IsPlaying()) {
            return true;
        }
    }
    return false;
}

int TweenManager::KillById(std::string_view id) {
    return ForEachLive([id](Tween& t) {
        if (t.Id() != id) return false;
        t.Kill();
        return true;
    });
}

int TweenManager::CompleteById(std::string_view id) {
    return ForEachLive([id](Tween& t) {
        if (t.Id() != id || t.IsComplete()) return false;
        t.Complete();
        return true;
    });
}

int TweenManager::PauseById(std::string_view id) {
    return ForEachLive([id](Tween& t) {
        if (t.Id() != id) return false;
        t.Pause();
        return true;
    });
}

int TweenManager::PlayById(std::string_view id) {
    return ForEachLive([id](Tween& t) {
        if (t.Id() != id) return false;
        t.Play();
        return true;
    });
}

int TweenManager::RewindById(std::string_view id) {
    return ForEachLive([id](Tween& t) {
        if (t.Id() != id) return false;
        t.Rewind();
        return true;
    });
}

int TweenManager::RestartById(std::string_view id) {
    return ForEachLive([id](Tween& t) {
        if (t.Id() != id) return false;
        t.Restart();
        return true;
    });
}

TweenHandle TweenManager::FindById(std::string_view id) {
    // active_ is in order of making, so among tweens sharing an id the oldest wins.
    for (std::uint32_t slot : active_) {
        Tween* t = slots_[slot].tween.get();
        if (t != nullptr && !t->killed_ && t->sequence_ == nullptr && t->Id() == id) {
            return TweenHandle(this, lifetime_.Watch(), slot, slots_[slot].generation);
        }
    }
    return {};
}

void TweenManager::KillAll() {
    ForEachLive([](Tween& t) {
        t.Kill();
        return true;
    });
}

// The list's size would count too many between compactions: of three entries, one killed and one
// moved into a sequence, the answer is 1.
int TweenManager::ActiveCount() const {
    int count = 0;
    for (std::uint32_t slot : active_) {
        const Tween* t = slots_[slot].tween.get();
        if (t != nullptr && !t->killed_ && t->sequence_ == nullptr) ++count;
    }
    return count;
}

// All three lists are covered because Add() grows the first two and Free() the last, which never
// needs more entries than there are slots.
void TweenManager::Reserve(std::size_t count) {
    slots_.reserve(count);
    active_.reserve(count);
    freeSlots_.reserve(count);
}

}  // namespace sinkhole::tween
