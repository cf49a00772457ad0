// IPreferenceStore.cpp: the string and float accessors shared by every preference store.
#include "platform/prefs/IPreferenceStore.h"

#include <charconv>
#include <cmath>

#include "platform/log/Log.h"

namespace sinkhole {

// Builds string and float access on the virtual Get and Set, so a store that supplies those two
// shares the same fallback and float-text rules.
std::string IPreferenceStore::GetString(std::string_view key, std::string_view fallback) {
    auto value = Get(key);
    return value ? std::move(*value) : std::string(fallback);
}

float IPreferenceStore::GetFloat(std::string_view key, float fallback) {
    const auto text = Get(key);
    if (!text) return fallback;
    float value = 0.0f;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // The whole text must parse: "1.5x" stops with ptr short of end and gives the fallback, as do
    // "" and "inf".
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        log::Warn("prefs", "key '", key, "' does not hold a float ('", *text, "'); using ", fallback);
        return fallback;
    }
    return value;
}

bool IPreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        log::Warn("prefs", "refusing to store a non-finite float under '", key, "'");
        return false;
    }
    char buffer[32];
    // Without a precision argument, to_chars writes the shortest text that from_chars reads back
    // as the same float: 0.1f becomes "0.1".
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return false;
    return Set(key, std::string_view(buffer, static_cast<size_t>(ptr - buffer)));
}

}  // namespace sinkhole
