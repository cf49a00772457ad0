// MixerAudioBackend.cpp: SDL2_mixer channels as sources, voice limits, the output limiter, and linear
// resampling for pitch.
#include "platform/audio/MixerAudioBackend.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

#include "platform/core/DataFile.h"
#include "platform/log/Log.h"

namespace sinkhole {
namespace {

// The largest sound file read: the music tracks, a minute or more compressed, take a few hundred kB.
constexpr std::uintmax_t kMaxSoundFileBytes = 16u * 1024u * 1024u;

// The chunk's samples read `step` times as fast, by linear interpolation per channel.
template <typename Sample>
std::vector<unsigned char> Resample(const Mix_Chunk& chunk, double step, int deviceChannels) {
    const int channels = std::max(1, deviceChannels);
    const auto* in = reinterpret_cast<const Sample*>(chunk.abuf);
    // One frame is one sample for each channel; a partial frame at the end is dropped.
    const size_t inFrames = chunk.alen / (sizeof(Sample) * channels);
    // A step of 2 turns 1000 frames into 500, and 0.5 turns them into 2000.
    const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(inFrames / step));
    std::vector<unsigned char> data(outFrames * channels * sizeof(Sample));
    // The buffer is zero-filled, so an empty clip becomes one silent frame. Going on would wrap
    // inFrames - 1 round to a huge index.
    if (inFrames == 0) return data;
    auto* out = reinterpret_cast<Sample*>(data.data());
    for (size_t f = 0; f < outFrames; ++f) {
        const double at = f * step;
        const size_t i0 = std::min(inFrames - 1, static_cast<size_t>(at));
        // At the last input frame both neighbours are that frame, so nothing is read past the end.
        const size_t i1 = std::min(inFrames - 1, i0 + 1);
        // With step 1.5, output frame 1 lies at 1.5, so it mixes input frames 1 and 2 half and
        // half.
        const double t = at - static_cast<double>(i0);
        for (int c = 0; c < channels; ++c) {
            const double v = in[i0 * channels + c] * (1 - t) + in[i1 * channels + c] * t;
            // Integer samples are rounded to the nearest value, since a bare cast would cut
            // towards zero.
            if constexpr (std::is_integral_v<Sample>) {
                out[f * channels + c] = static_cast<Sample>(std::lround(v));
            } else {
                out[f * channels + c] = static_cast<Sample>(v);
            }
        }
    }
    return data;
}

}  // namespace

MixerAudioBackend::MixerAudioBackend() {
    Mix_AllocateChannels(kChannels);
    // Reserves channels 0 to 11 for the sources' own clips; 12 to 39 are left as the pool that
    // Mix_PlayChannel(-1) draws from.
    Mix_ReserveChannels(kMaxSources);
    if (!Mix_QuerySpec(&frequency_, &format_, &deviceChannels_)) {
        log::Warn("audio", "the mixer is not open; sounds will not play");
        return;
    }
    // The release share depends on the sample rate, so the limiter is rebuilt with the real one
    // before the audio thread can reach it.
    limiter_ = Limiter(frequency_);
    // LimitOutput reads the stream as floats, so it may only be hooked in when the mixer's samples
    // are floats.
    if (FloatSamples()) {
        Mix_SetPostMix(&MixerAudioBackend::LimitOutput, this);
        limiting_ = true;
    } else {
        log::Info("audio", "the mixer does not mix in float; the output limiter is off");
    }
}

// The order matters: first the hook that points at this object goes, then all channels halt, and
// only then are the chunks freed that they could be playing.
MixerAudioBackend::~MixerAudioBackend() {
    if (limiting_) Mix_SetPostMix(nullptr, nullptr);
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
    std::string readError;
    const std::optional<std::string> bytes = ReadDataFile(path, {}, readError, kMaxSoundFileBytes);
    if (!bytes) {
        error = "the sound " + path.string() + " " + readError;
        return kNoClip;
    }
    // The mixer decodes into memory of its own, so the file's bytes may go when this method
    // returns. The size cap above keeps the length within an int.
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), /*freesrc=*/1);
    if (!chunk) {
        error = "cannot load the sound " + path.string() + ": " + Mix_GetError();
        return kNoClip;
    }
    // The handle is the index in clips_. Clips are only ever appended, so a handle stays good for
    // the backend's lifetime.
    clips_.push_back({path.stem().string(), chunk});
    return static_cast<ClipHandle>(clips_.size() - 1);
}

std::string MixerAudioBackend::ClipName(ClipHandle clip) const {
    // A bad clip handle, kNoClip included, gives an empty name, while a bad source handle throws
    // from at().
    if (clip < 0 || clip >= static_cast<ClipHandle>(clips_.size())) return {};
    return clips_[clip].name;
}

SourceHandle MixerAudioBackend::CreateSource() {
    Source source;
    // A source's index doubles as its reserved channel. Past the twelfth the channel stays -1:
    // Play then takes a pool channel, and Stop, Pause and Resume pass the source by.
    if (static_cast<int>(sources_.size()) < kMaxSources) {
        source.channel = static_cast<int>(sources_.size());
    } else {
        log::Warn("audio", "more than ", kMaxSources, " sources; this one shares the one-shot channels");
    }
    sources_.push_back(source);
    return static_cast<SourceHandle>(sources_.size() - 1);
}

int MixerAudioBackend::ToMixVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64. The clamp also covers a one-shot whose scale lifts
    // the product above 1.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void MixerAudioBackend::SetClip(SourceHandle source, ClipHandle clip) {
    Source& s = sources_.at(source);
    // Setting the same clip again leaves it sounding; a different one silences the old clip, but
    // does not start the new one.
    if (s.clip != clip && s.channel >= 0) Mix_HaltChannel(s.channel);
    s.clip = clip;
}

void MixerAudioBackend::Play(SourceHandle source) {
    Source& s = sources_.at(source);
    if (s.clip == kNoClip) return;
    // Pitch and loop are read here, so changing either during playback takes effect at the next
    // Play.
    Mix_Chunk* chunk = ChunkAt(s.clip, s.pitch);
    if (!chunk) return;
    // The last argument counts extra repeats: -1 repeats without end, 0 plays once.
    const int channel = Mix_PlayChannel(s.channel, chunk, s.loop ? -1 : 0);
    // Uses the returned channel, because s.channel may be -1 and Mix_Volume would take that as
    // every channel.
    if (channel >= 0) Mix_Volume(channel, ToMixVolume(s.volume));
}

void MixerAudioBackend::Stop(SourceHandle source) {
    const Source& s = sources_.at(source);
    // To the mixer, channel -1 means all channels, so without this test one source would stop
    // every sound. Pause and Resume need the same guard.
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
    // Mix_Playing also counts a paused channel, hence the second test.
    return s.channel >= 0 && Mix_Playing(s.channel) && !Mix_Paused(s.channel);
}

void MixerAudioBackend::SetVolume(SourceHandle source, float volume) {
    Source& s = sources_.at(source);
    s.volume = volume;
    // Reaches the source's own clip at once; one-shots already started keep the volume they began
    // with.
    if (s.channel >= 0) Mix_Volume(s.channel, ToMixVolume(volume));
}

void MixerAudioBackend::LimitOutput(void* backend, unsigned char* stream, int bytes) {
    // Runs on the audio thread, the only place that touches the limiter once it is installed.
    auto& self = *static_cast<MixerAudioBackend*>(backend);
    const int channels = std::max(1, self.deviceChannels_);
    // Bytes become frames: 8192 bytes of stereo float are 8192 / 4 / 2 = 1024 frames.
    self.limiter_.Process(reinterpret_cast<float*>(stream),
                          bytes / static_cast<int>(sizeof(float)) / channels, channels);
}

void MixerAudioBackend::SetVoiceLimit(SourceHandle source, int voices) {
    // The upper bound is the size of the voices array, so asking for 20 gives 8.
    sources_.at(source).voiceLimit = std::clamp(voices, 0, kMaxVoices);
}

void MixerAudioBackend::MakeRoomForVoice(Source& s) {
    int kept = 0;
    for (int i = 0; i < s.voiceCount; ++i) {
        const Voice v = s.voices[static_cast<size_t>(i)];
        // Pool channels are reused, so a voice is still this source's only while its channel plays
        // the same chunk. Survivors move forward in order, which keeps the oldest first.
        if (Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.chunk)
            s.voices[static_cast<size_t>(kept++)] = v;
    }
    s.voiceCount = kept;
    const int limit = s.voiceLimit > 0 ? s.voiceLimit : kMaxVoices;
    // Leaves one place free: with a limit of 3 and 3 voices sounding, one fades. After the limit
    // was lowered, several may go.
    while (s.voiceCount >= limit) {
        Mix_FadeOutChannel(s.voices[0].channel, 30);  // a short fade: cutting it dead would click
        std::move(s.voices.begin() + 1, s.voices.begin() + s.voiceCount, s.voices.begin());
        --s.voiceCount;
    }
}

void MixerAudioBackend::PlayOneShot(SourceHandle source, ClipHandle clip, float volumeScale) {
    Source& s = sources_.at(source);
    // Looked up before any room is made, so a bad clip handle does not cost an older voice its
    // place.
    Mix_Chunk* chunk = ChunkAt(clip, s.pitch);
    if (!chunk) return;
    if (s.voiceLimit > 0) MakeRoomForVoice(s);
    // Takes a free unreserved channel; when the whole pool is busy the result is -1 and the
    // one-shot is dropped.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return;
    // A channel keeps the volume of its previous sound, so it has to be set for each one-shot.
    Mix_Volume(channel, ToMixVolume(s.volume * volumeScale));
    if (s.voiceLimit > 0 && s.voiceCount < kMaxVoices)
        s.voices[static_cast<size_t>(s.voiceCount++)] = {channel, chunk};
}

Mix_Chunk* MixerAudioBackend::ChunkAt(ClipHandle clip, float pitch) {
    if (clip < 0 || clip >= static_cast<ClipHandle>(clips_.size())) return nullptr;
    Mix_Chunk* original = clips_[clip].chunk;
    // Pitch 1.234 becomes key 123, so close pitches share one cached chunk. The clamp holds keys
    // to 25..400, which also keeps the step above zero.
    const int key = static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * 100.0f));
    // Resample is used for native 16-bit and float samples only; in other formats the clip plays
    // at normal pitch.
    if (key == 100 || (format_ != AUDIO_S16SYS && format_ != AUDIO_F32SYS)) return original;
    if (auto found = pitched_.find({clip, key}); found != pitched_.end()) return found->second;

    // Higher pitch: read the source faster, so the clip gets shorter.
    std::vector<unsigned char> data = FloatSamples()
                                          ? Resample<float>(*original, key / 100.0, deviceChannels_)
                                          : Resample<Sint16>(*original, key / 100.0, deviceChannels_);
    // The chunk made next points into this buffer without copying it. When pitchedData_ grows, its
    // inner vectors are moved and keep their buffers, so earlier chunks stay valid.
    pitchedData_.push_back(std::move(data));
    Mix_Chunk* chunk =
        Mix_QuickLoad_RAW(pitchedData_.back().data(), static_cast<Uint32>(pitchedData_.back().size()));
    if (!chunk) return original;
    pitched_[{clip, key}] = chunk;
    return chunk;
}

}  // namespace sinkhole
