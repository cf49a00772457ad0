// QFVibrate.h: haptics by kind, sent only while the player's vibration switch is on.
#pragma once

#include "feedback/SoundTypes.h"
#include "platform/haptics/Haptics.h"

namespace sinkhole {

class World;

class QFVibrate {
public:
    // Plays the pulse of `type` on the world's Haptics service (the current world's when none is
    // given). With the switch off, no haptics service, or the kind None, no haptic call is made.
    static void Haptic(QfHapticTypes type);
    static void Haptic(World& world, QfHapticTypes type);
    // The pulse each kind maps to (None gives an empty pulse).
    static HapticPulse PulseOf(QfHapticTypes type);
};

}  // namespace sinkhole
