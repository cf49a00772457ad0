// TweenHandle.cpp: forwarding from handles to live tweens.
#include "platform/tween/TweenHandle.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace sinkhole::tween {

// Turns a weak reference (manager, slot, generation) into calls on a live tween. Each forwarding
// method looks the tween up again through Get() and holds the pointer for that one call, since the
// tween may be gone by the next. Setters go through With(), controls and state reads test the
// pointer themselves, and sequence steps that take a child resolve both sides first. The lifetime
// watch is asked before the manager pointer is used, because that pointer would dangle once the
// manager is destroyed.
Tween* TweenHandle::Get() const {
    if (manager_ == nullptr || !managerAlive_.Alive()) return nullptr;
    return manager_->Resolve(slot_, generation_);
}

// Capturing by reference works because With() runs the lambda before it returns; on a stale handle
// the argument is never moved from.
TweenHandle& TweenHandle::Ease(EaseSetting ease) {
    return With([&](Tween& t) { t.SetEase(std::move(ease)); });
}
TweenHandle& TweenHandle::Delay(float seconds) {
    return With([&](Tween& t) { t.SetDelay(seconds); });
}
TweenHandle& TweenHandle::Loops(int loops, LoopType type) {
    return With([&](Tween& t) { t.SetLoops(loops, type); });
}
TweenHandle& TweenHandle::Relative(bool relative) {
    return With([&](Tween& t) { t.SetRelative(relative); });
}
TweenHandle& TweenHandle::SpeedBased(bool speedBased) {
    return With([&](Tween& t) { t.SetSpeedBased(speedBased); });
}
TweenHandle& TweenHandle::Unscaled(bool unscaled) {
    return With([&](Tween& t) { t.SetUnscaled(unscaled); });
}
TweenHandle& TweenHandle::AutoKill(bool autoKill) {
    return With([&](Tween& t) { t.SetAutoKill(autoKill); });
}
TweenHandle& TweenHandle::Id(std::string id) {
    return With([&](Tween& t) { t.SetId(std::move(id)); });
}
// The manager's ByTarget calls compare this key by address only.
TweenHandle& TweenHandle::Target(const void* key) {
    return With([&](Tween& t) { t.SetTarget(key); });
}
TweenHandle& TweenHandle::Bind(const void* key, LifetimeWatch watch) {
    return With([&](Tween& t) { t.Bind(key, std::move(watch)); });
}
TweenHandle& TweenHandle::Bind(const void* key, std::function<bool()> alive) {
    return With([&](Tween& t) { t.Bind(key, std::move(alive)); });
}
TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    return With([&](Tween& t) { t.OnStart(std::move(fn)); });
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    return With([&](Tween& t) { t.OnUpdate(std::move(fn)); });
}
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> fn) {
    return With([&](Tween& t) { t.OnStepComplete(std::move(fn)); });
}
// On a stale handle `fn` is dropped without being run, so callers must not count on it for
// clean-up.
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    return With([&](Tween& t) { t.OnComplete(std::move(fn)); });
}

void TweenHandle::Play() const {
    if (Tween* t = Get()) t->Play();
}
void TweenHandle::Pause() const {
    if (Tween* t = Get()) t->Pause();
}
void TweenHandle::Complete() const {
    if (Tween* t = Get()) t->Complete();
}
// Resolve() rejects a killed tween even before its slot is freed, so the handle is stale straight
// away.
void TweenHandle::Kill() const {
    if (Tween* t = Get()) t->Kill();
}
void TweenHandle::Rewind() const {
    if (Tween* t = Get()) t->Rewind();
}
void TweenHandle::Restart() const {
    if (Tween* t = Get()) t->Restart();
}
void TweenHandle::Goto(double time, bool play) const {
    if (Tween* t = Get()) t->Goto(time, play);
}

bool TweenHandle::IsPlaying() const {
    Tween* t = Get();
    return t != nullptr && t->IsPlaying();
}
// A tween that was dropped after completing reads false here, the same as one still running.
bool TweenHandle::IsComplete() const {
    Tween* t = Get();
    return t != nullptr && t->IsComplete();
}
// 0.0 can mean a stale handle or a tween that has not moved yet; Valid() tells them apart.
double TweenHandle::Elapsed() const {
    Tween* t = Get();
    return t != nullptr ? t->Elapsed() : 0.0;
}
int TweenHandle::CompletedLoops() const {
    Tween* t = Get();
    return t != nullptr ? t->CompletedLoops() : 0;
}

// Null for a stale handle and also for a live tween that is not a Sequence, as dynamic_cast passes
// null through.
Sequence* SequenceHandle::GetSequence() const {
    return dynamic_cast<Sequence*>(Get());
}

// The child goes over by reference, and the manager's slot keeps owning it. If either handle is
// stale the result is false and the sequence is not touched.
bool SequenceHandle::Append(const TweenHandle& child) const {
    Sequence* s = GetSequence();
    Tween* c = child.Get();
    return s != nullptr && c != nullptr && s->Append(*c);
}
bool SequenceHandle::Insert(float time, const TweenHandle& child) const {
    Sequence* s = GetSequence();
    Tween* c = child.Get();
    return s != nullptr && c != nullptr && s->Insert(time, *c);
}
bool SequenceHandle::Join(const TweenHandle& child) const {
    Sequence* s = GetSequence();
    Tween* c = child.Get();
    return s != nullptr && c != nullptr && s->Join(*c);
}
bool SequenceHandle::AppendInterval(float seconds) const {
    Sequence* s = GetSequence();
    return s != nullptr && s->AppendInterval(seconds);
}
// `fn` is moved only once the sequence is found; with a stale handle it is discarded unrun.
bool SequenceHandle::AppendCallback(std::function<void()> fn) const {
    Sequence* s = GetSequence();
    return s != nullptr && s->AppendCallback(std::move(fn));
}
bool SequenceHandle::InsertCallback(float time, std::function<void()> fn) const {
    Sequence* s = GetSequence();
    return s != nullptr && s->InsertCallback(time, std::move(fn));
}

}  // namespace sinkhole::tween
