// StringExtensions.h: prefix/content split at the first '_' and case-insensitive text to enumeration.
#pragma once

#include <string>
#include <string_view>

#include "base/util/EnumNames.h"

namespace sinkhole {

struct StringExtensions {
    // The text before the first '_'; "" when the value is empty or has no '_'.
    static std::string GetPrefix(std::string_view value);
    // The text after the first '_'; "" when the value is empty or has no '_'.
    static std::string GetContent(std::string_view value);

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    // The value named `value`, ignoring case; otherwise the value named "None" (or E{} when the
    // enumeration has no such name).
    template <typename E>
    static E ToEnum(std::string_view value) {
        for (const auto& [name, item] : EnumNames<E>::Get()) {
            if (EqualsIgnoreCase(name, value)) return item;
        }
        for (const auto& [name, item] : EnumNames<E>::Get()) {
            if (name == "None") return item;
        }
        return E{};
    }

    // Whether the text names a value other than "None".
    template <typename E>
    static bool IsEnum(std::string_view value) {
        for (const auto& [name, item] : EnumNames<E>::Get()) {
            if (EqualsIgnoreCase(name, value)) return name != "None";
        }
        return false;
    }
};

}  // namespace sinkhole
