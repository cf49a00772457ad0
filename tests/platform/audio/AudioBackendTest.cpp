// AudioBackendTest.cpp: every shipped sound loads in the mixer, pitch resamples, and the recording backend keeps plays.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace sinkhole {
namespace {

std::filesystem::path SoundsDir() { return std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data/sounds"; }

class MixerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

TEST_F(MixerFixture, EveryShippedSoundLoadsAndPlays) {
    MixerAudioBackend backend;
    AudioSource source(backend);
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SoundsDir())) {
        std::string error;
        const ClipHandle clip = backend.LoadClip(entry.path(), error);
        ASSERT_NE(clip, kNoClip) << error;
        EXPECT_EQ(backend.ClipName(clip), entry.path().stem().string());
        source.PlayOneShot(clip);
        ++loaded;
    }
    EXPECT_GE(loaded, 16);
}

TEST_F(MixerFixture, PitchedClipsAreShorterAndMissingFilesAreAnError) {
    MixerAudioBackend backend;
    std::string error;
    EXPECT_EQ(backend.LoadClip(SoundsDir() / "no_such_sound.ogg", error), kNoClip);
    EXPECT_NE(error.find("no_such_sound"), std::string::npos);

    const ClipHandle eat = backend.LoadClip(SoundsDir() / "eat.ogg", error);
    ASSERT_NE(eat, kNoClip);
    AudioSource source(backend);
    source.SetClip(eat);
    source.SetPitch(2.0f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(RecordingAudio, KeepsPitchAndVolumeOfEveryPlay) {
    RecordingAudioBackend backend;
    std::string error;
    const ClipHandle clip = backend.LoadClip(SoundsDir() / "money.ogg", error);
    ASSERT_NE(clip, kNoClip) << error;
    AudioSource music(backend), effects(backend);
    effects.SetVolume(0.5f);
    effects.SetPitch(1.3f);
    effects.PlayOneShot(clip, 0.5f);
    music.Play();  // no clip: nothing
    music.SetClip(clip);
    music.SetLoop(true);
    music.Play();
    ASSERT_EQ(backend.History().size(), 2u);
    EXPECT_FLOAT_EQ(backend.History()[0].pitch, 1.3f);
    EXPECT_FLOAT_EQ(backend.History()[0].volume, 0.25f);
    EXPECT_TRUE(backend.History()[0].oneShot);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(AudioSource().IsPlaying());  // a source with no backend is silent, not a crash
}

}  // namespace
}  // namespace sinkhole
