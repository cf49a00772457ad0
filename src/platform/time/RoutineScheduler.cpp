// RoutineScheduler.cpp: starting, resuming and ending routines in start order.
#include "platform/time/RoutineScheduler.h"

#include <exception>

#include "platform/log/Log.h"

namespace sinkhole {

struct RoutineScheduler::Entry {
    detail::RoutineRecord record;
    Routine root;
    const void* owner = nullptr;
    std::string ownerName;  // keeps its buffer when the slot is reused
    std::uint32_t slot = 0;
    std::uint32_t generation = 1;
    bool active = false;
    bool paused = false;
    bool runningNow = false;  // inside resume(): ending it has to wait for its next suspension
    bool stopRequested = false;
    std::uint64_t suspendedPass = 0;  // the pass in which it last suspended; not resumed again in it
};

namespace {

void LogFailure(const std::string& ownerName, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        log::Error("routine", "routine of ", ownerName, " failed: ", e.what());
    } catch (...) {
        log::Error("routine", "routine of ", ownerName, " failed with an unknown exception");
    }
}

}  // namespace

RoutineScheduler::RoutineScheduler(const GameTime& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(const void* owner, std::string_view ownerName, Routine routine) {
    if (!routine.Valid() || routine.Done()) return {};
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<Entry>());
        slots_.back()->slot = slot;
    }
    Entry& entry = *slots_[slot];
    entry.root = std::move(routine);
    entry.owner = owner;
    entry.ownerName.assign(ownerName);
    entry.active = true;
    entry.paused = false;
    entry.stopRequested = false;
    entry.record.time = &time_;
    entry.record.current = entry.root.handle_;
    entry.record.wait = {};
    entry.root.handle_.promise().record = &entry.record;
    ++running_;

    const RoutineHandle handle{slot, entry.generation};
    order_.push_back(handle);
    Advance(entry);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    if (!handle || handle.slot >= slots_.size()) return nullptr;
    Entry* entry = slots_[handle.slot].get();
    return (entry->active && entry->generation == handle.generation) ? entry : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = Find(handle)) {
        if (entry->runningNow) {
            entry->stopRequested = true;
        } else {
            End(*entry);
        }
    }
}

void RoutineScheduler::StopAll(const void* owner) {
    // Ending a routine runs the destructors in its frame, which may start or stop routines: walk by index.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Entry& entry = *slots_[i];
        if (!entry.active || entry.owner != owner) continue;
        if (entry.runningNow) {
            entry.stopRequested = true;
        } else {
            End(entry);
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Entry& entry = *slots_[i];
        if (!entry.active) continue;
        if (entry.runningNow) {
            entry.stopRequested = true;
        } else {
            End(entry);
        }
    }
}

void RoutineScheduler::Pause(RoutineHandle handle) {
    if (Entry* entry = Find(handle)) entry->paused = true;
}

void RoutineScheduler::Resume(RoutineHandle handle) {
    if (Entry* entry = Find(handle)) entry->paused = false;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle);
    return entry && !entry->stopRequested;
}

bool RoutineScheduler::IsPaused(RoutineHandle handle) const {
    const Entry* entry = Find(handle);
    return entry && entry->paused;
}

std::size_t RoutineScheduler::RunningCount(const void* owner) const {
    std::size_t count = 0;
    for (const auto& entry : slots_) {
        if (entry->active && !entry->stopRequested && entry->owner == owner) ++count;
    }
    return count;
}

void RoutineScheduler::UpdateFrame() { RunPass(Pass::Frame); }

void RoutineScheduler::UpdateFixedStep() { RunPass(Pass::Fixed); }

void RoutineScheduler::RunPass(Pass pass) {
    ++passSerial_;
    ++passDepth_;
    // Routines started during the pass are appended and wait for the next one.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* entry = Find(order_[i]);
        if (entry == nullptr || entry->paused || entry->runningNow || entry->suspendedPass == passSerial_) continue;
        if (WaitOver(*entry, pass)) Advance(*entry);
    }
    if (--passDepth_ == 0) Compact();
}

bool RoutineScheduler::WaitOver(const Entry& entry, Pass pass) const {
    const detail::RoutineWait& wait = entry.record.wait;
    if (wait.kind == detail::WaitKind::FixedStep) return pass == Pass::Fixed;
    if (pass != Pass::Frame) return false;
    switch (wait.kind) {
        case detail::WaitKind::GameTime: return time_.TimeTicks() >= wait.due;
        case detail::WaitKind::RealTime: return time_.RealTicks() >= wait.due;
        case detail::WaitKind::Frames: return time_.FrameCount() >= wait.frame;
        case detail::WaitKind::Until: return true;  // Advance asks the predicate
        case detail::WaitKind::None:
        case detail::WaitKind::FixedStep: break;
    }
    return true;  // suspended on something else: resume on the next frame
}

void RoutineScheduler::Advance(Entry& entry) {
    entry.runningNow = true;
    bool resume = true;
    if (entry.record.wait.kind == detail::WaitKind::Until) {
        try {
            resume = entry.record.wait.until(entry.record.wait.untilState);
        } catch (...) {
            entry.runningNow = false;
            LogFailure(entry.ownerName, std::current_exception());
            End(entry);
            return;
        }
    }
    if (resume) {
        entry.record.wait = {};
        entry.record.current.resume();
    }
    entry.runningNow = false;
    entry.suspendedPass = passSerial_;
    Finish(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
    if (!entry.active) return;
    if (entry.root.Done()) {
        const std::exception_ptr error = entry.root.handle_.promise().exception;
        if (error) LogFailure(entry.ownerName, error);
        End(entry);
    } else if (entry.stopRequested) {
        End(entry);
    }
}

void RoutineScheduler::End(Entry& entry) {
    entry.active = false;
    entry.paused = false;
    entry.stopRequested = false;
    entry.owner = nullptr;
    entry.record.current = {};
    entry.record.wait = {};
    if (++entry.generation == 0) entry.generation = 1;
    --running_;
    // The slot is free before the frame goes, so destructors in the frame may start routines.
    Routine root = std::move(entry.root);
    freeSlots_.push_back(entry.slot);
}

void RoutineScheduler::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (Find(order_[i]) != nullptr) order_[kept++] = order_[i];
    }
    order_.resize(kept);
}

}  // namespace sinkhole
