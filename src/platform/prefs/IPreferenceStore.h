// IPreferenceStore.h: the string key-value store the game keeps its saves and small settings in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sinkhole {

// A persistent map from string keys to string values. Writes are visible at once; Flush() asks for them
// to reach storage. Several writes can be made atomic with a transaction (see PreferenceTransaction).
// Main thread only.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual bool HasKey(std::string_view key) = 0;
    // The stored text, or nothing when the key is absent (or the store cannot be read).
    virtual std::optional<std::string> Get(std::string_view key) = 0;
    // Returns false (and logs why) when the value could not be stored.
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    // Removing an absent key is not an error.
    virtual bool Delete(std::string_view key) = 0;
    virtual bool Flush() = 0;
    // True when the store could be read but takes no writes (a read-only folder or file).
    virtual bool ReadOnly() const { return false; }

    // Writes between Begin and Commit land together or not at all. Transactions do not nest.
    virtual bool BeginTransaction() = 0;
    virtual bool CommitTransaction() = 0;
    virtual void RollbackTransaction() = 0;

    // Convenience accessors over Get/Set.
    std::string GetString(std::string_view key, std::string_view fallback = {});
    bool SetString(std::string_view key, std::string_view value) { return Set(key, value); }
    // A float stored as its shortest text. An absent key, or text that is not a finite float, gives fallback.
    float GetFloat(std::string_view key, float fallback = 0.0f);
    // Non-finite values are refused (logged, nothing written).
    bool SetFloat(std::string_view key, float value);
};

// Scoped transaction: rolls back unless Commit() succeeded.
class PreferenceTransaction {
public:
    explicit PreferenceTransaction(IPreferenceStore& store)
        : store_(store), open_(store.BeginTransaction()) {}
    ~PreferenceTransaction() {
        if (open_) store_.RollbackTransaction();
    }
    PreferenceTransaction(const PreferenceTransaction&) = delete;
    PreferenceTransaction& operator=(const PreferenceTransaction&) = delete;

    bool Active() const { return open_; }
    bool Commit() {
        if (!open_) return false;
        open_ = false;
        return store_.CommitTransaction();
    }

private:
    IPreferenceStore& store_;
    bool open_;
};

}  // namespace sinkhole
