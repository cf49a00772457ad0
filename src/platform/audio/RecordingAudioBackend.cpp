// RecordingAudioBackend.cpp: bookkeeping only: clips are checked to exist, plays are appended to a history.
#include "platform/audio/RecordingAudioBackend.h"

namespace sinkhole {

// Keeps clips and sources in vectors whose indexes are the handles, and adds a history entry for
// each play that names a clip. Loading only checks that the path is a regular file; the contents
// are not read. No clock runs, so a source that was started counts as playing until Stop, looping
// or not.
ClipHandle RecordingAudioBackend::LoadClip(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no sound file " + path.string();
        return kNoClip;
    }
    clips_.push_back(path.stem().string());
    return static_cast<ClipHandle>(clips_.size() - 1);
}

std::string RecordingAudioBackend::ClipName(ClipHandle clip) const {
    if (clip < 0 || clip >= static_cast<ClipHandle>(clips_.size())) return {};
    return clips_[clip];
}

SourceHandle RecordingAudioBackend::CreateSource() {
    sources_.emplace_back();
    return static_cast<SourceHandle>(sources_.size() - 1);
}

void RecordingAudioBackend::Play(SourceHandle source) {
    Source& s = sources_.at(source);
    if (s.clip == kNoClip) return;
    s.playing = true;
    s.paused = false;
    history_.push_back({source, s.clip, s.pitch, s.volume, false});
}

void RecordingAudioBackend::Pause(SourceHandle source) {
    Source& s = sources_.at(source);
    // A source that is not playing cannot be paused, so paused implies playing.
    if (s.playing) s.paused = true;
}

void RecordingAudioBackend::Resume(SourceHandle source) { sources_.at(source).paused = false; }

bool RecordingAudioBackend::IsPlaying(SourceHandle source) const {
    const Source& s = sources_.at(source);
    return s.playing && !s.paused;
}

void RecordingAudioBackend::PlayOneShot(SourceHandle source, ClipHandle clip, float volumeScale) {
    if (clip == kNoClip) return;
    const Source& s = sources_.at(source);
    // Pitch and volume are copied as they are now: source volume 0.5 with scale 0.5 records 0.25.
    // Nothing is clamped.
    history_.push_back({source, clip, s.pitch, s.volume * volumeScale, true});
}

}  // namespace sinkhole
