// AudioDevice.cpp: SDL2_mixer start-up with the dummy-driver fallback for machines without a sound card.
#include "platform/app/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/log/Log.h"

namespace sinkhole {

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "?";
    open_ = true;
    return true;
}

bool AudioDevice::Open(bool forceDummy) {
    if (open_) return true;
    if (!forceDummy && TryOpen()) {
        log::Info("audio", "audio device open (driver ", driver_, ")");
        return true;
    }
    if (!forceDummy) {
        log::Info("audio", "no usable audio device (", SDL_GetError(), "); using the silent dummy driver");
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (TryOpen()) return true;
    log::Warn("audio", "cannot open even the dummy audio driver: ", SDL_GetError(), "; the game runs silent");
    return false;
}

void AudioDevice::Close() {
    if (!open_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

}  // namespace sinkhole
