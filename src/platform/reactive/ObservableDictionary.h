// ObservableDictionary.h: a dictionary that tells its subscribers when a key is added or replaced.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "platform/core/Lifetime.h"
#include "platform/reactive/ListenerList.h"
#include "platform/reactive/Subscription.h"

namespace sinkhole {

// Either owns its entries or wraps a map that someone else owns (a saved record's), so writes through
// the dictionary land in that map at once. Setting an existing key is a replacement and notifies even
// when the value is the same; removing notifies the remove listeners. Subscribing delivers nothing.
template <typename K, typename V, typename Map = std::map<K, V>>
class ObservableDictionary {
public:
    using AddHandler = std::function<void(const K& key, const V& value)>;
    using ReplaceHandler = std::function<void(const K& key, const V& oldValue, const V& newValue)>;
    using RemoveHandler = std::function<void(const K& key, const V& value)>;

    ObservableDictionary() : data_(&own_) {}
    // Wraps `shared`, which must outlive this dictionary.
    explicit ObservableDictionary(Map& shared) : data_(&shared) {}
    ObservableDictionary(const ObservableDictionary&) = delete;
    ObservableDictionary& operator=(const ObservableDictionary&) = delete;

    // Adds the key or replaces its value.
    void Set(const K& key, const V& value) {
        auto it = data_->find(key);
        if (it == data_->end()) {
            data_->emplace(key, value);
            added_->Dispatch(key, value);
        } else {
            V old = std::move(it->second);
            it->second = value;
            replaced_->Dispatch(key, old, value);
        }
    }
    // Adds the key; returns false and changes nothing when it is already there.
    bool Add(const K& key, const V& value) {
        if (data_->find(key) != data_->end()) return false;
        data_->emplace(key, value);
        added_->Dispatch(key, value);
        return true;
    }
    bool Remove(const K& key) {
        auto it = data_->find(key);
        if (it == data_->end()) return false;
        V old = std::move(it->second);
        data_->erase(it);
        removed_->Dispatch(key, old);
        return true;
    }

    bool Contains(const K& key) const { return data_->find(key) != data_->end(); }
    // The value of `key`, or `fallback` when there is none.
    V Get(const K& key, V fallback = V{}) const {
        auto it = data_->find(key);
        return it == data_->end() ? fallback : it->second;
    }
    const V* Find(const K& key) const {
        auto it = data_->find(key);
        return it == data_->end() ? nullptr : &it->second;
    }
    std::size_t Size() const { return data_->size(); }
    const Map& Entries() const { return *data_; }

    Subscription SubscribeAdd(AddHandler handler) {
        return added_->MakeSubscription(added_->Add(std::move(handler)));
    }
    Subscription SubscribeReplace(ReplaceHandler handler) {
        return replaced_->MakeSubscription(replaced_->Add(std::move(handler)));
    }
    Subscription SubscribeRemove(RemoveHandler handler) {
        return removed_->MakeSubscription(removed_->Add(std::move(handler)));
    }

private:
    Map own_;
    Map* data_;
    std::shared_ptr<detail::ListenerList<K, V>> added_ = detail::ListenerList<K, V>::Create();
    std::shared_ptr<detail::ListenerList<K, V, V>> replaced_ = detail::ListenerList<K, V, V>::Create();
    std::shared_ptr<detail::ListenerList<K, V>> removed_ = detail::ListenerList<K, V>::Create();
};

}  // namespace sinkhole
