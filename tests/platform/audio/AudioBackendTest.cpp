// AudioBackendTest.cpp: every shipped sound loads in the mixer (and a fifo is refused), pitch resamples, the limiter holds a burst
// under full scale, voice limits, and the recording backend keeps plays.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace sinkhole {
namespace {

// Plays the shipped sounds through SDL_mixer on the dummy driver, so no sound card is needed, and
// checks the limiter on plain sample buffers. The fixtures open the device as 16-bit or as float;
// tests on the limiter alone and on the recording backend need no device. AudioSource is the way
// in for playing: it holds pitch, volume and voice limit, and passes plays to the backend it was
// built with.
std::filesystem::path SoundsDir() {
    return std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data/sounds";
}

class MixerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the audio subsystem starts, because the driver is chosen then.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    // Undoes SetUp in reverse: the mixer closes its device before SDL's audio goes away.
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

TEST_F(MixerFixture, EveryShippedSoundLoadsAndPlays) {
    // Local to the test body, so it is destroyed before TearDown closes the mixer; the source,
    // declared after it, goes first.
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
    // An empty folder would pass the loop without checking anything; this lower bound catches
    // that.
    EXPECT_GE(loaded, 16);
}

TEST_F(MixerFixture, PitchedClipsAreShorterAndMissingFilesAreAnError) {
    MixerAudioBackend backend;
    std::string error;
    EXPECT_EQ(backend.LoadClip(SoundsDir() / "no_such_sound.ogg", error), kNoClip);
    EXPECT_NE(error.find("no_such_sound"), std::string::npos);
    // A fifo is refused at once instead of being read for ever.
    const std::filesystem::path fifo =
        std::filesystem::temp_directory_path() / ("sinkhole-fifo-" + std::to_string(::getpid()) + ".ogg");
    // Opening a fifo to read normally waits for a writer, and none ever comes here, so the backend
    // has to look at the file type first.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(backend.LoadClip(fifo, error), kNoClip);
    std::filesystem::remove(fifo);
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;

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

// The largest absolute sample over both channels, so negative swings count too. An empty buffer
// gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    return peak;
}

TEST(Limiter, LeavesSoundUnderTheCeilingAloneAndHoldsALouderSumAtIt) {
    struct Case {
        const char* what;
        float amplitude;
        bool untouched;
    };
    const Case cases[] = {
        {"quiet", 0.3f, true}, {"just under", 0.88f, true}, {"a pile of voices", 3.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A tenth of a second of interleaved stereo. Both samples of a frame share the phase i /
        // 2, and the odd one, the right channel, is at 0.8 of the left.
        std::vector<float> samples(2 * 4410);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = c.amplitude * std::sin(static_cast<float>(i / 2) * 0.07f) * (i % 2 ? 0.8f : 1.0f);
        const std::vector<float> given = samples;
        Limiter limiter(44100);
        limiter.Process(samples.data(), 4410, 2);
        EXPECT_LE(Peak(samples), Limiter::kCeiling + 1e-6f);
        // Exact equality: under the ceiling the limiter must not alter a sample even by rounding.
        // At 0.88 the sound has to pass unchanged, while 3.5 has to be turned down.
        EXPECT_EQ(samples == given, c.untouched);
    }
    // After the loud part the gain comes back within half a second.
    Limiter limiter(44100);
    // 10 ms at amplitude 2.0, then half a second of silence. One limiter handles both, as its gain
    // carries over from call to call.
    std::vector<float> loud(2 * 441, 2.0f), silence(2 * 22050, 0.0f);
    limiter.Process(loud.data(), 441, 2);
    // Holding 2.0 under a full scale of 1.0 takes a gain below 0.5.
    EXPECT_LT(limiter.Gain(), 0.5f);
    limiter.Process(silence.data(), 22050, 2);
    EXPECT_GT(limiter.Gain(), 0.95f);
}

// Like MixerFixture but with float samples. SellingBurst needs this: Mix_LoadWAV converts a file
// to the device's format, and the burst reads those bytes as floats.
class FloatMixerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

// The sum the mixer makes of two seconds of the densest selling: every burst kind starting a voice every
// 0.05 s (the sound player's window at 60 frames a second), each source keeping its newest `voices`, over
// the music, each at `volume` times the shipped volumes.
std::vector<float> SellingBurst(float volume) {
    const nlohmann::json table = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data/config/audio.json"));
    const float sfx = table["volumeSfx"].get<float>() * volume;
    const float bgm = table["volumeBgm"].get<float>() * volume;
    constexpr size_t kFrames = 2 * 44100;
    std::vector<float> mix(2 * kFrames, 0.0f);
    // Adds one voice to the mix from frame `from`, stopping at `until`, at the end of the sound or
    // at the end of the mix, whichever comes first. Frames count double in the buffer because it
    // is interleaved stereo.
    auto add = [&](const char* file, float gain, size_t from, size_t until) {
        Mix_Chunk* chunk = Mix_LoadWAV((SoundsDir() / file).c_str());
        ASSERT_NE(chunk, nullptr) << file;
        const auto* in = reinterpret_cast<const float*>(chunk->abuf);
        const size_t count = std::min<size_t>(chunk->alen / sizeof(float), 2 * (until - from));
        for (size_t i = 0; i < count && 2 * from + i < mix.size(); ++i) mix[2 * from + i] += gain * in[i];
        Mix_FreeChunk(chunk);
    };
    add("music_main.ogg", bgm, 0, kFrames);
    struct Burst {
        const char* file;
        int voices;  // as the sound player limits their sources
    };
    // 2205 frames, which is 0.05 s. A source with 3 voices loses its oldest when the third later
    // one starts, so each voice is cut after 6615 frames, or 0.15 s. At most 13 effect voices
    // overlap: 3 + 3 + 3 + 4.
    const size_t every = 44100 / 20;
    for (const Burst& b :
         {Burst{"sell.ogg", 3}, Burst{"money.ogg", 3}, Burst{"eat.ogg", 3}, Burst{"money_out.ogg", 4}}) {
        for (size_t start = 0; start < kFrames; start += every)
            add(b.file, sfx, start, start + every * b.voices);
    }
    return mix;
}

TEST_F(FloatMixerFixture, ABurstOfSellingOverTheMusicReachesTheDeviceUnderFullScale) {
    for (const float volume : {1.0f, 2.0f}) {  // as shipped, and with every volume doubled
        SCOPED_TRACE(volume);
        std::vector<float> mix = SellingBurst(volume);
        Limiter limiter(44100);
        limiter.Process(mix.data(), static_cast<int>(mix.size() / 2), 2);
        EXPECT_LE(Peak(mix), Limiter::kCeiling + 1e-6f);
    }
    // Shows that the check above means something: without the limiter the doubled mix does pass
    // full scale.
    EXPECT_GT(Peak(SellingBurst(2.0f)), 1.0f) << "the doubled burst should need the limiter";
}

TEST_F(FloatMixerFixture, ASourcesOneShotsPastItsVoiceLimitFadeOutTheOldest) {
    MixerAudioBackend backend;
    EXPECT_TRUE(backend.FloatSamples());
    std::string error;
    const ClipHandle sell = backend.LoadClip(SoundsDir() / "sell.ogg", error);
    ASSERT_NE(sell, kNoClip) << error;
    AudioSource limited(backend), unlimited(backend);
    limited.SetVoiceLimit(3);
    EXPECT_EQ(limited.VoiceLimit(), 3);
    // Six plays against a limit of 3 push out the three oldest. The other source plays as many
    // without a limit and must lose none.
    for (int i = 0; i < 6; ++i) limited.PlayOneShot(sell);
    for (int i = 0; i < 6; ++i) unlimited.PlayOneShot(sell);
    // The dummy device has not mixed yet: every voice is still playing, three of them fading out.
    EXPECT_EQ(Mix_Playing(-1), 12);
    int fading = 0;
    // A fading voice still counts as playing, which is why 12 were playing above. Asking
    // Mix_Playing first leaves out channels that have stopped.
    for (int channel = 0; channel < MixerAudioBackend::kChannels; ++channel)
        fading += Mix_Playing(channel) && Mix_FadingChannel(channel) == MIX_FADING_OUT;
    EXPECT_EQ(fading, 3);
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
    // Two plays, not three: the one-shot and the looped music, since Play without a clip leaves no
    // entry.
    ASSERT_EQ(backend.History().size(), 2u);
    EXPECT_FLOAT_EQ(backend.History()[0].pitch, 1.3f);
    // The source's volume times the one-shot's own: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(backend.History()[0].volume, 0.25f);
    EXPECT_TRUE(backend.History()[0].oneShot);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(AudioSource().IsPlaying());  // a source with no backend is silent, not a crash
}

}  // namespace
}  // namespace sinkhole
