// SubscriptionBag.h: subscriptions kept together and disposed together (a panel's, a screen's).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/reactive/Subscription.h"

namespace sinkhole {

class SubscriptionBag {
public:
    SubscriptionBag() = default;
    SubscriptionBag(SubscriptionBag&&) noexcept = default;
    SubscriptionBag& operator=(SubscriptionBag&& other) noexcept {
        if (this != &other) {
            Clear();
            items_ = std::move(other.items_);
        }
        return *this;
    }
    ~SubscriptionBag() { Clear(); }

    void Add(Subscription subscription) { items_.push_back(std::move(subscription)); }
    SubscriptionBag& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }

    // Disposes every subscription; the bag can be filled again afterwards. A listener that runs
    // during the clearing and adds to the bag has its subscription kept, not lost.
    void Clear() noexcept;

    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

private:
    std::vector<Subscription> items_;
};

}  // namespace sinkhole
