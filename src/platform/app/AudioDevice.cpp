// AudioDevice.cpp: SDL2_mixer start-up with the dummy-driver fallback for machines without a sound card.
#include "platform/app/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>

#include "platform/log/Log.h"

namespace sinkhole {
namespace {

// A sound server socket or a sound card device. Without either, trying the real drivers only fills the log
// with the sound library's complaints, so the game goes straight to the dummy driver.
bool AudioDeviceLikely() {
#ifdef __EMSCRIPTEN__
    return true;  // the browser's Web Audio is always there
#else
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path dir(runtime);
        if (std::filesystem::exists(dir / "pulse" / "native", ec) ||
            std::filesystem::exists(dir / "pipewire-0", ec)) {
            return true;
        }
    }
    const char* pulse = std::getenv("PULSE_SERVER");
    return pulse && *pulse;
#endif
}

}  // namespace

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Float samples: the mixer's sum of every channel stays unclipped until the backend's limiter has it.
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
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
    const char* requested = std::getenv("SDL_AUDIODRIVER");
    const bool tryReal = !forceDummy && (AudioDeviceLikely() || (requested && *requested));
    if (tryReal && TryOpen()) {
        log::Info("audio", "audio device open (driver ", driver_, ")");
        return true;
    }
    if (tryReal) {
        log::Info("audio", "no usable audio device (", SDL_GetError(), "); using the silent dummy driver");
    } else if (!forceDummy) {
        log::Info("audio", "no sound card or sound server found; using the silent dummy driver");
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
