// Subscription.h: the handle of one listener on an observable or a signal; disposing it unsubscribes.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/core/Lifetime.h"

namespace sinkhole {

namespace detail {

// What a subscription talks back to: the listener list of an observable or a signal.
class SubscriptionHost {
public:
    virtual ~SubscriptionHost() = default;
    virtual void Unsubscribe(std::uint64_t id) noexcept = 0;
    virtual void Bind(std::uint64_t id, LifetimeWatch lifetime) = 0;
    virtual bool Contains(std::uint64_t id) const = 0;
};

}  // namespace detail

// Move-only. Destroying or disposing it removes the listener; both are safe after the source is gone
// and from inside the listener itself. BindTo and Detach hand the listener over and leave this empty.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::SubscriptionHost> host, std::uint64_t id)
        : host_(std::move(host)), id_(id) {}
    Subscription(Subscription&& other) noexcept
        : host_(std::move(other.host_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            host_ = std::move(other.host_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() noexcept {
        const std::uint64_t id = std::exchange(id_, 0);
        if (id == 0) return;
        if (auto host = host_.lock()) host->Unsubscribe(id);
        host_.reset();
    }

    // True while the listener is still subscribed (not disposed, not ended, source alive).
    bool Active() const {
        if (id_ == 0) return false;
        auto host = host_.lock();
        return host && host->Contains(id_);
    }

    // The listener stays for as long as `lifetime` lives and is dropped once it ended.
    void BindTo(const LifetimeWatch& lifetime) {
        const std::uint64_t id = std::exchange(id_, 0);
        if (id == 0) return;
        if (auto host = host_.lock()) host->Bind(id, lifetime);
        host_.reset();
    }

    // The listener stays for as long as its source lives.
    void Detach() noexcept {
        id_ = 0;
        host_.reset();
    }

private:
    std::weak_ptr<detail::SubscriptionHost> host_;
    std::uint64_t id_ = 0;
};

}  // namespace sinkhole
