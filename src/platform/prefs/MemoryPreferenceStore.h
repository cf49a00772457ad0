// MemoryPreferenceStore.h: a preference store held in memory, for tests and as a fallback without a disk.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/prefs/IPreferenceStore.h"

namespace sinkhole {

class MemoryPreferenceStore final : public IPreferenceStore {
public:
    bool HasKey(std::string_view key) override;
    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;
    bool Flush() override;
    bool BeginTransaction() override;
    bool CommitTransaction() override;
    void RollbackTransaction() override;

    const std::map<std::string, std::string, std::less<>>& Entries() const { return entries_; }
    int FlushCount() const { return flushes_; }
    int CommitCount() const { return commits_; }
    // Makes a Set fail after `successfulSets` more have succeeded (tests of write errors).
    void FailSetAfter(int successfulSets) { setsBeforeFailure_ = successfulSets; }

private:
    std::map<std::string, std::string, std::less<>> entries_;
    std::optional<std::map<std::string, std::string, std::less<>>> beforeTransaction_;
    int flushes_ = 0;
    int commits_ = 0;
    int setsBeforeFailure_ = -1;
};

}  // namespace sinkhole
