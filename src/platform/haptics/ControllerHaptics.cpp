// ControllerHaptics.cpp: SDL game controller rumble.
#include <SDL.h>

#include <algorithm>

#include "platform/haptics/Haptics.h"

namespace sinkhole {

void ControllerHaptics::Play(const HapticPulse& pulse) {
    auto strength = [](float v) { return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 65535.0f); };
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // Opening an open controller only adds a reference; SDL hands back the same handle.
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (!controller) continue;
        const int result = SDL_GameControllerRumble(controller, strength(pulse.low), strength(pulse.high),
                                                    pulse.milliseconds);
        SDL_GameControllerClose(controller);
        if (result == 0) return;
    }
    unplayed_.Play(pulse);
}

}  // namespace sinkhole
