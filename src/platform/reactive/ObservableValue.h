// ObservableValue.h: a value cell that tells its subscribers when it changes.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Lifetime.h"
#include "platform/reactive/Debounce.h"
#include "platform/reactive/ListenerList.h"
#include "platform/reactive/Subscription.h"

namespace sinkhole {

class DelayedCalls;

// How one subscription sees the value. Steps apply in this order: skip-current, filter, debounce, once.
template <typename T>
struct SubscribeOptions {
    bool skipCurrent = false;               // no delivery of the current value when subscribing
    std::function<bool(const T&)> filter;   // only values it accepts pass
    double debounceSeconds = 0;             // > 0: a value passes once it stayed unchanged this long
    DelayedCalls* debounceOn = nullptr;     // the clock of the debounce (the world's game-time calls)
    bool once = false;                      // the subscription ends itself at its first delivery
    LifetimeWatch lifetime;                 // when set, the subscription ends with this lifetime
};

// Setting a value equal to the current one notifies nobody. A new subscriber gets the current value
// at once (unless it skips it). Handlers run inside Set, in subscription order, and get a copy of the
// value that was set, so a handler that sets the value again cannot confuse the later ones.
template <typename T>
class ObservableValue {
public:
    using Handler = std::function<void(const T&)>;

    ObservableValue() : ObservableValue(T{}) {}
    explicit ObservableValue(T initial)
        : value_(std::move(initial)), listeners_(detail::ListenerList<T>::Create()) {}
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;

    const T& Value() const { return value_; }
    operator const T&() const { return value_; }

    void Set(const T& value) {
        if (value_ == value) return;
        value_ = value;
        if (listeners_->Count() == 0) return;
        const T delivered = value_;
        listeners_->Dispatch(delivered);
    }
    ObservableValue& operator=(const T& value) {
        Set(value);
        return *this;
    }
    // Notifies every subscriber with the current value, changed or not.
    void ForceNotify() {
        const T delivered = value_;
        listeners_->Dispatch(delivered);
    }

    Subscription Subscribe(Handler handler, SubscribeOptions<T> options = {}) {
        const bool deliverNow = !options.skipCurrent && !(!options.lifetime.Empty() && !options.lifetime.Alive());
        const std::uint64_t id = (options.debounceSeconds > 0 && options.debounceOn != nullptr)
                                     ? AddDebounced(std::move(handler), std::move(options))
                                     : AddPlain(std::move(handler), std::move(options));
        Subscription subscription = listeners_->MakeSubscription(id);
        if (deliverNow) {
            const T delivered = value_;
            listeners_->DispatchTo(id, delivered);
        }
        return subscription;
    }
    // Subscribes for as long as `lifetime` lives (a component's): nothing to keep or dispose.
    void Subscribe(const LifetimeWatch& lifetime, Handler handler, SubscribeOptions<T> options = {}) {
        options.lifetime = lifetime;
        Subscribe(std::move(handler), std::move(options)).Detach();
    }

    std::size_t SubscriberCount() const { return listeners_->Count(); }
    void UnsubscribeAll() { listeners_->Clear(); }

private:
    std::uint64_t AddPlain(Handler handler, SubscribeOptions<T> options) {
        if (options.filter) {
            handler = [filter = std::move(options.filter), h = std::move(handler)](const T& v) {
                if (filter(v)) h(v);
            };
        }
        return listeners_->Add(std::move(handler), options.once, std::move(options.lifetime));
    }
    std::uint64_t AddDebounced(Handler handler, SubscribeOptions<T> options);

    T value_;
    std::shared_ptr<detail::ListenerList<T>> listeners_;
};

template <typename T>
std::uint64_t ObservableValue<T>::AddDebounced(Handler handler, SubscribeOptions<T> options) {
    auto state = std::make_shared<detail::DebounceState<T>>(*options.debounceOn, options.debounceSeconds,
                                                           options.lifetime, options.once, std::move(handler));
    Handler feed = [state, filter = std::move(options.filter)](const T& v) {
        if (!filter || filter(v)) detail::DebounceState<T>::Feed(state, v);
    };
    const std::uint64_t id = listeners_->Add(std::move(feed), false, std::move(options.lifetime));
    state->SetSource(std::weak_ptr<detail::SubscriptionHost>(listeners_), id);
    return id;
}

}  // namespace sinkhole
