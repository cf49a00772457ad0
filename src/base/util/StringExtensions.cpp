// StringExtensions.cpp: the string helpers.
#include "base/util/StringExtensions.h"

#include <cctype>

namespace sinkhole {

std::string StringExtensions::GetPrefix(std::string_view value) {
    const auto split = value.find('_');
    if (split == std::string_view::npos) return "";
    return std::string(value.substr(0, split));
}

std::string StringExtensions::GetContent(std::string_view value) {
    const auto split = value.find('_');
    if (split == std::string_view::npos) return "";
    // Only the first '_' splits, so "a_b_c" gives "b_c"; with a trailing '_', split + 1 equals the
    // size, which substr accepts and returns as empty.
    return std::string(value.substr(split + 1));
}

bool StringExtensions::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The loop indexes b by a's length, so it relies on this check.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace sinkhole
