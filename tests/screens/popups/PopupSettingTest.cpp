// PopupSettingTest.cpp: the settings switches reach the saved settings, the sound player and the haptics at
// once; closing the settings and its interstitial.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "feedback/QFVibrate.h"
#include "platform/ui/RectTransform.h"
#include "screens/popups/PopupSetting.h"
#include "uikit/QFButton.h"

namespace sinkhole::testing {
namespace {

// Taps the switches and close controls of the settings popup through PopupFixture and compares
// what follows in several places: the saved settings, the runtime values, the source volumes, the
// recorded haptic pulses and the ad requests. A Faces value holds which of a switch's two faces is
// active, so one comparison covers both. Each test, and each case of the interstitial test, builds
// its own fixture and starts from fresh state. Most checks come straight after a tap with no frame
// in between, which proves the effect is immediate.
struct Faces {
    bool on;
    bool off;
    bool operator==(const Faces&) const = default;
};
Faces FacesOf(const GameObject* on, const GameObject* off) {
    return {on->ActiveSelf(), off->ActiveSelf()};
}
// The two valid states. A switch with both faces active, or neither, equals none of them and fails
// the comparison.
constexpr Faces kOn{true, false};
constexpr Faces kOff{false, true};

TEST(PopupSetting, SoundAndMusicSwitchesSilenceOnlyTheirOwnSourcesAtOnce) {
    PopupFixture f;
    GameManager& game = f.Gm();
    AudioAssistant& sound = f.Sound();
    // The expected full volumes come from the sound configuration, so retuning them does not break
    // the steps below.
    const float fullSfx = sound.Sounds().volumeSfx;
    const float fullMusic = sound.Sounds().volumeBgm;
    ASSERT_FLOAT_EQ(sound.Music().Volume(), fullMusic);

    PopupSetting* popup = PopupSetting::Show();
    ASSERT_NE(popup, nullptr);
    f.Run(0.5);
    EXPECT_EQ(FacesOf(popup->soundOn, popup->soundOff), kOn);
    EXPECT_EQ(FacesOf(popup->musicOn, popup->musicOff), kOn);

    struct Step {
        QFButton* button;
        float sound, music;  // saved switches after the tap
        float sfxVolume, musicVolume;
    };
    // The rows build on each other and must stay in order: each holds the state after its own tap,
    // starting from both on. Together they pass through all four combinations, (0,1), (0,0), (1,0)
    // and (1,1), so a switch that touched the other's sources would show up.
    const Step steps[] = {
        {popup->btnSound, 0, 1, 0, fullMusic},
        {popup->btnMusic, 0, 0, 0, 0},
        {popup->btnSound, 1, 0, fullSfx, 0},
        {popup->btnMusic, 1, 1, fullSfx, fullMusic},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const Step& s = steps[i];
        // Clears earlier sounds, so that ShotsOf below counts this tap alone.
        f.audio.ClearHistory();
        ASSERT_TRUE(f.Tap(*s.button));
        // No frame has passed: the switch took effect within the tap.
        EXPECT_EQ(game.data->setting.Sound, s.sound);
        EXPECT_EQ(game.data->setting.Music, s.music);
        EXPECT_EQ(game.RuntimeData->Sound.Value(), s.sound);
        EXPECT_EQ(game.RuntimeData->Music.Value(), s.music);
        // The four effect sources all follow the one sound switch; music has its own source and
        // its own switch.
        for (AudioSource* effects : {&sound.Sfx(), &sound.EatSfx(), &sound.SellSfx(), &sound.MoneySfx()})
            EXPECT_FLOAT_EQ(effects->Volume(), s.sfxVolume);
        EXPECT_FLOAT_EQ(sound.Music().Volume(), s.musicVolume);
        EXPECT_EQ(FacesOf(popup->soundOn, popup->soundOff), s.sound == 1 ? kOn : kOff);
        EXPECT_EQ(FacesOf(popup->musicOn, popup->musicOff), s.music == 1 ? kOn : kOff);
        // The button sound, when effects are on.
        EXPECT_EQ(f.ShotsOf("button"), s.sound == 1 ? 1 : 0);
        f.Run(0.1);
    }
}

TEST(PopupSetting, VibrationOnPlaysOneSampleAndOffPlaysNone) {
    PopupFixture f;
    GameManager& game = f.Gm();
    PopupSetting* popup = PopupSetting::Show();
    f.Run(0.5);
    EXPECT_EQ(FacesOf(popup->vibrateOn, popup->vibrateOff), kOn);

    ASSERT_TRUE(f.Tap(*popup->btnVibrate));
    EXPECT_EQ(game.data->setting.Haptic, 0);
    EXPECT_EQ(FacesOf(popup->vibrateOn, popup->vibrateOff), kOff);
    EXPECT_TRUE(f.haptics.Pulses().empty());
    QFVibrate::Haptic(QfHapticTypes::HeavyImpact);  // the rest of the game is silent now too
    EXPECT_TRUE(f.haptics.Pulses().empty());

    ASSERT_TRUE(f.Tap(*popup->btnVibrate));
    EXPECT_EQ(game.data->setting.Haptic, 1);
    EXPECT_EQ(FacesOf(popup->vibrateOn, popup->vibrateOff), kOn);
    // The pulses were not cleared since the start, so a total of one also shows that switching off
    // and the direct Haptic call added nothing.
    ASSERT_EQ(f.haptics.Pulses().size(), 1u);
    // Looked up by type, so the test holds if the strength or length of RigidImpact is retuned.
    const HapticPulse rigid = QFVibrate::PulseOf(QfHapticTypes::RigidImpact);
    EXPECT_EQ(f.haptics.Pulses()[0].milliseconds, rigid.milliseconds);
    EXPECT_EQ(f.haptics.Pulses()[0].high, rigid.high);
}

TEST(PopupSetting, ReopeningShowsTheSavedStateAndTheSwitchesSaveNothingThemselves) {
    PopupFixture f;
    GameManager& game = f.Gm();
    // Changed before Show, so the faces can be right only if the popup reads the settings when it
    // opens.
    game.data->setting.Music = 0.0f;
    game.data->setting.Haptic = 0;
    // Read from the store itself and not from game.data, as the state before any tap.
    const auto stored = Database(f.harness->app->Store()).LoadData();
    PopupSetting* popup = PopupSetting::Show();
    EXPECT_EQ(FacesOf(popup->soundOn, popup->soundOff), kOn);
    EXPECT_EQ(FacesOf(popup->musicOn, popup->musicOff), kOff);
    EXPECT_EQ(FacesOf(popup->vibrateOn, popup->vibrateOff), kOff);
    f.Run(0.5);
    ASSERT_TRUE(f.Tap(*popup->btnSound));
    ASSERT_TRUE(f.Tap(*popup->btnRestorePurchase));
    // The tap on btnSound changed the setting in memory. Had either tap saved it, the store would
    // now differ from the snapshot.
    EXPECT_EQ(Database(f.harness->app->Store()).LoadData()->setting, stored->setting);
}

TEST(PopupSetting, ClosingShowsThePlayTimeInterstitialOnlyPastLevelOneWhenOneIsDue) {
    struct Case {
        int level;
        float interTimer;
        bool expectInterstitial;
    };
    // An interTimer of 0 means an interstitial is due, 50 that it is not. Level 1 gets none even
    // when due; level 2 is the first that does.
    for (const Case c : {Case{1, 0, false}, Case{2, 0, true}, Case{2, 50, false}, Case{5, 0, true}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " timer " << c.interTimer);
        PopupFixture f;
        GameManager& game = f.Gm();
        game.RuntimeData->Level.Set(c.level);
        f.Ads().fill = false;
        game.interTimer = c.interTimer;
        f.Run(0.02);
        PopupSetting* popup = PopupSetting::Show();
        f.Run(0.5);
        // Only what the close asks for, not the game manager's own play-time requests.
        const std::size_t before = f.Ads().interstitials.size();
        ASSERT_TRUE(f.Tap(*popup->CloseButton));
        EXPECT_EQ(PopupSetting::Instance(), nullptr);
        // Has to be an ASSERT: back() below must not be called on an empty list.
        ASSERT_EQ(f.Ads().interstitials.size() - before, c.expectInterstitial ? 1u : 0u);
        if (c.expectInterstitial) {
            EXPECT_EQ(f.Ads().interstitials.back().placement, "PlayTimeReached");
        }
    }
}

TEST(PopupSetting, TheDimmedBackgroundClosesButTheBoxDoesNot) {
    PopupFixture f;
    PopupSetting* popup = PopupSetting::Show();
    f.Run(0.5);
    ui::WidgetSystem& system = f.Widgets();
    // Brings the rectangles up to date before they are mapped to screen points.
    system.Layout();
    // A press on the box between the rows reaches no button.
    const ui::RectTransform* boxRect = ui::FindRect(popup->GetTransform().Find("Box")->Object());
    const glm::vec2 box = system.Map().ToScreen(boxRect->CanvasRect()).Centre();
    EXPECT_EQ(system.ButtonAt(box + glm::vec2(0, 40)), nullptr);
    // The corner of the screen is the dimmed background.
    EXPECT_EQ(system.ButtonAt({10, 10}), popup->CloseBG);
    f.TapAt({10, 10});
    EXPECT_EQ(PopupSetting::Instance(), nullptr);
    EXPECT_TRUE(f.Gm().data.has_value());
}

}  // namespace
}  // namespace sinkhole::testing
