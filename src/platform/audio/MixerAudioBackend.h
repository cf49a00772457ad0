// MixerAudioBackend.h: sound playback on SDL2_mixer; pitch is made by resampling clips, cached per pitch
// step.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/Limiter.h"

struct Mix_Chunk;

namespace sinkhole {

// Needs an open mixer (see AudioDevice). Every source owns one reserved channel for its own clip; one-shots
// take any free channel of the shared pool, at most the source's voice limit at once. With float samples
// (AudioDevice opens the mixer so) the sum of every channel reaches the limiter unclipped, and the limiter
// keeps what goes to the device under full scale.
class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kMaxSources = 12;
    static constexpr int kChannels = 40;

    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    ClipHandle LoadClip(const std::filesystem::path& path, std::string& error) override;
    std::string ClipName(ClipHandle clip) const override;
    SourceHandle CreateSource() override;
    void SetClip(SourceHandle source, ClipHandle clip) override;
    ClipHandle Clip(SourceHandle source) const override { return sources_.at(source).clip; }
    void SetLoop(SourceHandle source, bool loop) override { sources_.at(source).loop = loop; }
    void Play(SourceHandle source) override;
    void Stop(SourceHandle source) override;
    void Pause(SourceHandle source) override;
    void Resume(SourceHandle source) override;
    bool IsPlaying(SourceHandle source) const override;
    void SetVolume(SourceHandle source, float volume) override;
    float Volume(SourceHandle source) const override { return sources_.at(source).volume; }
    void SetPitch(SourceHandle source, float pitch) override { sources_.at(source).pitch = pitch; }
    float Pitch(SourceHandle source) const override { return sources_.at(source).pitch; }
    void PlayOneShot(SourceHandle source, ClipHandle clip, float volumeScale) override;
    void SetVoiceLimit(SourceHandle source, int voices) override;
    int VoiceLimit(SourceHandle source) const override { return sources_.at(source).voiceLimit; }

    // The mixer's output as it was opened: samples per second, channels, and 32-bit float or 16-bit samples.
    int Frequency() const { return frequency_; }
    int DeviceChannels() const { return deviceChannels_; }
    bool FloatSamples() const;

private:
    struct LoadedClip {
        std::string name;
        Mix_Chunk* chunk = nullptr;
    };
    static constexpr int kMaxVoices = 8;
    struct Voice {
        int channel = -1;
        const Mix_Chunk* chunk = nullptr;
    };
    struct Source {
        int channel = -1;
        ClipHandle clip = kNoClip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        int voiceLimit = 0;
        std::array<Voice, kMaxVoices> voices{};  // the one-shots it started, oldest first
        int voiceCount = 0;
    };
    // Forgets the source's one-shots that ended, and fades out the oldest while one more would pass the
    // limit.
    void MakeRoomForVoice(Source& source);
    static void LimitOutput(void* limiter, unsigned char* stream, int bytes);
    // The clip at `pitch`, resampled once and kept (pitch rounded to hundredths).
    Mix_Chunk* ChunkAt(ClipHandle clip, float pitch);
    static int ToMixVolume(float volume);

    std::vector<LoadedClip> clips_;
    std::vector<Source> sources_;
    std::map<std::pair<ClipHandle, int>, Mix_Chunk*> pitched_;
    std::vector<std::vector<unsigned char>> pitchedData_;
    int frequency_ = 44100;
    unsigned short format_ = 0;
    int deviceChannels_ = 2;
    Limiter limiter_;
    bool limiting_ = false;
};

}  // namespace sinkhole
