// MemoryPreferenceStore.cpp: the in-memory preference store; a transaction keeps a copy to roll back to.
#include "platform/prefs/MemoryPreferenceStore.h"

namespace sinkhole {

// Serves reads and writes from one ordered map, and makes a transaction by copying that whole map
// at its start. Writes inside a transaction change the live map, so they can be read at once; a
// commit drops the copy and a rollback moves it back.
bool MemoryPreferenceStore::HasKey(std::string_view key) {
    return entries_.find(key) != entries_.end();
}

std::optional<std::string> MemoryPreferenceStore::Get(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

bool MemoryPreferenceStore::Set(std::string_view key, std::string_view value) {
    // A negative counter switches this off without being decremented. From 2, two calls pass, the
    // third fails and leaves -1, so later calls succeed again.
    if (setsBeforeFailure_ >= 0 && setsBeforeFailure_-- == 0) return false;
    const auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.assign(value);
    } else {
        entries_.emplace(std::string(key), std::string(value));
    }
    return true;
}

bool MemoryPreferenceStore::Delete(std::string_view key) {
    const auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
    return true;
}

bool MemoryPreferenceStore::Flush() {
    ++flushes_;
    return true;
}

bool MemoryPreferenceStore::BeginTransaction() {
    if (beforeTransaction_) return false;
    beforeTransaction_ = entries_;
    return true;
}

bool MemoryPreferenceStore::CommitTransaction() {
    if (!beforeTransaction_) return false;
    beforeTransaction_.reset();
    ++commits_;
    return true;
}

void MemoryPreferenceStore::RollbackTransaction() {
    if (!beforeTransaction_) return;
    entries_ = std::move(*beforeTransaction_);
    beforeTransaction_.reset();
}

}  // namespace sinkhole
