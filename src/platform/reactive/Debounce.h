// Debounce.h: holding a subscription's values back until one stayed unchanged for a while.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/core/Lifetime.h"
#include "platform/reactive/Subscription.h"
#include "platform/time/DelayedCalls.h"

namespace sinkhole::detail {

// Each value fed in restarts the wait; the last one is delivered when the wait ends. Pending
// deliveries die with the subscription, and with the delayed calls when the world goes first.
template <typename T>
class DebounceState {
public:
    DebounceState(DelayedCalls& calls, double seconds, LifetimeWatch lifetime, bool once,
                  std::function<void(const T&)> deliver)
        : calls_(calls),
          callsAlive_(calls.Watch()),
          seconds_(seconds),
          lifetime_(std::move(lifetime)),
          once_(once),
          deliver_(std::move(deliver)) {}
    DebounceState(const DebounceState&) = delete;
    DebounceState& operator=(const DebounceState&) = delete;
    ~DebounceState() { CancelPending(); }

    void SetSource(std::weak_ptr<SubscriptionHost> source, std::uint64_t id) {
        source_ = std::move(source);
        sourceId_ = id;
    }

    static void Feed(const std::shared_ptr<DebounceState>& self, const T& value) {
        self->pendingValue_ = value;
        if (!self->callsAlive_.Alive()) return;
        // Moving the pending call costs nothing; a new one is made only when none is waiting.
        if (self->pending_ && self->calls_.Reschedule(self->pending_, self->seconds_)) return;
        std::weak_ptr<DebounceState> weak = self;
        DelayedCallOptions options;
        options.clock = TimeKind::Game;
        options.lifetime = self->lifetime_;
        self->pending_ = self->calls_.After(
            self->seconds_,
            [weak] {
                if (auto state = weak.lock()) state->Fire();
            },
            std::move(options));
    }

private:
    void Fire() {
        pending_ = {};
        if (!pendingValue_) return;
        T value = std::move(*pendingValue_);
        pendingValue_.reset();
        if (once_) {
            // Keeps this state alive through the delivery even though the source lets go of it.
            if (auto source = source_.lock()) source->Unsubscribe(sourceId_);
        }
        deliver_(value);
    }

    void CancelPending() {
        if (pending_ && callsAlive_.Alive()) calls_.Cancel(pending_);
        pending_ = {};
    }

    DelayedCalls& calls_;
    LifetimeWatch callsAlive_;
    double seconds_;
    LifetimeWatch lifetime_;
    bool once_;
    std::function<void(const T&)> deliver_;
    std::optional<T> pendingValue_;
    DelayedCallHandle pending_;
    std::weak_ptr<SubscriptionHost> source_;
    std::uint64_t sourceId_ = 0;
};

}  // namespace sinkhole::detail
