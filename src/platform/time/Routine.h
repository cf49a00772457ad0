// Routine.h: the coroutine type of timed behaviour and the waits a routine can co_await.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "platform/app/Ticks.h"
#include "platform/time/GameTime.h"

namespace sinkhole {

class RoutineScheduler;

namespace detail {

// How one routine hands control to another when it waits for it or finishes: a symmetric transfer (the
// await_suspend returns the next handle) where the target can make tail calls; WebAssembly builds without
// that feature resume the next routine directly, which costs a little stack per level of nesting.
#ifdef __EMSCRIPTEN__
using Transfer = void;
inline void TransferTo(std::coroutine_handle<> next) noexcept {
    if (next) next.resume();
}
#else
using Transfer = std::coroutine_handle<>;
inline std::coroutine_handle<> TransferTo(std::coroutine_handle<> next) noexcept {
    return next ? next : std::noop_coroutine();
}
#endif

enum class WaitKind : std::uint8_t { None, GameTime, RealTime, Frames, FixedStep, Until };

// What a suspended routine waits for. Set by the awaitables below, checked by the scheduler.
struct RoutineWait {
    WaitKind kind = WaitKind::None;
    Ticks due = 0;  // GameTime / RealTime: the tick at which the wait is over
    std::int64_t frame = 0;  // Frames: the frame count at which the wait is over
    bool (*until)(void*) = nullptr;  // Until: the predicate, called with `untilState`
    void* untilState = nullptr;
};

// The wait state of one started routine. It lives in the promise of the routine that was started (so
// it never moves and costs no block of its own); awaited child routines point at their root's.
struct RoutineRecord {
    const GameTime* time = nullptr;
    std::coroutine_handle<> current;  // the innermost routine of the chain, resumed when the wait is over
    RoutineWait wait;
};

// Coroutine frames come from here: freed frames are kept per size class and handed out again, so
// starting routines over and over stops touching the heap once it warmed up. Main thread only.
class RoutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;
    // Gives every cached block back to the heap (tests start from nothing; a world teardown may trim).
    static void Trim() noexcept;
    // Blocks taken from the heap since the last Trim, and blocks sitting in the cache now.
    static std::size_t HeapBlocks();
    static std::size_t CachedBlocks();
};

}  // namespace detail

// The return type of every routine: `Routine Blink(...) { ...; co_await WaitSeconds{0.5}; ... }`.
// A Routine owns its coroutine frame until it is handed to RoutineScheduler::Start. It does nothing
// until started (or awaited by another routine); from then on it runs until its first wait at once.
// Write routines as functions or captureless lambdas taking what they need as parameters: a lambda's
// captures live in the lambda object, not in the routine's frame, and are gone by the first wait.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        detail::Transfer await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineRecord* record = nullptr;
        detail::RoutineRecord rootRecord;  // used when this routine is the one that was started
        Handle continuation;  // the routine awaiting this one, if any
        std::exception_ptr exception;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        static void* operator new(std::size_t size) { return detail::RoutineFramePool::Allocate(size); }
        static void operator delete(void* block, std::size_t size) noexcept {
            detail::RoutineFramePool::Free(block, size);
        }
    };

    // Awaiting another routine runs it inside this one; its waits are this routine's waits, and an
    // exception it lets escape comes out of the co_await.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        detail::Transfer await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return handle_ && handle_.done(); }

    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{handle_}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() noexcept;
    Handle Release() noexcept { return std::exchange(handle_, {}); }
    Handle handle_;
};

// --- Waits ---

// Resumes once `seconds` of game time passed (scaled: never while the time scale is 0).
// A wait of 0 or less resumes on the next frame.
struct WaitSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
    bool operator==(const WaitSeconds&) const = default;
};

// Resumes once `seconds` of real time passed, whatever the time scale.
struct WaitRealSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes after `frames` frames (1: the next frame). 0 or less does not wait at all.
struct WaitFrames {
    std::int64_t frames = 1;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes right after the next fixed step.
struct WaitFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first frame on which `pred()` is true; does not wait at all when it already is.
// The predicate lives in the routine's frame while it waits, so capturing by reference is fine.
template <typename Pred>
struct WaitUntil {
    explicit WaitUntil(Pred p) : pred(std::move(p)) {}
    Pred pred;
    bool await_ready() { return static_cast<bool>(pred()); }
    void await_suspend(Routine::Handle routine) noexcept {
        detail::RoutineRecord& record = *routine.promise().record;
        record.current = routine;
        record.wait = {};
        record.wait.kind = detail::WaitKind::Until;
        record.wait.until = [](void* state) { return static_cast<bool>((*static_cast<Pred*>(state))()); };
        record.wait.untilState = &pred;
    }
    void await_resume() const noexcept {}
};
template <typename Pred>
WaitUntil(Pred) -> WaitUntil<Pred>;

}  // namespace sinkhole
