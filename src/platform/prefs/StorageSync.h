// StorageSync.h: what runs once the store's writes are in its file: on the web, copying the files to the browser's storage.
#pragma once

#include <functional>

namespace sinkhole {

// The driver that needs it sets the hook (an empty one clears it); the store calls it after each Flush.
void SetStorageSyncHook(std::function<void()> hook);
void RunStorageSyncHook();

}  // namespace sinkhole
