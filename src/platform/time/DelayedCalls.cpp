// DelayedCalls.cpp: keeping, running and cancelling the world's delayed and repeating calls.
#include "platform/time/DelayedCalls.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/log/Log.h"

namespace sinkhole {

// Keeps scheduled functions in one list ordered by id and runs those that are due from Update,
// each timed on its own clock, real or game. Schedule appends an entry and hands back its id; the
// other methods look the entry up again by that id, since the list may move. Cancelling only marks
// an entry, and Sweep removes marked ones once no Update is running. The GameTime is held by
// reference and must outlive this object.
DelayedCalls::DelayedCalls(const GameTime& time) : time_(time) {}

DelayedCalls::~DelayedCalls() {
    // Captured state that checks Watch() on its way out must already see this object as gone.
    lifetime_.End();
    // Moving the entries out first means a destructor of captured state that cancels calls finds
    // an empty list, not one being torn down.
    std::vector<Call> doomed = std::move(calls_);
    calls_.clear();
}

DelayedCallHandle DelayedCalls::After(double seconds, std::function<void()> call,
                                      DelayedCallOptions options) {
    return Schedule(SecondsToTicks(std::max(seconds, 0.0)), 0, std::move(call), std::move(options));
}

// The first run comes one interval from now. The minimum of one tick matters: an interval of 0
// marks a one-shot call, and a repeating call that never moved its due time would keep Update
// looping.
DelayedCallHandle DelayedCalls::Every(double interval, std::function<void()> call,
                                      DelayedCallOptions options) {
    const Ticks ticks = std::max<Ticks>(SecondsToTicks(std::max(interval, 0.0)), 1);
    return Schedule(ticks, ticks, std::move(call), std::move(options));
}

DelayedCallHandle DelayedCalls::Schedule(Ticks delay, Ticks interval, std::function<void()> call,
                                         DelayedCallOptions options) {
    if (!call) return {};
    Call entry;
    entry.id = nextId_++;
    entry.clock = options.clock;
    entry.due = Now(options.clock) + delay;
    entry.interval = interval;
    entry.owner = options.owner;
    entry.ownerName = std::move(options.ownerName);
    // Must be read before the watch is moved away. It tells a call that never had a lifetime,
    // which may always run, from one whose lifetime has ended.
    entry.bound = !options.lifetime.Empty();
    entry.lifetime = std::move(options.lifetime);
    entry.call = std::move(call);
    calls_.push_back(std::move(entry));
    return DelayedCallHandle{calls_.back().id};
}

Ticks DelayedCalls::Now(TimeKind clock) const {
    return clock == TimeKind::Real ? time_.RealTicks() : time_.TimeTicks();
}

DelayedCalls::Call* DelayedCalls::Find(std::uint64_t id) {
    return const_cast<Call*>(static_cast<const DelayedCalls*>(this)->Find(id));
}

const DelayedCalls::Call* DelayedCalls::Find(std::uint64_t id) const {
    // Ids grow with each call scheduled and the list keeps that order.
    auto it = std::lower_bound(calls_.begin(), calls_.end(), id,
                               [](const Call& c, std::uint64_t key) { return c.id < key; });
    // The search stops at the first id not below the key, so a removed id lands on its successor:
    // looking for 4 among 3, 5, 9 finds 5, and the comparison turns that into null.
    return (it != calls_.end() && it->id == id) ? &*it : nullptr;
}

// The new delay counts from now on the call's own clock, and a repeating call keeps its interval
// from there. A one-shot call can't renew itself this way, as Update marks it cancelled before
// running it.
bool DelayedCalls::Reschedule(DelayedCallHandle handle, double seconds) {
    Call* call = Find(handle.id);
    if (call == nullptr || call->cancelled) return false;
    call->due = Now(call->clock) + SecondsToTicks(std::max(seconds, 0.0));
    return true;
}

void DelayedCalls::Cancel(DelayedCallHandle handle) {
    Call* call = Find(handle.id);
    if (call == nullptr || call->cancelled) return;
    call->cancelled = true;
    if (depth_ == 0) Sweep();
}

void DelayedCalls::CancelAll(const void* owner) {
    bool any = false;
    for (Call& call : calls_) {
        if (!call.cancelled && call.owner == owner) {
            call.cancelled = true;
            any = true;
        }
    }
    if (any && depth_ == 0) Sweep();
}

void DelayedCalls::CancelEverything() {
    for (Call& call : calls_) call.cancelled = true;
    if (depth_ == 0) Sweep();
}

// A call whose lifetime has ended counts as gone even while its entry is still in the list.
bool DelayedCalls::IsPending(DelayedCallHandle handle) const {
    const Call* call = Find(handle.id);
    return call && !call->cancelled && !(call->bound && !call->lifetime.Alive());
}

std::size_t DelayedCalls::PendingCount() const {
    return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [](const Call& c) {
        return !c.cancelled && !(c.bound && !c.lifetime.Alive());
    }));
}

std::size_t DelayedCalls::PendingCount(const void* owner) const {
    return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [owner](const Call& c) {
        return !c.cancelled && c.owner == owner && !(c.bound && !c.lifetime.Alive());
    }));
}

// Lateness, unlike due times, can be compared across clocks: 30 ticks late on one goes before 10
// late on the other. Ids from `firstLaterId` on are passed over, so a call scheduled with no delay
// during an Update waits for the next one.
DelayedCalls::Call* DelayedCalls::NextDue(std::uint64_t firstLaterId) {
    // The most overdue call goes first (the earliest due time on one clock); ties go by scheduling order.
    Call* best = nullptr;
    Ticks bestLate = 0;
    for (Call& call : calls_) {
        if (call.cancelled || call.id >= firstLaterId) continue;
        const Ticks late = Now(call.clock) - call.due;
        if (late < 0) continue;
        if (best == nullptr || late > bestLate) {
            best = &call;
            bestLate = late;
        }
    }
    return best;
}

// A repeating call catches up on missed runs: due at 100 with interval 10, at time 125 it runs for
// 100, 110 and 120 and is next due at 130.
void DelayedCalls::Update() {
    ++depth_;
    const std::uint64_t firstLaterId = nextId_;
    while (Call* call = NextDue(firstLaterId)) {
        if (call->bound && !call->lifetime.Alive()) {
            call->cancelled = true;
            continue;
        }
        const std::uint64_t id = call->id;
        const bool repeating = call->interval > 0;
        // Done before the function runs, so a Reschedule or Cancel it makes on itself is not
        // overwritten afterwards.
        if (repeating) {
            call->due += call->interval;
        } else {
            call->cancelled = true;
        }
        // The function leaves the list while it runs: calls it schedules may move the list around.
        std::function<void()> run = std::move(call->call);
        try {
            run();
        } catch (const std::exception& e) {
            const Call* failed = Find(id);
            log::Error("time", "delayed call of ", failed ? failed->ownerName : std::string(),
                       " failed: ", e.what());
            // A function that throws is not repeated, while the remaining due calls still run. The
            // entry is looked up anew because `call` may no longer point to it.
            if (Call* again = Find(id)) again->cancelled = true;
            continue;
        } catch (...) {
            const Call* failed = Find(id);
            log::Error("time", "delayed call of ", failed ? failed->ownerName : std::string(), " failed");
            if (Call* again = Find(id)) again->cancelled = true;
            continue;
        }
        if (repeating) {
            Call* again = Find(id);
            if (again && !again->cancelled) again->call = std::move(run);
        }
    }
    if (--depth_ == 0) Sweep();
}

// Clearing the graveyard can run destructors that cancel more calls and so come back here. The
// inner call only sets `dirty_`, and the outer loop makes another pass. Survivors keep their
// order, which Find's binary search depends on.
void DelayedCalls::Sweep() {
    if (sweeping_) {
        dirty_ = true;
        return;
    }
    sweeping_ = true;
    do {
        dirty_ = false;
        // Functions die after they left the list; their destructors may cancel or schedule calls.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            if (calls_[i].cancelled) {
                graveyard_.push_back(std::move(calls_[i].call));
            } else {
                if (kept != i) calls_[kept] = std::move(calls_[i]);
                ++kept;
            }
        }
        calls_.resize(kept);
        graveyard_.clear();
    } while (dirty_);
    sweeping_ = false;
}

// The first tick comes after a full second, and a 3.5 second jump right after scheduling gives
// three ticks in one Update. Ticking stops when the watched lifetime ends.
DelayedCallHandle EverySecond(DelayedCalls& calls, LifetimeWatch lifetime, std::function<void()> onTick,
                              TimeKind clock) {
    DelayedCallOptions options;
    options.clock = clock;
    options.lifetime = std::move(lifetime);
    return calls.Every(1.0, std::move(onTick), std::move(options));
}

}  // namespace sinkhole
