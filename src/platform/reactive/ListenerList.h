// ListenerList.h: the listeners behind every observable and signal, safe to change while dispatching.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/reactive/Subscription.h"

namespace sinkhole::detail {

// Names a listener made from an object and one of its member functions, so it can be removed by
// naming the same pair again.
struct ListenerKey {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool operator==(const ListenerKey&) const = default;

    template <typename C, typename M>
    static ListenerKey Of(const C* object, M method) {
        static_assert(sizeof(M) <= sizeof(ListenerKey::method), "member function pointer too large");
        ListenerKey key;
        key.object = object;
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }
};

// Listeners run in the order they were added. While a dispatch runs, listeners added are not called
// by it, and listeners removed (themselves or others) are not called any more; removed entries are
// swept out once the outermost dispatch is over, so no listener is destroyed while it runs.
template <typename... Args>
class ListenerList final : public SubscriptionHost,
                           public std::enable_shared_from_this<ListenerList<Args...>> {
public:
    using Handler = std::function<void(const Args&...)>;

    static std::shared_ptr<ListenerList> Create() { return std::make_shared<ListenerList>(); }

    // `once`: the listener is removed just before its first call.
    std::uint64_t Add(Handler handler, bool once = false, LifetimeWatch lifetime = {}, ListenerKey key = {}) {
        auto entry = std::make_unique<Entry>();
        entry->key = key;
        entry->id = nextId_++;
        entry->handler = std::move(handler);
        entry->once = once;
        entry->bound = !lifetime.Empty();
        entry->lifetime = std::move(lifetime);
        const std::uint64_t id = entry->id;
        entries_.push_back(std::move(entry));
        ++live_;
        return id;
    }

    Subscription MakeSubscription(std::uint64_t id) {
        return Subscription(std::weak_ptr<SubscriptionHost>(this->shared_from_this()), id);
    }

    void Dispatch(const Args&... args) {
        DispatchScope scope(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *entries_[i];
            if (!Callable(entry)) continue;
            entry.handler(args...);
        }
    }

    // Like Dispatch, but stops before the next listener once `stale()` says the news is outdated.
    template <typename Stale>
    void DispatchUnless(Stale stale, const Args&... args) {
        DispatchScope scope(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (stale()) return;
            Entry& entry = *entries_[i];
            if (!Callable(entry)) continue;
            entry.handler(args...);
        }
    }

    // Calls one listener only (the delivery of the current value to a new subscriber).
    void DispatchTo(std::uint64_t id, const Args&... args) {
        DispatchScope scope(*this);
        Entry* entry = FindEntry(id);
        if (entry && Callable(*entry)) entry->handler(args...);
    }

    std::size_t Count() const { return live_; }

    // Removes the listener added last under `key`; false when there is none.
    bool RemoveKeyed(const ListenerKey& key) noexcept {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            Entry& entry = **it;
            if (entry.removed || !(entry.key == key)) continue;
            Remove(entry);
            if (depth_ == 0) Sweep();
            return true;
        }
        return false;
    }

    void Clear() noexcept {
        for (auto& entry : entries_) Remove(*entry);
        if (depth_ == 0) Sweep();
    }

    void Unsubscribe(std::uint64_t id) noexcept override {
        if (Entry* entry = FindEntry(id)) {
            Remove(*entry);
            if (depth_ == 0) Sweep();
        }
    }

    void Bind(std::uint64_t id, LifetimeWatch lifetime) override {
        if (Entry* entry = FindEntry(id)) {
            entry->bound = !lifetime.Empty();
            entry->lifetime = std::move(lifetime);
        }
    }

    bool Contains(std::uint64_t id) const override {
        const Entry* entry = FindEntry(id);
        return entry && !(entry->bound && !entry->lifetime.Alive());
    }

private:
    struct Entry {
        std::uint64_t id = 0;
        Handler handler;
        LifetimeWatch lifetime;
        ListenerKey key;
        bool bound = false;
        bool once = false;
        bool removed = false;
    };

    struct DispatchScope {
        explicit DispatchScope(ListenerList& list) : list(list) { ++list.depth_; }
        ~DispatchScope() {
            if (--list.depth_ == 0 && list.dirty_) list.Sweep();
        }
        ListenerList& list;
    };

    // Decides whether the entry gets this call, and retires it when it should not get later ones.
    bool Callable(Entry& entry) {
        if (entry.removed) return false;
        if (entry.bound && !entry.lifetime.Alive()) {
            Remove(entry);
            return false;
        }
        if (entry.once) Remove(entry);
        return true;
    }

    void Remove(Entry& entry) noexcept {
        if (entry.removed) return;
        entry.removed = true;
        dirty_ = true;
        --live_;
    }

    void Sweep() noexcept {
        dirty_ = false;
        // Handlers are destroyed after they left the list: a destructor that touches the list again
        // (a captured subscription disposing itself) then finds it consistent.
        std::vector<std::unique_ptr<Entry>> dead;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i]->removed) {
                dead.push_back(std::move(entries_[i]));
            } else {
                if (kept != i) entries_[kept] = std::move(entries_[i]);
                ++kept;
            }
        }
        entries_.resize(kept);
    }

    Entry* FindEntry(std::uint64_t id) const {
        // Ids grow with each Add and entries stay in that order, so a binary search finds them.
        auto it =
            std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const std::unique_ptr<Entry>& e, std::uint64_t key) { return e->id < key; });
        if (it == entries_.end() || (*it)->id != id || (*it)->removed) return nullptr;
        return it->get();
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    std::size_t live_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace sinkhole::detail
