// SoundTypes.cpp: sound kind names as the templates write them.
#include "feedback/SoundTypes.h"

#include <array>

namespace sinkhole {
namespace {
// Converts sound kinds to names and back through one table, where a kind's position is its value
// plus one.
constexpr std::array<std::string_view, kTypeSoundCount + 1> kNames = {
    "None", "Button",  "OpenPopup", "ClosePopup", "BUYSKIN", "EAT",      "MONEYOUT", "OPENBUFF",
    "SELL", "UPGRADE", "WIN",       "MONEY",      "BEEP",    "TINGTING", "FIREWORK"};
}  // namespace

std::string_view TypeSoundName(TypeSound kind) {
    const int index = static_cast<int>(kind) + 1;
    // A value outside the table gives an empty name.
    if (index < 0 || index >= static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<std::size_t>(index)];
}

// The match is exact, case included: "EAT" sits at index 5 and gives kind 4.
std::optional<TypeSound> TypeSoundFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<TypeSound>(static_cast<int>(i) - 1);
    }
    return std::nullopt;
}

}  // namespace sinkhole
