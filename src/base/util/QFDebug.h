// QFDebug.h: the debug log facade of game code; the shipped game keeps it silent.
#pragma once

#include "base/util/UtilEnums.h"

namespace sinkhole {

// Every call does nothing: diagnostics that matter go through platform/log. The calls stay so that
// debug lines can be left in place while a feature is built.
struct QFDebug {
    template <typename T>
    static void Log(const T&) {}
    template <typename T>
    static void Log(const T&, QfColor) {}
    template <typename T>
    static void LogWarning(const T&) {}
    template <typename T>
    static void LogError(const T&) {}
};

}  // namespace sinkhole
