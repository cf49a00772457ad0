// RecordingAudioBackend.h: the silent backend of headless runs and tests; it remembers what it was asked to
// play.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace sinkhole {

// Takes the place of a real mixer and lets the caller read back what was played. Setters write
// into a source's record; Play and PlayOneShot copy from it into the history, in call order.
// Source handles are looked up with at(), which throws for an unknown one.
class RecordingAudioBackend final : public AudioBackend {
public:
    // Filled by position in the .cpp file, so the order of the fields matters.
    struct Played {
        SourceHandle source;
        ClipHandle clip;
        float pitch;
        float volume;  // source volume times the one-shot's scale
        // False for the source's own clip started by Play, true for PlayOneShot.
        bool oneShot;
    };

    ClipHandle LoadClip(const std::filesystem::path& path, std::string& error) override;
    std::string ClipName(ClipHandle clip) const override;
    SourceHandle CreateSource() override;
    void SetClip(SourceHandle source, ClipHandle clip) override { sources_.at(source).clip = clip; }
    ClipHandle Clip(SourceHandle source) const override { return sources_.at(source).clip; }
    void SetLoop(SourceHandle source, bool loop) override { sources_.at(source).loop = loop; }
    void Play(SourceHandle source) override;
    void Stop(SourceHandle source) override {
        sources_.at(source).playing = sources_.at(source).paused = false;
    }
    void Pause(SourceHandle source) override;
    void Resume(SourceHandle source) override;
    bool IsPlaying(SourceHandle source) const override;
    void SetVolume(SourceHandle source, float volume) override { sources_.at(source).volume = volume; }
    float Volume(SourceHandle source) const override { return sources_.at(source).volume; }
    void SetPitch(SourceHandle source, float pitch) override { sources_.at(source).pitch = pitch; }
    float Pitch(SourceHandle source) const override { return sources_.at(source).pitch; }
    void PlayOneShot(SourceHandle source, ClipHandle clip, float volumeScale) override;
    // Only stored: the value is not clamped, and one-shots past the limit are still recorded.
    void SetVoiceLimit(SourceHandle source, int voices) override { sources_.at(source).voiceLimit = voices; }
    int VoiceLimit(SourceHandle source) const override { return sources_.at(source).voiceLimit; }

    // Refers to the live list, so a later play may move its entries; copy what must last.
    const std::vector<Played>& History() const { return history_; }
    // Clips, sources and their playing state stay, so handles remain good.
    void ClearHistory() { history_.clear(); }

private:
    // The starting values match those of the mixer backend's sources, so a new source reads the
    // same on both.
    struct Source {
        ClipHandle clip = kNoClip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool playing = false;
        bool paused = false;
        int voiceLimit = 0;
    };
    std::vector<std::string> clips_;
    std::vector<Source> sources_;
    std::vector<Played> history_;
};

}  // namespace sinkhole
