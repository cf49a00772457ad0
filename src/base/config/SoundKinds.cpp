// SoundKinds.cpp: sound kind names as the templates and audio.json write them.
#include "base/config/SoundKinds.h"

#include <array>

namespace sinkhole {
namespace {
// Maps sound kinds to their names and back through one table. A kind sits at its enum value plus
// one, because None is -1, so the order here must follow the enum: EAT is 4 and sits at slot 5.
constexpr std::array<std::string_view, kTypeSoundCount + 1> kNames = {
    "None", "Button",  "OpenPopup", "ClosePopup", "BUYSKIN", "EAT",      "MONEYOUT", "OPENBUFF",
    "SELL", "UPGRADE", "WIN",       "MONEY",      "BEEP",    "TINGTING", "FIREWORK"};
}  // namespace

std::string_view TypeSoundName(TypeSound kind) {
    const int index = static_cast<int>(kind) + 1;
    // A value outside the enum gives an empty name.
    if (index < 0 || index >= static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<std::size_t>(index)];
}

std::optional<TypeSound> TypeSoundFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<TypeSound>(static_cast<int>(i) - 1);
    }
    return std::nullopt;
}

std::string TypeSoundNames() {
    std::string out;
    // Starts at 1 to leave out None.
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (i > 1) out += ", ";
        out += kNames[i];
    }
    return out;
}

}  // namespace sinkhole
