// MixerAudioBackend.cpp: SDL2_mixer channels as sources, and linear resampling for pitch.
#include "platform/audio/MixerAudioBackend.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/log/Log.h"

namespace sinkhole {

MixerAudioBackend::MixerAudioBackend() {
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMaxSources);
    if (!Mix_QuerySpec(&frequency_, &format_, &deviceChannels_)) {
        log::Warn("audio", "the mixer is not open; sounds will not play");
    }
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : pitched_) {
        chunk->abuf = nullptr;  // the samples live in pitchedData_
        Mix_FreeChunk(chunk);
    }
    for (LoadedClip& clip : clips_) Mix_FreeChunk(clip.chunk);
}

bool MixerAudioBackend::FloatSamples() const {
    return format_ == AUDIO_F32SYS;
}

ClipHandle MixerAudioBackend::LoadClip(const std::filesystem::path& path, std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        error = "cannot load the sound " + path.string() + ": " + Mix_GetError();
        return kNoClip;
    }
    clips_.push_back({path.stem().string(), chunk});
    return static_cast<ClipHandle>(clips_.size() - 1);
}

std::string MixerAudioBackend::ClipName(ClipHandle clip) const {
    if (clip < 0 || clip >= static_cast<ClipHandle>(clips_.size())) return {};
    return clips_[clip].name;
}

SourceHandle MixerAudioBackend::CreateSource() {
    Source source;
    if (static_cast<int>(sources_.size()) < kMaxSources) {
        source.channel = static_cast<int>(sources_.size());
    } else {
        log::Warn("audio", "more than ", kMaxSources, " sources; this one shares the one-shot channels");
    }
    sources_.push_back(source);
    return static_cast<SourceHandle>(sources_.size() - 1);
}

int MixerAudioBackend::ToMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void MixerAudioBackend::SetClip(SourceHandle source, ClipHandle clip) {
    Source& s = sources_.at(source);
    if (s.clip != clip && s.channel >= 0) Mix_HaltChannel(s.channel);
    s.clip = clip;
}

void MixerAudioBackend::Play(SourceHandle source) {
    Source& s = sources_.at(source);
    if (s.clip == kNoClip) return;
    Mix_Chunk* chunk = ChunkAt(s.clip, s.pitch);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(s.channel, chunk, s.loop ? -1 : 0);
    if (channel >= 0) Mix_Volume(channel, ToMixVolume(s.volume));
}

void MixerAudioBackend::Stop(SourceHandle source) {
    const Source& s = sources_.at(source);
    if (s.channel >= 0) Mix_HaltChannel(s.channel);
}

void MixerAudioBackend::Pause(SourceHandle source) {
    const Source& s = sources_.at(source);
    if (s.channel >= 0) Mix_Pause(s.channel);
}

void MixerAudioBackend::Resume(SourceHandle source) {
    const Source& s = sources_.at(source);
    if (s.channel >= 0) Mix_Resume(s.channel);
}

bool MixerAudioBackend::IsPlaying(SourceHandle source) const {
    const Source& s = sources_.at(source);
    return s.channel >= 0 && Mix_Playing(s.channel) && !Mix_Paused(s.channel);
}

void MixerAudioBackend::SetVolume(SourceHandle source, float volume) {
    Source& s = sources_.at(source);
    s.volume = volume;
    if (s.channel >= 0) Mix_Volume(s.channel, ToMixVolume(volume));
}

void MixerAudioBackend::PlayOneShot(SourceHandle source, ClipHandle clip, float volumeScale) {
    const Source& s = sources_.at(source);
    Mix_Chunk* chunk = ChunkAt(clip, s.pitch);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, ToMixVolume(s.volume * volumeScale));
}

Mix_Chunk* MixerAudioBackend::ChunkAt(ClipHandle clip, float pitch) {
    if (clip < 0 || clip >= static_cast<ClipHandle>(clips_.size())) return nullptr;
    Mix_Chunk* original = clips_[clip].chunk;
    const int key = static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * 100.0f));
    if (key == 100 || format_ != AUDIO_S16SYS) return original;
    if (auto found = pitched_.find({clip, key}); found != pitched_.end()) return found->second;

    // Higher pitch: read the source faster, so the clip gets shorter. Linear interpolation per channel.
    const double step = key / 100.0;
    const int channels = std::max(1, deviceChannels_);
    const auto* in = reinterpret_cast<const Sint16*>(original->abuf);
    const size_t inFrames = original->alen / (sizeof(Sint16) * channels);
    const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(inFrames / step));
    std::vector<unsigned char> data(outFrames * channels * sizeof(Sint16));
    auto* out = reinterpret_cast<Sint16*>(data.data());
    for (size_t f = 0; f < outFrames; ++f) {
        const double at = f * step;
        const size_t i0 = std::min(inFrames - 1, static_cast<size_t>(at));
        const size_t i1 = std::min(inFrames - 1, i0 + 1);
        const double t = at - static_cast<double>(i0);
        for (int c = 0; c < channels; ++c) {
            const double v = in[i0 * channels + c] * (1 - t) + in[i1 * channels + c] * t;
            out[f * channels + c] = static_cast<Sint16>(std::lround(v));
        }
    }
    pitchedData_.push_back(std::move(data));
    Mix_Chunk* chunk =
        Mix_QuickLoad_RAW(pitchedData_.back().data(), static_cast<Uint32>(pitchedData_.back().size()));
    if (!chunk) return original;
    pitched_[{clip, key}] = chunk;
    return chunk;
}

}  // namespace sinkhole
