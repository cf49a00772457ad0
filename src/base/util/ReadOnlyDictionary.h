// ReadOnlyDictionary.h: a view of a dictionary whose reads forward and whose changes are refused.
#pragma once

#include <cstddef>
#include <stdexcept>

namespace sinkhole {

// Wraps a map-like container (std::map, std::unordered_map). Change operations exist so that callers
// written against a writable dictionary fail loudly instead of silently editing shared data.
template <typename Map>
class ReadOnlyDictionary {
public:
    using key_type = typename Map::key_type;
    using mapped_type = typename Map::mapped_type;

    explicit ReadOnlyDictionary(const Map& map) : map_(&map) {}

    const mapped_type& operator[](const key_type& key) const { return map_->at(key); }
    const mapped_type* TryGetValue(const key_type& key) const {
        auto it = map_->find(key);
        return it == map_->end() ? nullptr : &it->second;
    }
    bool ContainsKey(const key_type& key) const { return map_->find(key) != map_->end(); }
    std::size_t Count() const { return map_->size(); }
    auto begin() const { return map_->begin(); }
    auto end() const { return map_->end(); }

    [[noreturn]] void Add(const key_type&, const mapped_type&) { Refuse(); }
    [[noreturn]] void Set(const key_type&, const mapped_type&) { Refuse(); }
    [[noreturn]] void Remove(const key_type&) { Refuse(); }
    [[noreturn]] void Clear() { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("This dictionary is read-only"); }
    const Map* map_;
};

}  // namespace sinkhole
