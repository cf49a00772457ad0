// SoundKinds.h: the one-shot sound kinds by number and by the name the data files write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sinkhole {

enum class TypeSound : std::int32_t {
    None = -1,
    Button = 0,
    OpenPopup = 1,
    ClosePopup = 2,
    BUYSKIN = 3,
    EAT = 4,
    MONEYOUT = 5,
    OPENBUFF = 6,
    SELL = 7,
    UPGRADE = 8,
    WIN = 9,
    MONEY = 10,
    BEEP = 11,
    TINGTING = 12,
    FIREWORK = 13,
};
inline constexpr int kTypeSoundCount = 14;  // Button..FIREWORK

std::string_view TypeSoundName(TypeSound kind);
std::optional<TypeSound> TypeSoundFromName(std::string_view name);
// "Button, OpenPopup, ..., FIREWORK": the kinds that play a sound, for messages.
std::string TypeSoundNames();

}  // namespace sinkhole
