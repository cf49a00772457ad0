// SoundBurst.cpp: plays the densest selling the sound player lets through (sell, landing, money and eat
// sounds every frame, over the main music) on the real mixer, in real time, for the clipping check.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "base/config/ConfigManager.h"
#include "feedback/AudioAssistant.h"
#include "platform/app/AudioDevice.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/runtime/World.h"

int main(int argc, char** argv) {
    using namespace sinkhole;
    if (argc < 2) {
        std::fprintf(stderr, "usage: sinkhole_sound_burst DATA_DIR [SECONDS]\n");
        return 2;
    }
    const std::filesystem::path data = argv[1];
    const double seconds = argc > 2 ? std::atof(argv[2]) : 60.0;
    AudioDevice device;
    if (!device.Open(false)) return 1;
    std::fprintf(stderr, "sound burst: %.0f s on the %s driver\n", seconds, device.DriverName().c_str());
    const ConfigManager config = ConfigManager::Load(data);
    {
        MixerAudioBackend backend;
        // What the recording holds, for the script that reads it back.
        std::printf("%d %d %s\n", backend.Frequency(), backend.DeviceChannels(),
                    backend.FloatSamples() ? "f32" : "s16");
        std::fflush(stdout);
        World world;
        world.SetService<AudioBackend>(&backend);
        AudioAssistant& player = world.CreateObject("Sound").AddComponent<AudioAssistant>();
        player.SetSoundTable(SoundTable::FromConfig(config.Audio));
        player.UpdateSoundSetting();
        player.PlayMainGameMusic();
        constexpr double kFrame = 1.0 / 60.0;
        const auto start = std::chrono::steady_clock::now();
        for (long frame = 0; frame * kFrame < seconds; ++frame) {
            for (TypeSound kind : {TypeSound::SELL, TypeSound::MONEYOUT, TypeSound::MONEY, TypeSound::EAT})
                AudioAssistant::Shot(kind);
            world.Update(kFrame, kFrame);
            std::this_thread::sleep_until(start + std::chrono::duration<double>((frame + 1) * kFrame));
        }
    }
    device.Close();
    return 0;
}
