// SoundTypes.h: the one-shot sound kinds and the haptic kinds the interface plays.
#pragma once

#include <cstdint>
#include <optional>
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

enum class QfHapticTypes : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

std::string_view TypeSoundName(TypeSound kind);
std::optional<TypeSound> TypeSoundFromName(std::string_view name);

}  // namespace sinkhole
