// SubscriptionBag.cpp: disposing a bag's subscriptions together.
#include "platform/reactive/SubscriptionBag.h"

namespace sinkhole {

void SubscriptionBag::Clear() noexcept {
    // A listener disposed here may add to the bag again; keep going until it stays empty.
    while (!items_.empty()) {
        std::vector<Subscription> taken;
        taken.swap(items_);
        for (Subscription& s : taken) s.Dispose();
    }
}

}  // namespace sinkhole
