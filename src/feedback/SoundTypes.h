// SoundTypes.h: the one-shot sound kinds and the haptic kinds the interface plays.
#pragma once

#include <cstdint>

#include "base/config/SoundKinds.h"

namespace sinkhole {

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

}  // namespace sinkhole
