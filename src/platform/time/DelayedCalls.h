// DelayedCalls.h: calls made once after a delay or repeatedly at an interval, on game or real time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/time/GameTime.h"

namespace sinkhole {

// Names one scheduled call; stays safe to use after the call ran or was cancelled.
struct DelayedCallHandle {
    std::uint64_t id = 0;  // 0: names nothing
    explicit operator bool() const { return id != 0; }
    bool operator==(const DelayedCallHandle&) const = default;
};

struct DelayedCallOptions {
    const void* owner = nullptr;  // null: the world owns the call
    std::string ownerName{};  // for the log when the call throws
    TimeKind clock = TimeKind::Game;
    LifetimeWatch lifetime{};  // when set, the call is dropped once the lifetime ended
};

// The world calls Update() once per frame after the clock advanced. Calls that are due run in the
// order of their due time, then of scheduling. A call scheduled while calls run is not run in the same
// update, even with no delay. An exception escaping a call is logged and drops that call only.
class DelayedCalls {
public:
    explicit DelayedCalls(const GameTime& time);
    ~DelayedCalls();
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    // Runs `call` once, `seconds` from now.
    DelayedCallHandle After(double seconds, std::function<void()> call, DelayedCallOptions options = {});
    // Runs `call` every `interval` seconds from now on (first after one interval) until cancelled.
    // Due times are kept exact, so a one-second timer does not drift with the frame rate; after a long
    // frame it runs once for each interval that passed.
    DelayedCallHandle Every(double interval, std::function<void()> call, DelayedCallOptions options = {});

    // Moves a pending call to `seconds` from now (an interval call keeps its interval afterwards).
    // Returns false, changing nothing, when the handle names no pending call.
    bool Reschedule(DelayedCallHandle handle, double seconds);

    // Safe on handles that name nothing, and from inside a call (also the running call itself).
    void Cancel(DelayedCallHandle handle);
    void CancelAll(const void* owner);
    void CancelEverything();

    bool IsPending(DelayedCallHandle handle) const;
    std::size_t PendingCount() const;
    std::size_t PendingCount(const void* owner) const;

    void Update();

    const GameTime& Time() const { return time_; }
    // Ends when this object is destroyed; things that keep a handle past the world's end check it.
    LifetimeWatch Watch() const { return lifetime_.Watch(); }

private:
    struct Call {
        std::uint64_t id = 0;
        Ticks due = 0;
        Ticks interval = 0;  // 0: once
        TimeKind clock = TimeKind::Game;
        const void* owner = nullptr;
        std::string ownerName;
        LifetimeWatch lifetime;
        bool bound = false;
        bool cancelled = false;
        std::function<void()> call;
    };

    DelayedCallHandle Schedule(Ticks delay, Ticks interval, std::function<void()> call,
                               DelayedCallOptions options);
    Ticks Now(TimeKind clock) const;
    Call* Find(std::uint64_t id);
    const Call* Find(std::uint64_t id) const;
    Call* NextDue(std::uint64_t firstLaterId);
    void Sweep();

    const GameTime& time_;
    std::vector<Call> calls_;
    std::vector<std::function<void()>> graveyard_;  // reused, so sweeping allocates nothing
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
    bool sweeping_ = false;
    bool dirty_ = false;
    Lifetime lifetime_;
};

// The repeating one-second timer: `onTick` runs every second of game time (or real time) for as long
// as `lifetime` lives; with an empty lifetime, until cancelled.
DelayedCallHandle EverySecond(DelayedCalls& calls, LifetimeWatch lifetime, std::function<void()> onTick,
                              TimeKind clock = TimeKind::Game);

}  // namespace sinkhole
