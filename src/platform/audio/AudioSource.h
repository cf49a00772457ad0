// AudioSource.h: one sound source (music, effects, ...) as the game sees it, over an AudioBackend.
#pragma once

#include "platform/audio/AudioBackend.h"

namespace sinkhole {

// Forwards game calls to one source of an AudioBackend, pairing the backend pointer with the
// source's handle. A default-made object has no backend, so its commands do nothing and its
// queries give fixed answers. Copies steer the same source. The backend is not owned and must
// outlive every copy, and destroying a copy leaves the source in place.
class AudioSource {
public:
    AudioSource() = default;
    // Each construction from a backend creates a new source, so make one per role and copy it, not
    // one per sound.
    explicit AudioSource(AudioBackend& backend) : backend_(&backend), handle_(backend.CreateSource()) {}

    bool Valid() const { return backend_ != nullptr; }
    void SetClip(ClipHandle clip) {
        if (backend_) backend_->SetClip(handle_, clip);
    }
    ClipHandle Clip() const { return backend_ ? backend_->Clip(handle_) : kNoClip; }
    void SetLoop(bool loop) {
        if (backend_) backend_->SetLoop(handle_, loop);
    }
    void Play() {
        if (backend_) backend_->Play(handle_);
    }
    void Stop() {
        if (backend_) backend_->Stop(handle_);
    }
    void Pause() {
        if (backend_) backend_->Pause(handle_);
    }
    void Resume() {
        if (backend_) backend_->Resume(handle_);
    }
    bool IsPlaying() const { return backend_ && backend_->IsPlaying(handle_); }
    void SetVolume(float volume) {
        if (backend_) backend_->SetVolume(handle_, volume);
    }
    float Volume() const { return backend_ ? backend_->Volume(handle_) : 0.0f; }
    void SetPitch(float pitch) {
        if (backend_) backend_->SetPitch(handle_, pitch);
    }
    // Without a backend this is 1, normal speed, so a caller that scales by it gets no zero.
    float Pitch() const { return backend_ ? backend_->Pitch(handle_) : 1.0f; }
    void PlayOneShot(ClipHandle clip, float volumeScale = 1.0f) {
        if (backend_) backend_->PlayOneShot(handle_, clip, volumeScale);
    }
    void SetVoiceLimit(int voices) {
        if (backend_) backend_->SetVoiceLimit(handle_, voices);
    }
    int VoiceLimit() const { return backend_ ? backend_->VoiceLimit(handle_) : 0; }

private:
    AudioBackend* backend_ = nullptr;
    SourceHandle handle_ = -1;
};

}  // namespace sinkhole
