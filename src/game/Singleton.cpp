// Singleton.cpp: the two messages of the singleton lookup.
#include "game/Singleton.h"

#include "platform/log/Log.h"

namespace sinkhole::detail {

// Logs the two faults Singleton<T>::Instance() can meet: a lookup after quitting began, which
// returns null, and several instances in one world, where the first found is kept.
void WarnSingletonAfterQuit(std::string_view typeName) {
    log::Warn("singleton", "[Singleton] Instance '", typeName,
              "' already destroyed on application quit. Won't create again - returning null.");
}

void ErrorSingletonTwice() {
    log::Error(
        "singleton",
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
        "the scene might fix it.");
}

}  // namespace sinkhole::detail
