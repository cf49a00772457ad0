// AudioTest.cpp: the sound player's mixing window, pitch rises, Button fall-back, switches and music; haptics
// by switch.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "feedback/QFVibrate.h"

namespace sinkhole {
namespace {

using testing::UiFixture;

// Plays sounds and haptics against recording back ends and checks what was played, at which pitch
// and volume. Shot() goes through the current AudioAssistant, which drops a repeat of the same
// kind inside a three frame window and raises the pitch of the eat, sell and money sources with
// each sound they play. Volumes come from the sound table and the settings switches, and music
// runs on a source of its own that fades between tracks. The tests step frames because both the
// window and the fades are counted in them.
TEST(SoundPlayer, TwoEatsInOneFramePlayOnceWithOnePitchRiseAndTheWindowReopens) {
    UiFixture f;
    AudioAssistant* player = AudioAssistant::Instance();
    ASSERT_NE(player, nullptr);
    // Emptied so that the indexes below start at this test's first shot.
    f.audio.ClearHistory();
    AudioAssistant::Shot(TypeSound::EAT);
    AudioAssistant::Shot(TypeSound::EAT);
    AudioAssistant::Shot(TypeSound::SELL);  // another kind plays in the same frame
    // Three shots give two entries: the second EAT is dropped, while SELL has a window of its own.
    ASSERT_EQ(f.audio.History().size(), 2u);
    EXPECT_EQ(f.ClipOf(f.audio.History()[0]), "eat");
    // The pitch rises from 1.0 before the sound plays, so the first one is already heard at 1.1.
    EXPECT_FLOAT_EQ(f.audio.History()[0].pitch, 1.1f);
    EXPECT_FLOAT_EQ(player->EatSfx().Pitch(), 1.1f);
    EXPECT_FLOAT_EQ(player->SellSfx().Pitch(), 1.1f);

    f.Frames(2);
    AudioAssistant::Shot(TypeSound::EAT);  // still inside the window
    EXPECT_EQ(f.audio.History().size(), 2u);
    f.Frames(1);  // the third frame empties it
    AudioAssistant::Shot(TypeSound::EAT);
    ASSERT_EQ(f.audio.History().size(), 3u);
    // Dropped shots do not raise the pitch: after four EAT calls, two of them dropped, it is 1.2
    // and not 1.4.
    EXPECT_FLOAT_EQ(f.audio.History()[2].pitch, 1.2f);
    AudioAssistant::Shot(TypeSound::None);
    EXPECT_EQ(f.audio.History().size(), 3u);
}

TEST(SoundPlayer, PitchClimbsInTenthsAndWrapsToOneAtThree) {
    UiFixture f;
    AudioAssistant* player = AudioAssistant::Instance();
    for (int rise = 1; rise <= 21; ++rise) {
        AudioAssistant::Shot(TypeSound::MONEY);
        // Lets the window run out; without this the next shot would be dropped and the pitch would
        // not climb.
        f.Frames(3);
        // Twenty rises of 0.1 from 1.0 make 3.0 on paper, but the float sum stays just below it.
        // The wrap to 1.0 therefore comes with rise 21.
        if (rise == 20) {
            EXPECT_LT(player->MoneySfx().Pitch(), 3.0f);
            EXPECT_GT(player->MoneySfx().Pitch(), 2.9f);
        }
    }
    EXPECT_FLOAT_EQ(player->MoneySfx().Pitch(), 1.0f);
}

TEST(SoundPlayer, AKindWithoutAClipPlaysTheButtonSound) {
    UiFixture f;
    AudioAssistant* player = AudioAssistant::Instance();
    std::erase_if(player->Sounds().listSfx,
                  [](const SoundTable::Sfx& s) { return s.typeSound == TypeSound::WIN; });
    // The table caches what it looks up, so the cache has to be dropped after the list is edited
    // directly.
    player->Sounds().ResetCache();
    f.audio.ClearHistory();
    AudioAssistant::Shot(TypeSound::WIN);
    // Played in the same frame to show that the fall-back for WIN leaves a kind with its own clip
    // alone.
    AudioAssistant::Shot(TypeSound::UPGRADE);
    ASSERT_EQ(f.audio.History().size(), 2u);
    EXPECT_EQ(f.ClipOf(f.audio.History()[0]), "button");
    EXPECT_EQ(f.ClipOf(f.audio.History()[1]), "upgrade");
}

TEST(SoundPlayer, EveryKindHasItsOwnProjectSoundAndBothMusicLoopsLoad) {
    UiFixture f;
    AudioAssistant* player = AudioAssistant::Instance();
    for (int kind = 0; kind < kTypeSoundCount; ++kind) {
        const auto type = static_cast<TypeSound>(kind);
        // Indexing by the enum value requires listSfx to keep the order of TypeSound. The clip
        // name is compared with the file name without folder and extension.
        const std::filesystem::path expected =
            player->Sounds().listSfx[static_cast<std::size_t>(kind)].audioClip;
        EXPECT_EQ(f.audio.ClipName(player->Sounds().GetAudio(type, f.audio)), expected.stem().string())
            << TypeSoundName(type);
    }
    for (const SoundTable::Bgm& bgm : player->Sounds().listBgm) {
        EXPECT_NE(player->Sounds().LoadTrack(bgm, f.audio), kNoClip) << bgm.name;
    }
}

TEST(SoundPlayer, EffectsFollowTheSoundSwitchAndMusicTheMusicSwitch) {
    // The first two fields are the switches to set, the last two the volumes expected from them.
    struct Case {
        float sound, music, effects, musicVolume;
    };
    UiFixture f;
    AudioAssistant* player = AudioAssistant::Instance();
    // Read from the table, so the test holds when the configured volumes change.
    const float bgm = player->Sounds().volumeBgm, sfx = player->Sounds().volumeSfx;
    for (const Case& c : {Case{0, 1, 0, bgm}, Case{1, 0, sfx, 0}, Case{0, 0, 0, 0}, Case{1, 1, sfx, bgm}}) {
        f.settings.sound = c.sound;
        f.settings.music = c.music;
        player->OnUpdateSetting();
        EXPECT_FLOAT_EQ(player->Sfx().Volume(), c.effects);
        EXPECT_FLOAT_EQ(player->EatSfx().Volume(), c.effects);
        EXPECT_FLOAT_EQ(player->Music().Volume(), c.musicVolume);
        EXPECT_FLOAT_EQ(player->MusicVolume(), c.musicVolume);
    }
    // Through the settings-changed signal, for as long as the player lives.
    Signal<> onUpdateSetting;
    player->ListenTo(onUpdateSetting);
    // The last case left both switches on, so a volume of 0 can only come from the dispatch below.
    f.settings.sound = 0;
    onUpdateSetting.Dispatch();
    EXPECT_FLOAT_EQ(player->Sfx().Volume(), 0.0f);
    f.world.Destroy(player->Object());
    // The listener is checked after a frame, once the destroyed player has been taken down; one
    // left behind would be called on a dead object.
    f.Frames(1);
    EXPECT_EQ(onUpdateSetting.ListenerCount(), 0u);
}

TEST(SoundPlayer, MusicCrossFadesInAndUnknownNamesChangeNothing) {
    UiFixture f;
    AudioAssistant* player = AudioAssistant::Instance();
    player->PlayMusic("", 0.3f, 0.0f);
    player->PlayMusic("no such track", 0.3f, 0.0f);
    EXPECT_EQ(player->Music().Clip(), kNoClip);
    EXPECT_TRUE(player->CurrentTrack().empty() || player->CurrentTrack() == "no such track");

    player->PlayMainGameMusic();
    f.Frames(2);
    ASSERT_TRUE(player->Music().IsPlaying());
    EXPECT_EQ(f.audio.ClipName(player->Music().Clip()), "music_main");
    // Two frames in, the fade is still on its way up to the full music volume.
    EXPECT_LT(player->Music().Volume(), player->MusicVolume());
    f.Frames(20);
    EXPECT_FLOAT_EQ(player->Music().Volume(), player->MusicVolume());

    // Switching track fades the old one out over 15 frames before the new one starts.
    player->PlayHalloweenMusic();
    // Inside the 15 frame fade-out the old clip is still on the source; 20 frames later the new
    // one has replaced it.
    f.Frames(5);
    EXPECT_EQ(f.audio.ClipName(player->Music().Clip()), "music_main");
    f.Frames(20);
    EXPECT_EQ(f.audio.ClipName(player->Music().Clip()), "music_halloween");
    EXPECT_TRUE(player->Music().IsPlaying());
}

TEST(SoundPlayer, ASecondPlayerRemovesItselfAndTheFirstStays) {
    UiFixture f;
    AudioAssistant* first = AudioAssistant::Instance();
    GameObject& other = f.world.CreateObject("OtherPlayer");
    other.AddComponent<AudioAssistant>();
    // The second player gives up its whole object while it is being added, before a frame runs.
    EXPECT_TRUE(other.Destroyed());
    EXPECT_EQ(AudioAssistant::Instance(), first);
}

TEST(Haptics, EachKindPlaysItsPulseOnlyWhileTheSwitchIsOn) {
    UiFixture f;
    QFVibrate::Haptic(f.world, QfHapticTypes::SoftImpact);
    QFVibrate::Haptic(f.world, QfHapticTypes::None);
    ASSERT_EQ(f.haptics.Pulses().size(), 1u);
    EXPECT_EQ(f.haptics.Pulses()[0].milliseconds, QFVibrate::PulseOf(QfHapticTypes::SoftImpact).milliseconds);
    // Haptic() reads the switch at each call, so unlike the volumes it needs no update call after
    // a change.
    f.settings.haptic = 0;
    for (int kind = 0; kind <= 9; ++kind) QFVibrate::Haptic(f.world, static_cast<QfHapticTypes>(kind));
    EXPECT_EQ(f.haptics.Pulses().size(), 1u);
    f.settings.haptic = 1;
    QFVibrate::Haptic(QfHapticTypes::HeavyImpact);  // through the current world
    EXPECT_EQ(f.haptics.Pulses().size(), 2u);
}

}  // namespace
}  // namespace sinkhole
