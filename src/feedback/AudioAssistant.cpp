// AudioAssistant.cpp: one-shots through the mixing window, pitch rises, music cross-fades and the sound
// switches.
#include "feedback/AudioAssistant.h"

#include <algorithm>

#include "feedback/SettingSource.h"
#include "platform/log/Log.h"
#include "platform/runtime/StaticReset.h"
#include "platform/runtime/World.h"

namespace sinkhole {
namespace {

// Plays sound effects and music through one shared player. Shot drops a kind already heard in the
// current mixing window, then hands it to the live instance; OnFrame closes the window again.
// Music goes through PlayMusic, which picks a track by name and starts CrossFade as a routine,
// replacing a fade still running. The instance and the window are static, so they outlast a single
// player and are emptied by the static reset. Volumes come from the sound table, silenced by the
// setting switches.
struct PlayerStatics {
    Ref<AudioAssistant> instance;
    std::vector<TypeSound> mixBuffer;
};

PlayerStatics& Statics() {
    static PlayerStatics statics = [] {
        // The reset goes through Statics() because `s` is still a local here. It must not be
        // called during this initialisation, as that would re-enter the static being built.
        RegisterStaticReset([] {
            Statics().instance.Reset();
            Statics().mixBuffer.clear();
        });
        PlayerStatics s;
        s.mixBuffer.reserve(32);
        return s;
    }();
    return statics;
}

}  // namespace

AudioAssistant* AudioAssistant::Instance() {
    return Statics().instance.Get();
}

const std::vector<TypeSound>& AudioAssistant::MixBuffer() {
    return Statics().mixBuffer;
}

// The kind enters the window before a player is looked up, so it counts as heard even when there
// is no player.
void AudioAssistant::Shot(TypeSound kind) {
    if (kind == TypeSound::None) return;
    std::vector<TypeSound>& buffer = Statics().mixBuffer;
    if (std::find(buffer.begin(), buffer.end(), kind) != buffer.end()) return;
    buffer.push_back(kind);
    if (AudioAssistant* player = Instance()) player->PlayShot(kind);
}

void AudioAssistant::PlayShot(TypeSound kind) {
    if (backend_ == nullptr || !sfx_.Valid()) return;
    const ClipHandle clip = soundCfg_.GetAudio(kind, *backend_);
    if (clip == kNoClip) return;
    switch (kind) {
        // These three kinds have a source each, so raising the pitch of one leaves the others and
        // the shared sfx_ alone.
        case TypeSound::EAT:
            RaisePitch(eatSFX_);
            eatSFX_.PlayOneShot(clip, 1.0f);
            break;
        case TypeSound::SELL:
            RaisePitch(sellSFX_);
            sellSFX_.PlayOneShot(clip, 1.0f);
            break;
        case TypeSound::MONEY:
            RaisePitch(moneySFX_);
            moneySFX_.PlayOneShot(clip, 1.0f);
            break;
        default:
            sfx_.PlayOneShot(clip, 1.0f);
            break;
    }
}

// Climbs 0.1 with each play and drops back to 1.0 on reaching 3.0: 2.5 becomes 2.6, 2.95 becomes
// 1.0.
void AudioAssistant::RaisePitch(AudioSource& source) {
    float pitch = source.Pitch() + 0.1f;
    if (pitch >= 3.0f) pitch = 1.0f;
    source.SetPitch(pitch);
}

// Leaves the sources untouched; the table's volumes reach them when UpdateSoundSetting next runs,
// as it does in OnEnable.
void AudioAssistant::SetSoundTable(SoundTable table) {
    soundCfg_ = std::move(table);
    tableSet_ = true;
}

const ISettingSource* AudioAssistant::Settings() const {
    return GetWorld().GetService<ISettingSource>();
}

// The setting works as a switch, not a level: exactly 0 mutes, and another value, or no setting
// source, gives the table's volume.
float AudioAssistant::MusicVolume() const {
    const ISettingSource* settings = Settings();
    return settings && settings->Music() == 0.0f ? 0.0f : soundCfg_.volumeBgm;
}

void AudioAssistant::UpdateSoundSetting() {
    const ISettingSource* settings = Settings();
    const float effects = settings && settings->Sound() == 0.0f ? 0.0f : soundCfg_.volumeSfx;
    for (AudioSource* source : {&sfx_, &moneySFX_, &eatSFX_, &sellSFX_}) source->SetVolume(effects);
    // The music follows the music switch alone.
    music_.SetVolume(MusicVolume());
}

void AudioAssistant::PlayMainGameMusic() {
    // Goes by position in the table: entry 0 is the main track and entry 1 the Halloween one, so
    // reordering listBgm changes what plays.
    if (!soundCfg_.listBgm.empty()) PlayMusic(soundCfg_.listBgm[0].name, 0.3f, 0.0f);
}

void AudioAssistant::PlayHalloweenMusic() {
    if (soundCfg_.listBgm.size() > 1) PlayMusic(soundCfg_.listBgm[1].name, 0.3f, 0.0f);
}

void AudioAssistant::PlayRandomMusic() {
    if (soundCfg_.listBgm.empty()) return;
    const int pick = random_.Range(0, static_cast<int>(soundCfg_.listBgm.size()));
    PlayMusic(soundCfg_.listBgm[static_cast<std::size_t>(pick)].name, 0.3f, 0.0f);
}

// Several entries may share a name, and one of them is drawn at random. An unknown name, a clip
// that doesn't load or a disabled player leaves the current music running, though currentTrack_
// already holds the new name.
void AudioAssistant::PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut) {
    if (trackName.empty() || backend_ == nullptr) return;
    currentTrack_ = trackName;
    std::vector<const SoundTable::Bgm*> matches;
    for (const SoundTable::Bgm& bgm : soundCfg_.listBgm) {
        if (bgm.name == trackName) matches.push_back(&bgm);
    }
    if (matches.empty()) return;
    // The index is valid because Range is relied on to leave out its upper bound; a single match
    // gives 0.
    const SoundTable::Bgm& chosen =
        *matches[static_cast<std::size_t>(random_.Range(0, static_cast<int>(matches.size())))];
    const ClipHandle clip = soundCfg_.LoadTrack(chosen, *backend_);
    if (clip == kNoClip || !IsActiveAndEnabled()) return;
    StopRoutine(fade_);  // a newer track wins over a fade still running
    fade_ = StartRoutine(CrossFade(clip, delay, delayStartFadeOut));
}

// `c` is both the time left and the volume factor, so with a delay of 0.3 the old track starts at
// 0.3 of the music volume and falls to silence. The new one climbs the same way before the last
// line sets the full volume.
Routine AudioAssistant::CrossFade(ClipHandle clip, float delay, float delayStartFadeOut) {
    float c = delay;
    // With no clip loaded there is nothing to fade out, so the first track skips straight to its
    // start.
    if (music_.Clip() != kNoClip) {
        while (c > 0.0f) {
            music_.SetVolume(c * MusicVolume());
            c -= kTimeUnscaledDeltaTime;
            co_await WaitFrames{1};
        }
    }
    music_.Stop();
    music_.SetClip(clip);
    if (clip == kNoClip) co_return;
    co_await WaitSeconds{delayStartFadeOut};
    c = 0.0f;
    if (!music_.IsPlaying()) music_.Play();
    while (c < delay) {
        // MusicVolume is asked again each frame, so a music switch flipped during the fade takes
        // effect at once.
        music_.SetVolume(c * MusicVolume());
        c += kTimeUnscaledDeltaTime;
        co_await WaitFrames{1};
    }
    music_.SetVolume(MusicVolume());
}

void AudioAssistant::ListenTo(Signal<>& onUpdateSetting) {
    // The callback captures this player, which is why OnDestroy disposes the connection first.
    settingChanged_ = onUpdateSetting.Add([this] { UpdateSoundSetting(); });
}

void AudioAssistant::FadeOutMusic() {
    music_.SetVolume(0.1f);
}
void AudioAssistant::FadeInMusic() {
    music_.SetVolume(MusicVolume());
}
void AudioAssistant::Pause() {
    music_.Pause();
}
void AudioAssistant::PlayAgain() {
    music_.Resume();
}

void AudioAssistant::OnCreate() {
    // Looked up once, so the backend has to be registered in the world before this component is
    // created.
    backend_ = GetWorld().GetService<AudioBackend>();
    if (backend_ == nullptr) {
        log::Warn("audio", "no audio backend in this world: the sound player stays silent");
        return;
    }
    music_ = AudioSource(*backend_);
    music_.SetLoop(true);
    sfx_ = AudioSource(*backend_);
    moneySFX_ = AudioSource(*backend_);
    eatSFX_ = AudioSource(*backend_);
    sellSFX_ = AudioSource(*backend_);
}

void AudioAssistant::OnEnable() {
    AudioAssistant* current = Instance();
    // The first player keeps the slot; a second one destroys its own object and returns before
    // touching the shared state.
    if (current != nullptr && current != this) {
        GetWorld().Destroy(Object());
        return;
    }
    Statics().instance = RefOf(this);
    if (!tableSet_) log::Debug("audio", "the sound player has no sound table yet");
    UpdateSoundSetting();
}

void AudioAssistant::OnFrame(double /*dt*/) {
    // Counted per frame, not by real time: with these constants the window closes every third frame.
    mixCounter_ += kTimeUnscaledDeltaTime;
    if (mixCounter_ >= kMixBufferClearDelay) {
        Statics().mixBuffer.clear();
        // Restarts from zero instead of carrying the remainder over, so each window lasts the same
        // number of frames.
        mixCounter_ = 0.0f;
    }
}

void AudioAssistant::OnDestroy() {
    settingChanged_.Dispose();
    // A duplicate removed by OnEnable also ends up here, and must not clear the slot of the player
    // that stays.
    if (Instance() == this) Statics().instance.Reset();
}

}  // namespace sinkhole
