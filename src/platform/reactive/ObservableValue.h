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
    bool skipCurrent = false;  // no delivery of the current value when subscribing
    std::function<bool(const T&)> filter{};  // only values it accepts pass
    double debounceSeconds = 0;  // > 0: a value passes once it stayed unchanged this long
    DelayedCalls* debounceOn = nullptr;  // the clock of the debounce (the world's game-time calls)
    bool once = false;  // the subscription ends itself at its first delivery
    LifetimeWatch lifetime{};  // when set, the subscription ends with this lifetime
};

// Setting a value equal to the current one notifies nobody. A new subscriber gets the current value
// at once (unless it skips it). Handlers run inside Set, in subscription order. A handler that sets the
// value again (a clamp) notifies everyone of the newer value, and the older one reaches nobody else,
// so the last value every handler saw is the current one.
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
        const std::uint64_t version = ++version_;
        if (listeners_->Count() == 0) return;
        const T delivered = value_;
        listeners_->DispatchUnless([this, version] { return version_ != version; }, delivered);
    }
    ObservableValue& operator=(const T& value) {
        Set(value);
        return *this;
    }
    // Notifies every subscriber with the current value, changed or not.
    void ForceNotify() {
        const std::uint64_t version = ++version_;
        const T delivered = value_;
        listeners_->DispatchUnless([this, version] { return version_ != version; }, delivered);
    }

    Subscription Subscribe(Handler handler, SubscribeOptions<T> options = {}) {
        const bool deliverNow =
            !options.skipCurrent && !(!options.lifetime.Empty() && !options.lifetime.Alive());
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
        if (!options.filter) {
            return listeners_->Add(std::move(handler), options.once, std::move(options.lifetime));
        }
        // A filtered one-shot ends at the first value that passes, not at the first value it sees.
        auto id = std::make_shared<std::uint64_t>(0);
        std::weak_ptr<detail::ListenerList<T>> list = listeners_;
        Handler filtered = [filter = std::move(options.filter), h = std::move(handler), once = options.once,
                            list, id](const T& v) {
            if (!filter(v)) return;
            if (once) {
                if (auto l = list.lock()) l->Unsubscribe(*id);
            }
            h(v);
        };
        *id = listeners_->Add(std::move(filtered), false, std::move(options.lifetime));
        return *id;
    }
    std::uint64_t AddDebounced(Handler handler, SubscribeOptions<T> options);

    T value_;
    std::uint64_t version_ = 0;
    std::shared_ptr<detail::ListenerList<T>> listeners_;
};

template <typename T>
std::uint64_t ObservableValue<T>::AddDebounced(Handler handler, SubscribeOptions<T> options) {
    auto state = std::make_shared<detail::DebounceState<T>>(
        *options.debounceOn, options.debounceSeconds, options.lifetime, options.once, std::move(handler));
    Handler feed = [state, filter = std::move(options.filter)](const T& v) {
        if (!filter || filter(v)) detail::DebounceState<T>::Feed(state, v);
    };
    const std::uint64_t id = listeners_->Add(std::move(feed), false, std::move(options.lifetime));
    state->SetSource(std::weak_ptr<detail::SubscriptionHost>(listeners_), id);
    return id;
}

}  // namespace sinkhole
