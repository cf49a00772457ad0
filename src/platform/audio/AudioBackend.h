// AudioBackend.h: what the game needs of sound playback: clips, and sources that play them with pitch and
// volume.
#pragma once

#include <filesystem>
#include <string>

namespace sinkhole {

using ClipHandle = int;
inline constexpr ClipHandle kNoClip = -1;
using SourceHandle = int;

// Two implementations: SDL2_mixer for the desktop, and a recording one for headless runs and tests.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Loads a sound file (OGG or WAV). Returns kNoClip and fills `error` when it cannot.
    virtual ClipHandle LoadClip(const std::filesystem::path& path, std::string& error) = 0;
    virtual std::string ClipName(ClipHandle clip) const = 0;

    virtual SourceHandle CreateSource() = 0;
    // The source's own clip: played (looping or not) by Play, paused, resumed and stopped.
    virtual void SetClip(SourceHandle source, ClipHandle clip) = 0;
    virtual ClipHandle Clip(SourceHandle source) const = 0;
    virtual void SetLoop(SourceHandle source, bool loop) = 0;
    virtual void Play(SourceHandle source) = 0;
    virtual void Stop(SourceHandle source) = 0;
    virtual void Pause(SourceHandle source) = 0;
    virtual void Resume(SourceHandle source) = 0;
    virtual bool IsPlaying(SourceHandle source) const = 0;
    // Volume 0..1 and pitch (1 is normal speed) apply to the source's clip and to later one-shots.
    virtual void SetVolume(SourceHandle source, float volume) = 0;
    virtual float Volume(SourceHandle source) const = 0;
    virtual void SetPitch(SourceHandle source, float pitch) = 0;
    virtual float Pitch(SourceHandle source) const = 0;
    // Plays `clip` once beside whatever the source plays, at the source's pitch and volume times
    // `volumeScale`.
    virtual void PlayOneShot(SourceHandle source, ClipHandle clip, float volumeScale) = 0;
    // At most `voices` of the source's one-shots sound at once (0: no limit); a new one past the limit
    // fades out the oldest.
    virtual void SetVoiceLimit(SourceHandle source, int voices) = 0;
    virtual int VoiceLimit(SourceHandle source) const = 0;
};

}  // namespace sinkhole
