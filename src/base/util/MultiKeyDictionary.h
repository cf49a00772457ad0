// MultiKeyDictionary.h: a dictionary of dictionaries, indexed by an outer and an inner key.
#pragma once

#include <map>

namespace sinkhole {

template <typename K1, typename K2, typename V>
class MultiKeyDictionary {
public:
    using Inner = std::map<K2, V>;

    // The inner dictionary of `outer`, created empty when missing.
    Inner& operator[](const K1& outer) { return entries_[outer]; }

    bool ContainsKey(const K1& outer) const { return entries_.find(outer) != entries_.end(); }
    bool ContainsKey(const K1& outer, const K2& inner) const {
        auto it = entries_.find(outer);
        return it != entries_.end() && it->second.find(inner) != it->second.end();
    }
    std::size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::map<K1, Inner> entries_;
};

}  // namespace sinkhole
