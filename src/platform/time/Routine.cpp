// Routine.cpp: the routine's frame pool, awaiting child routines and setting up the waits.
#include "platform/time/Routine.h"

#include <array>
#include <new>

namespace sinkhole {

namespace detail {
namespace {

// Frames are rounded up to 64 bytes; frames above the largest class go straight to the heap.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 32;  // up to 2 KiB

// The link is written into the freed frame itself, so the free lists need no memory of their own.
// The smallest pooled block is 64 bytes, enough to hold it.
struct FreeBlock {
    FreeBlock* next;
};

struct FramePoolState {
    std::array<FreeBlock*, kFrameClasses> free{};
    // Counts pooled blocks only; frames too large for a class are not included.
    std::size_t heapBlocks = 0;
    std::size_t cachedBlocks = 0;
};

FramePoolState& PoolState() {
    static FramePoolState state;
    return state;
}

// Under AddressSanitizer every frame goes to the heap, so a frame used after it was freed is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Sizes 1 to 64 give class 0, 65 gives 1 and 2048 gives 31. 2049 gives 32, which equals
// kFrameClasses and means the plain heap, as does every size when pooling is off.
std::size_t ClassOf(std::size_t size) {
    if (!kPooled) return kFrameClasses;
    return (size + kFrameGrain - 1) / kFrameGrain - 1;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    FramePoolState& pool = PoolState();
    const std::size_t cls = ClassOf(size);
    if (cls >= kFrameClasses) return ::operator new(size);
    if (FreeBlock* block = pool.free[cls]) {
        pool.free[cls] = block->next;
        --pool.cachedBlocks;
        return block;
    }
    ++pool.heapBlocks;
    // Takes the full size of the class, not of the frame, so the block can later serve another
    // frame of that class: 100 bytes take 128.
    return ::operator new((cls + 1) * kFrameGrain);
}

void RoutineFramePool::Free(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    FramePoolState& pool = PoolState();
    // The size must be the one given to Allocate, as it alone decides between a free list and the
    // heap.
    const std::size_t cls = ClassOf(size);
    if (cls >= kFrameClasses) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool.free[cls];
    pool.free[cls] = freed;
    ++pool.cachedBlocks;
}

// Frames still in use are not touched; they join the cache when they are freed later.
void RoutineFramePool::Trim() noexcept {
    FramePoolState& pool = PoolState();
    for (FreeBlock*& head : pool.free) {
        while (head) {
            FreeBlock* next = head->next;
            ::operator delete(head);
            head = next;
        }
    }
    pool.cachedBlocks = 0;
    pool.heapBlocks = 0;
}

std::size_t RoutineFramePool::HeapBlocks() {
    return PoolState().heapBlocks;
}
std::size_t RoutineFramePool::CachedBlocks() {
    return PoolState().cachedBlocks;
}

}  // namespace detail

// --- Routine ---

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far is destroyed first, or its handle would be overwritten and the
        // frame leaked.
        Reset();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

void Routine::Reset() noexcept {
    if (handle_) {
        handle_.destroy();
        handle_ = {};
    }
}

detail::Transfer Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    // The record must point at the parent again before it continues. A started routine has no
    // continuation, so control goes back to whoever resumed the chain, and the finished frame
    // stays readable for Done() and its exception.
    if (promise.continuation && promise.record) promise.record->current = promise.continuation;
    return detail::TransferTo(promise.continuation);
}

detail::Transfer Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& childPromise = child.promise();
    // The child shares the parent's record, so its waits land where the scheduler looks. These
    // links must be in place before the transfer, which runs the child at once.
    childPromise.record = parent.promise().record;
    childPromise.continuation = parent;
    if (childPromise.record) childPromise.record->current = child;
    return detail::TransferTo(child);
}

void Routine::ChildAwaiter::await_resume() const {
    // Rethrown here, inside the parent, which can catch it around its co_await.
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

// --- Waits ---

namespace {

detail::RoutineRecord& Prepare(Routine::Handle routine, detail::WaitKind kind) {
    // The record pointer is set by Start or by the awaiting parent, so a wait is valid only in a
    // routine that runs through one of them.
    detail::RoutineRecord& record = *routine.promise().record;
    record.current = routine;
    // Clears due, frame and predicate left from an earlier wait.
    record.wait = {};
    record.wait.kind = kind;
    return record;
}

}  // namespace

void WaitSeconds::await_suspend(Routine::Handle routine) const noexcept {
    detail::RoutineRecord& record = Prepare(routine, detail::WaitKind::GameTime);
    // Stored as an absolute tick, so the scheduler only compares it with the clock. Zero or less
    // is due at the current tick.
    record.wait.due = record.time->TimeTicks() + (seconds > 0 ? SecondsToTicks(seconds) : 0);
}

void WaitRealSeconds::await_suspend(Routine::Handle routine) const noexcept {
    detail::RoutineRecord& record = Prepare(routine, detail::WaitKind::RealTime);
    record.wait.due = record.time->RealTicks() + (seconds > 0 ? SecondsToTicks(seconds) : 0);
}

void WaitFrames::await_suspend(Routine::Handle routine) const noexcept {
    detail::RoutineRecord& record = Prepare(routine, detail::WaitKind::Frames);
    // Awaiting 1 frame at frame count 10 gives 11.
    record.wait.frame = record.time->FrameCount() + frames;
}

void WaitFixedStep::await_suspend(Routine::Handle routine) const noexcept {
    Prepare(routine, detail::WaitKind::FixedStep);
}

}  // namespace sinkhole
