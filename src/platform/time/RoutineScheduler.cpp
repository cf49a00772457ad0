// RoutineScheduler.cpp: starting, resuming and ending routines in start order.
#include "platform/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"

namespace sinkhole {

namespace {

// Runs coroutines from start to end in reusable slots. Start fills a slot and resumes the routine
// at once through Advance; later passes walk order_, ask WaitOver and advance the routines whose
// wait has ended. End is the one way out, whether a routine finished, failed or was stopped, but a
// routine stopped while it runs is only marked and ended when control returns. A handle pairs a
// slot with a generation, so an old one finds nothing after the slot is reused.
void LogFailure(std::string_view ownerName, const std::exception_ptr& error) {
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

RoutineScheduler::~RoutineScheduler() {
    // Done here while the members still exist, because destructors in the frames may call back
    // into the scheduler.
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(const void* owner, std::string_view ownerName, Routine routine) {
    if (!routine.Valid() || routine.Done()) return {};
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Entry& entry = slots_[slot];
    entry.root = std::move(routine);
    entry.owner = owner;
    entry.active = true;
    entry.paused = false;
    entry.stopRequested = false;
    // Longer names are cut to kNameCapacity; the copy means the caller's string need not outlive
    // the call.
    entry.nameLength = static_cast<std::uint8_t>(std::min(ownerName.size(), kNameCapacity));
    std::copy_n(ownerName.data(), entry.nameLength, entry.name.data());
    auto& promise = entry.root.handle_.promise();
    // Must be set before Advance, since the first wait writes through this pointer.
    promise.record = &promise.rootRecord;
    promise.rootRecord.time = &time_;
    promise.rootRecord.current = entry.root.handle_;
    promise.rootRecord.wait = {};
    ++running_;

    // Taken before Advance, as a routine that finishes at once raises the generation. This handle
    // then finds nothing and an empty one is returned.
    const RoutineHandle handle{slot, entry.generation};
    // Added before the routine runs, so any it starts itself come after it in the order.
    order_.push_back(handle);
    Advance(slot);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) {
    return const_cast<Entry*>(static_cast<const RoutineScheduler*>(this)->Find(handle));
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    if (!handle || handle.slot >= slots_.size()) return nullptr;
    const Entry& entry = slots_[handle.slot];
    // A routine marked to stop is still found here; IsRunning tests the mark separately.
    return (entry.active && entry.generation == handle.generation) ? &entry : nullptr;
}

void RoutineScheduler::StopSlot(std::uint32_t slot) {
    Entry& entry = slots_[slot];
    if (!entry.active) return;
    // Destroying a frame while its code is on the stack would pull it away beneath that code, so
    // Advance or WaitOver ends it afterwards.
    if (entry.runningNow) {
        entry.stopRequested = true;
    } else {
        End(slot);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Find(handle) != nullptr) StopSlot(handle.slot);
}

void RoutineScheduler::StopAll(const void* owner) {
    // Ending a routine runs the destructors in its frame, which may start or stop routines: walk by index.
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
        if (slots_[slot].active && slots_[slot].owner == owner) StopSlot(slot);
    }
}

void RoutineScheduler::StopEverything() {
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) StopSlot(slot);
}

void RoutineScheduler::Pause(RoutineHandle handle) {
    // The wait's due tick does not move. A two-second wait paused for five is already over at the
    // first matching pass after Resume.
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
    return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(), [owner](const Entry& e) {
        return e.active && !e.stopRequested && e.owner == owner;
    }));
}

void RoutineScheduler::UpdateFrame() {
    RunPass(Pass::Frame);
}

void RoutineScheduler::UpdateFixedStep() {
    RunPass(Pass::Fixed);
}

void RoutineScheduler::RunPass(Pass pass) {
    ++passSerial_;
    ++passDepth_;
    // Routines started during the pass are appended and wait for the next one.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because a resumed routine may start others and make order_ grow.
        const RoutineHandle handle = order_[i];
        const Entry* entry = Find(handle);
        // A matching serial means the routine already ran under the latest pass, for example one
        // nested in this loop, and has to wait for the next.
        if (entry == nullptr || entry->paused || entry->runningNow || entry->suspendedPass == passSerial_)
            continue;
        if (WaitOver(handle.slot, pass)) Advance(handle.slot);
    }
    // Only the outermost pass compacts, since moving entries would upset the indices of a loop
    // still walking them.
    if (--passDepth_ == 0) Compact();
}

bool RoutineScheduler::WaitOver(std::uint32_t slot, Pass pass) {
    Entry& entry = slots_[slot];
    const detail::RoutineWait& wait = entry.Record().wait;
    if (wait.kind == detail::WaitKind::FixedStep) return pass == Pass::Fixed;
    // All waits other than FixedStep are checked in frame passes only.
    if (pass != Pass::Frame) return false;
    switch (wait.kind) {
        case detail::WaitKind::GameTime:
            return time_.TimeTicks() >= wait.due;
        case detail::WaitKind::RealTime:
            return time_.RealTicks() >= wait.due;
        case detail::WaitKind::Frames:
            return time_.FrameCount() >= wait.frame;
        case detail::WaitKind::Until: {
            try {
                // Makes a Stop from inside the predicate only leave a mark; ending the routine now
                // would destroy the frame that holds the predicate.
                entry.runningNow = true;
                const bool over = wait.until(wait.untilState);
                // Indexed again because the predicate may start routines and move the entries.
                slots_[slot].runningNow = false;
                if (slots_[slot].stopRequested) {  // the condition stopped its own routine
                    End(slot);
                    return false;
                }
                return over;
            } catch (...) {
                // A throwing predicate ends the routine from outside; the exception is logged and
                // never reaches the coroutine's own code.
                slots_[slot].runningNow = false;
                LogFailure(slots_[slot].Name(), std::current_exception());
                End(slot);
                return false;
            }
        }
        case detail::WaitKind::None:
        case detail::WaitKind::FixedStep:
            break;
    }
    return true;  // suspended on something else: resume on the next frame
}

void RoutineScheduler::Advance(std::uint32_t slot) {
    std::coroutine_handle<> current;
    {
        Entry& entry = slots_[slot];
        entry.runningNow = true;
        detail::RoutineRecord& record = entry.Record();
        // Cleared first, so a suspension that sets no wait reads as None and resumes on the next
        // frame.
        record.wait = {};
        // Copied out because the entry may move while the routine runs.
        current = record.current;
    }
    current.resume();
    // The routine may have started others meanwhile, and the vector may have moved.
    Entry& entry = slots_[slot];
    entry.runningNow = false;
    entry.suspendedPass = passSerial_;
    if (!entry.active) return;
    // Checked before the stop mark, so an error from a routine that was also stopped is still
    // logged.
    if (entry.root.Done()) {
        const std::exception_ptr error = entry.root.handle_.promise().exception;
        if (error) LogFailure(entry.Name(), error);
        End(slot);
    } else if (entry.stopRequested) {
        End(slot);
    }
}

void RoutineScheduler::End(std::uint32_t slot) {
    Routine root;
    {
        Entry& entry = slots_[slot];
        entry.active = false;
        entry.paused = false;
        entry.stopRequested = false;
        entry.owner = nullptr;
        // Raising the generation invalidates every handle to this run; 0 is skipped when the
        // counter wraps.
        if (++entry.generation == 0) entry.generation = 1;
        // Moved to a local, so the frame is destroyed on return, after the slot and the count are
        // up to date.
        root = std::move(entry.root);
    }
    --running_;
    // The slot is free before the frame goes, so destructors in the frame may start routines.
    freeSlots_.push_back(slot);
}

void RoutineScheduler::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        // Shifts live handles forward without changing start order: A, ended, C becomes A, C.
        if (Find(order_[i]) != nullptr) order_[kept++] = order_[i];
    }
    order_.resize(kept);
}

}  // namespace sinkhole
