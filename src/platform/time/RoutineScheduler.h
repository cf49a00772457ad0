// RoutineScheduler.h: runs the world's routines, resuming each when its wait is over.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/time/GameTime.h"
#include "platform/time/Routine.h"

namespace sinkhole {

// Names one started routine. Stays safe to use after the routine ended: it then names nothing.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: names nothing
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Owners are opaque pointers (a component) with a name for the log. The world calls UpdateFrame() once
// per frame after the clock advanced and UpdateFixedStep() after each fixed step. Main thread only.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const GameTime& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. Returns a handle that names nothing when the
    // routine finished (or failed) before waiting. An exception escaping a routine is logged with the
    // owner's name and ends that routine only.
    RoutineHandle Start(const void* owner, std::string_view ownerName, Routine routine);

    // Ends a routine: its frame (and the frames of the routines it awaits) is destroyed. Safe on a
    // handle that names nothing. A routine may stop itself or another one while it runs: a running
    // routine goes on to its next wait and then ends without resuming.
    void Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    void StopEverything();

    // A paused routine keeps its frame and its wait but is not resumed; Resume lets it go on where it
    // stood (a wait whose time passed meanwhile is over on the next update).
    void Pause(RoutineHandle handle);
    void Resume(RoutineHandle handle);

    bool IsRunning(RoutineHandle handle) const;  // started and not ended (paused counts as running)
    bool IsPaused(RoutineHandle handle) const;
    std::size_t RunningCount() const { return running_; }
    std::size_t RunningCount(const void* owner) const;

    // --- Called by the world ---
    void UpdateFrame();  // resumes routines waiting for time, frames or a condition
    void UpdateFixedStep();  // resumes routines waiting for a fixed step

    const GameTime& Time() const { return time_; }

private:
    static constexpr std::size_t kNameCapacity = 47;  // longer owner names are cut in the log

    struct Entry {
        Routine root;
        const void* owner = nullptr;
        std::uint32_t generation = 1;
        bool active = false;
        bool paused = false;
        bool runningNow = false;  // inside resume(): ending it waits for its next suspension
        bool stopRequested = false;
        std::uint8_t nameLength = 0;
        std::array<char, kNameCapacity> name{};
        std::uint64_t suspendedPass = 0;  // the pass in which it last suspended; not resumed again in it

        detail::RoutineRecord& Record() { return root.handle_.promise().rootRecord; }
        std::string_view Name() const { return {name.data(), nameLength}; }
    };
    enum class Pass { Frame, Fixed };

    // Entries sit in one vector that may grow while a routine runs, so they are named by slot, and
    // looked up again after anything that can start a routine.
    Entry* Find(RoutineHandle handle);
    const Entry* Find(RoutineHandle handle) const;
    void RunPass(Pass pass);
    bool WaitOver(std::uint32_t slot, Pass pass);
    void Advance(std::uint32_t slot);
    void StopSlot(std::uint32_t slot);
    void End(std::uint32_t slot);
    void Compact();

    const GameTime& time_;
    std::vector<Entry> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<RoutineHandle> order_;  // start order; ended routines are swept out after a pass
    std::size_t running_ = 0;
    std::uint64_t passSerial_ = 1;
    int passDepth_ = 0;
};

}  // namespace sinkhole
