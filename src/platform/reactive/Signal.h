// Signal.h: a game-wide event with add-listener, remove-listener and dispatch.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Lifetime.h"
#include "platform/reactive/ListenerList.h"
#include "platform/reactive/Subscription.h"

namespace sinkhole {

// Signal<> carries nothing, Signal<T> one value (more types work too). Listeners run in the order they
// were added; a listener may remove itself or any other while the signal dispatches (removed ones are
// not called any more, added ones only from the next dispatch). Main thread only.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(const Args&...)>;

    Signal() : listeners_(detail::ListenerList<Args...>::Create()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Adds a listener; disposing (or dropping) the subscription removes it.
    Subscription Add(Handler handler) {
        return listeners_->MakeSubscription(listeners_->Add(std::move(handler)));
    }
    // Adds a listener that is called for as long as `lifetime` lives.
    void Add(const LifetimeWatch& lifetime, Handler handler) {
        listeners_->Add(std::move(handler), false, lifetime);
    }
    // Adds a listener removed just before its first call.
    Subscription AddOnce(Handler handler) {
        return listeners_->MakeSubscription(listeners_->Add(std::move(handler), true));
    }
    // Adds `object->method` as a listener; RemoveListener with the same pair removes it again (the one
    // added last, when it was added more than once). Removing a pair that is not there does nothing.
    template <typename C, typename M>
    void AddListener(C* object, M method) {
        listeners_->Add([object, method](const Args&... args) { (object->*method)(args...); }, false, {},
                        detail::ListenerKey::Of(object, method));
    }
    template <typename C, typename M>
    bool RemoveListener(C* object, M method) {
        return listeners_->RemoveKeyed(detail::ListenerKey::Of(object, method));
    }

    // Removes the listener of `subscription` (the same as disposing it).
    void Remove(Subscription& subscription) { subscription.Dispose(); }
    void RemoveAll() { listeners_->Clear(); }

    void Dispatch(const Args&... args) { listeners_->Dispatch(args...); }

    std::size_t ListenerCount() const { return listeners_->Count(); }

private:
    std::shared_ptr<detail::ListenerList<Args...>> listeners_;
};

}  // namespace sinkhole
