// StorageSync.cpp: the one storage sync hook of the process.
#include "platform/prefs/StorageSync.h"

#include <utility>

namespace sinkhole {
namespace {

std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void SetStorageSyncHook(std::function<void()> hook) { Hook() = std::move(hook); }

void RunStorageSyncHook() {
    if (Hook()) Hook()();
}

}  // namespace sinkhole
