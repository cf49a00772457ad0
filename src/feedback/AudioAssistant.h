// AudioAssistant.h: the sound player: one-shots by kind with a mixing window and pitch rises, music with
// cross-fade, the switches.
#pragma once

#include <string>
#include <vector>

#include "feedback/SoundTable.h"
#include "feedback/SoundTypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/reactive/Signal.h"
#include "platform/runtime/Component.h"
#include "platform/time/Random.h"

namespace sinkhole {

class ISettingSource;

// One active player per world: a second one destroys its own object when it is switched on. It plays
// through the world's AudioBackend service (the driver's mixer or recording backend) and reads the
// switches from the world's ISettingSource service (all on without one).
class AudioAssistant final : public Component {
public:
    // The player that is active, or null.
    static AudioAssistant* Instance();

    // A one-shot of `kind`: None is silent, a kind already played in the current mixing window is
    // dropped, EAT / SELL / MONEY raise their own source's pitch by 0.1 (back to 1 at 3) and play there,
    // every other kind plays on the effects source. A kind without a clip plays the Button clip.
    static void Shot(TypeSound kind);

    // Sounds to use: the table of audio.json (SoundTable::FromConfig), set by whoever builds the player.
    // Without one the player stays silent.
    void SetSoundTable(SoundTable table);
    SoundTable& Sounds() { return soundCfg_; }

    void PlayMainGameMusic();
    void PlayHalloweenMusic();
    void PlayRandomMusic();
    // Fades the current music out over `delay` (per frame, 0.02 a frame), waits `delayStartFadeOut`
    // seconds, and fades the track in; an empty or unknown name changes nothing.
    void PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut);
    // Applies the sound and music switches; the settings-changed signal calls this.
    void UpdateSoundSetting();
    void OnUpdateSetting() { UpdateSoundSetting(); }
    // Listens to the game's settings-changed signal until the player is destroyed.
    void ListenTo(Signal<>& onUpdateSetting);
    void FadeOutMusic();
    void FadeInMusic();
    void Pause();
    void PlayAgain();
    // 0 when the music switch is off, else the full music volume.
    float MusicVolume() const;
    const std::string& CurrentTrack() const { return currentTrack_; }

    AudioSource& Music() { return music_; }
    AudioSource& Sfx() { return sfx_; }
    AudioSource& EatSfx() { return eatSFX_; }
    AudioSource& SellSfx() { return sellSFX_; }
    AudioSource& MoneySfx() { return moneySFX_; }

    // The mixing window: kinds played since it was last emptied, and its timing.
    static const std::vector<TypeSound>& MixBuffer();
    static constexpr float kMixBufferClearDelay = 0.05f;
    static constexpr float kTimeUnscaledDeltaTime = 0.02f;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(double dt) override;
    void OnDestroy() override;

private:
    void PlayShot(TypeSound kind);
    static void RaisePitch(AudioSource& source);
    Routine CrossFade(ClipHandle clip, float delay, float delayStartFadeOut);
    const ISettingSource* Settings() const;

    AudioBackend* backend_ = nullptr;
    AudioSource music_;
    AudioSource sfx_;
    AudioSource moneySFX_;
    AudioSource eatSFX_;
    AudioSource sellSFX_;
    SoundTable soundCfg_;
    bool tableSet_ = false;
    std::string currentTrack_;
    float mixCounter_ = 0.0f;
    RoutineHandle fade_;
    Subscription settingChanged_;
    Random random_{20240601};
};

}  // namespace sinkhole
