// EnumNames.cpp: names of the enumerations stored in the saved records, read by name or by number.
#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/data/ItemTier.h"
#include "base/data/PushNotificationType.h"

namespace sinkhole {
namespace {

// Turns two saved enumerations into text and back. Reading tries the names first, ignoring letter
// case, and then a whole number, so "tier2" and "1" both give TIER2. A name's position in its
// table is the number of its enumerator, so the order of the tables must match the enumerations.
// Writing a value outside the table yields the first name, while reading one yields nothing.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A whole number written as text, e.g. "2" or "-1".
std::optional<long long> NumberText(std::string_view text) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared as well: "2x"
    // is refused.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

template <typename Enum, size_t N>
std::optional<Enum> FromName(std::string_view text, const std::string_view (&names)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (SameLetters(text, names[i])) return static_cast<Enum>(i);
    }
    // The bounds are checked before the cast, so "-1" or "3" never becomes an enumerator that has
    // no name.
    if (const auto number = NumberText(text); number && *number >= 0 && *number < static_cast<long long>(N))
        return static_cast<Enum>(*number);
    return std::nullopt;
}

constexpr std::string_view kTierNames[] = {"TIER1", "TIER2", "TIER3"};
constexpr std::string_view kNotificationNames[] = {"None", "RemindComeback", "Total"};

}  // namespace

std::string_view ItemTierName(ItemTier tier) {
    const int index = static_cast<int>(tier);
    return index >= 0 && index < 3 ? kTierNames[index] : std::string_view("TIER1");
}

std::optional<ItemTier> ItemTierFromName(std::string_view text) {
    return FromName<ItemTier>(text, kTierNames);
}

std::optional<ItemTier> ItemTierFromValue(long long value) {
    if (value < 0 || value > 2) return std::nullopt;
    return static_cast<ItemTier>(value);
}

std::string_view PushNotificationTypeName(PushNotificationType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < 3 ? kNotificationNames[index] : std::string_view("None");
}

std::optional<PushNotificationType> PushNotificationTypeFromName(std::string_view text) {
    return FromName<PushNotificationType>(text, kNotificationNames);
}

}  // namespace sinkhole
