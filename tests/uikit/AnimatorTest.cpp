// AnimatorTest.cpp: button press, show and hide animations, and panel slides, fades and scales with their
// mended cases.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/tween/Easing.h"
#include "platform/ui/CanvasGroup.h"
#include "uikit/ButtonAnim.h"
#include "uikit/PanelAnim.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

using testing::TestPanel;
using testing::UiFixture;

// Steps button and panel animations frame by frame in a test world and reads back scale, position,
// opacity and active state. A rig builds one button or one panel with its animation component. A
// test sets the animation, triggers it through the pointer, ShowAnim(), Hide(), Close() or a
// reopening, then advances a fixed number of frames and checks the values. The expected times
// assume 60 frames a second, so 0.35 s is 21 frames, and the checks stand a few frames to either
// side of such an end.
struct ButtonRig {
    UiFixture f;
    // f has to stay declared above object: members are initialised in declaration order, and this
    // one is made from f.world and f.gui.
    GameObject& object = f.world.CreateObject("Buy", &f.gui->layerScreen->GetTransform());
    ButtonRig() {
        object.AddComponent<ui::RectTransform>().sizeDelta = {300, 120};
        object.AddComponent<ui::Image>();
    }
    // Call this once, before Anim(). The CanvasGroup is optional so that fades can be tried with
    // and without something to fade, and the UPGRADE sound is what Plays("upgrade") counts.
    QFButton& Button(bool withGroup) {
        if (withGroup) object.AddComponent<ui::CanvasGroup>();
        auto& anim = object.AddComponent<ButtonAnim>();
        anim.btnSound = TypeSound::UPGRADE;
        auto& button = object.AddComponent<QFButton>();
        return button;
    }
    // Dereferences the lookup unchecked, so the ButtonAnim must already have been added by
    // Button().
    ButtonAnim& Anim() { return *object.GetComponent<ButtonAnim>(); }
    glm::vec3 Scale() const { return object.GetTransform().LocalScale(); }
    // Counts over the whole history since the rig was made, so a later check includes the sounds
    // of earlier presses.
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& p : f.audio.History()) n += f.audio.ClipName(p.clip) == clip;
        return n;
    }
};

TEST(ButtonAnim, PressScalesDownReleaseScalesBackAndPlaysTheSound) {
    ButtonRig rig;
    QFButton& button = rig.Button(false);
    rig.Anim().pressAnimType = PressAnimType::Scale;
    auto* system = ui::WidgetSystem::Of(rig.f.world);
    // Taken once, so press and release land on the same point although the button shrinks in
    // between.
    const glm::vec2 at = system->ScreenCentre(button);

    system->PointerDown(at);
    // Half a second, enough for the scale to settle before it is compared with 0.95.
    rig.f.Frames(30);
    EXPECT_NEAR(rig.Scale().x, 0.95f, 1e-5f);
    EXPECT_EQ(rig.Plays("upgrade"), 0);
    system->PointerUp(at);
    rig.f.Frames(30);
    EXPECT_NEAR(rig.Scale().x, 1.0f, 1e-5f);
    EXPECT_EQ(rig.Plays("upgrade"), 1);

    // Released while not usable: no sound and no scale back.
    system->PointerDown(at);
    rig.f.Frames(30);
    // Switched off after the press has shrunk the button, so it is the release that meets an
    // unusable button.
    button.interactable = false;
    system->PointerUp(at);
    rig.f.Frames(30);
    EXPECT_NEAR(rig.Scale().x, 0.95f, 1e-5f);
    rig.f.Frames(3);
    // The 1 is still the sound of the first release; a second one would make it 2.
    EXPECT_EQ(rig.Plays("upgrade"), 1);
}

// Runs easing values 1 to 36, with a fresh rig for each so that no state carries over from one
// curve to the next.
TEST(ButtonAnim, ShowFromScaleEndsOnFullSizeWithEveryEasing) {
    for (int value = 1; value <= 36; ++value) {
        const auto easing = static_cast<tween::EasingType>(value);
        SCOPED_TRACE(tween::EasingName(easing));
        ButtonRig rig;
        QFButton& button = rig.Button(true);
        ButtonAnim& anim = rig.Anim();
        anim.showAnimType = ShowAnimType::FromScale;
        anim.initScale = 0.2f;
        anim.showAnimEase.type = easing;
        bool done = false;
        anim.ShowAnim([&] { done = true; });
        // ShowAnim() must put the start values in place itself, since no frame has run yet.
        EXPECT_FLOAT_EQ(rig.Scale().x, 0.2f);
        EXPECT_FLOAT_EQ(button.GetComponent<ui::CanvasGroup>()->alpha, 0.0f);
        // The animation needs 21 frames, which leaves four spare.
        rig.f.Frames(25);  // 0.35 s at 60 frames a second
        EXPECT_TRUE(done);
        // Compared almost exactly, because a curve that overshoots or stops slightly short must
        // still leave the button at full size.
        EXPECT_FLOAT_EQ(rig.Scale().x, 1.0f);
        EXPECT_FLOAT_EQ(rig.Scale().y, 1.0f);
        EXPECT_FLOAT_EQ(button.GetComponent<ui::CanvasGroup>()->alpha, 1.0f);
    }
}

TEST(ButtonAnim, HideSwitchesTheButtonOffWhenItsAnimationEnds) {
    struct Case {
        const char* what;
        HideAnimType type;
        bool group;
        int framesBeforeOff;  // 0: at once
    };
    const Case cases[] = {
        {"no animation", HideAnimType::None, false, 0},
        {"fade out", HideAnimType::FadeOut, true, 21},
        {"fade out with no opacity group still hides", HideAnimType::FadeOut, false, 0},
        {"scale down", HideAnimType::ToScale, false, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ButtonRig rig;
        QFButton& button = rig.Button(c.group);
        rig.Anim().hideAnimType = c.type;
        button.Hide(false);
        if (c.framesBeforeOff == 0) {
            EXPECT_FALSE(rig.object.ActiveSelf());
            continue;
        }
        // For a 21 frame animation this checks frame 19, still on, and then frame 23, off, which
        // leaves room for rounding at the end.
        rig.f.Frames(c.framesBeforeOff - 2);
        EXPECT_TRUE(rig.object.ActiveSelf());
        rig.f.Frames(4);
        EXPECT_FALSE(rig.object.ActiveSelf());
        // After the scale-down case the button was left shrunk, so Show() has to bring back the
        // full size as well as the active state.
        button.Show(false);
        EXPECT_TRUE(rig.object.ActiveSelf());
        EXPECT_FLOAT_EQ(rig.Scale().x, 1.0f);
    }
}

// Loads a panel template and opens it, so the in animation has already started when the
// constructor returns. Reopening a popup reuses the same instance, which is why tests may keep
// using panel and anim after a second Open().
struct PanelRig {
    UiFixture f;
    TestPanel* panel = nullptr;
    PanelAnim* anim = nullptr;
    // `anim` is the PanelAnim component's JSON fields; "popup" is the inner box "Box" when `withBox`.
    explicit PanelRig(const std::string& settings, bool withBox = false) {
        // The settings are spliced in behind a comma, so they must hold at least one field and no
        // trailing comma.
        std::string components = R"(, {"type": "CanvasGroup"}, {"type": "PanelAnim", )" + settings + "}";
        if (!withBox) {
            f.AddTestPanel(UiPanelType::PopupSetting, components);
        } else {
            // The box height of 400 and its resting y of 200 are the numbers the box slide test
            // calculates with.
            const std::string text = R"({"name": "PopupSetting", "components": [
                {"type": "RectTransform", "stretch": true}, {"type": "Image"},
                {"type": "TestPanel", "id": "PopupSetting", "okButton": "Box/Ok"})" +
                                     components + R"(],
                "children": [{"name": "Box", "position": [0, 200, 0], "components": [{"type": "RectTransform", "size": [600, 400]}, {"type": "Image"}],
                  "children": [{"name": "Ok", "components": [{"type": "RectTransform", "size": [200, 100]}, {"type": "Image"}, {"type": "Button"}]}]}]})";
            f.world.Templates().Load(Json::parse(text), "PopupSetting.json");
        }
        // The template has to be loaded before this call, which builds the panel from it.
        panel = f.Open(UiPanelType::PopupSetting);
        anim = panel->GetComponent<PanelAnim>();
    }
    glm::vec3 RootPosition() const { return panel->GetTransform().LocalPosition(); }
    // Valid only for a rig made with withBox, as Find("Box") is dereferenced unchecked.
    glm::vec3 BoxPosition() const { return panel->GetTransform().Find("Box")->LocalPosition(); }
};

TEST(PanelAnim, FromLeftSlidesInFromAScreenAwayAndToLeftLeavesAQuarterBeforeHiding) {
    PanelRig rig(
        R"("animIn": "FromLeft", "animOut": "ToLeft", "animInEase": "Linear", "animOutEase": "Linear")");
    EXPECT_FLOAT_EQ(rig.RootPosition().x, -1080.0f);
    rig.f.Frames(11);  // about half of 0.35 s
    // 11 frames are 0.183 s, or 52.4% of 0.35 s, so a linear slide has about -514 left to cover.
    EXPECT_NEAR(rig.RootPosition().x, -1080.0f * (1.0f - 11.0f / 60.0f / 0.35f), 1.0f);
    rig.f.Frames(20);
    EXPECT_FLOAT_EQ(rig.RootPosition().x, 0.0f);
    rig.panel->Close();
    EXPECT_TRUE(rig.panel->Object().ActiveSelf());  // the animation hides it
    rig.f.Frames(19);
    EXPECT_TRUE(rig.panel->Object().ActiveSelf());
    // 19 of 21 frames cover about 90% of the way to -270, which is near -244.
    EXPECT_LT(rig.RootPosition().x, -200.0f);
    rig.f.Frames(3);
    EXPECT_FALSE(rig.panel->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(rig.RootPosition().x, -270.0f);
}

// At local y 1160 the 400 high box has its lower edge at 960, the top edge of a 1920 high panel
// centred on 0. Sliding out to -1160 puts its upper edge at -960, the panel's bottom edge.
TEST(PanelAnim, FromTopWithABoxStartsTheBoxJustAboveThePanel) {
    PanelRig rig(R"("animIn": "FromTop", "animOut": "ToBot", "popup": "Box")", true);
    // Panel 1920 high centred at 960, box 400 high centred at 1160: d = -200 + 960 + 200 = 960.
    EXPECT_FLOAT_EQ(rig.BoxPosition().y, 200.0f + 960.0f);
    rig.f.Frames(25);
    EXPECT_FLOAT_EQ(rig.BoxPosition().y, 200.0f);
    rig.panel->Close();
    rig.f.Frames(25);
    EXPECT_FALSE(rig.panel->Object().ActiveSelf());
    // ToBot: down by 960 - (-200) + 200 = 1360.
    EXPECT_FLOAT_EQ(rig.BoxPosition().y, 200.0f - 1360.0f);
    rig.f.Open(UiPanelType::PopupSetting);
    // The start is measured from the resting y of 200, not from the -1160 where the slide out left
    // the box.
    EXPECT_FLOAT_EQ(rig.BoxPosition().y, 200.0f + 960.0f);
}

// The slide out leaves the panel at 270, a quarter of the 1080 width. With no in animation to move
// it back, opening itself has to restore the position, or the panel would appear shifted.
TEST(PanelAnim, ASlideOutFollowedByAnAppearWithoutAnimationRestoresThePosition) {
    PanelRig rig(R"("animIn": "None", "animOut": "ToRight")");
    rig.panel->Close();
    rig.f.Frames(30);
    EXPECT_FALSE(rig.panel->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(rig.RootPosition().x, 270.0f);
    rig.f.Open(UiPanelType::PopupSetting);
    EXPECT_FLOAT_EQ(rig.RootPosition().x, 0.0f);
}

TEST(PanelAnim, ReshowingDuringTheOutAnimationKeepsTheReopenedPanelShowing) {
    for (const char* anim : {R"("animIn": "FromScale", "animOut": "ToScale", "targetScale": 0.5)",
                             R"("animIn": "FadeAlpha", "animOut": "FadeAlpha", "rootGraphic": "")",
                             R"("animIn": "FromBot", "animOut": "ToTop")"}) {
        SCOPED_TRACE(anim);
        PanelRig rig(anim);
        rig.f.Frames(30);
        rig.panel->Close();
        // Five frames leave the out animation unfinished when the panel is opened again.
        rig.f.Frames(5);
        rig.f.Open(UiPanelType::PopupSetting);
        // Long enough for the interrupted out animation to have reached its end; if it were still
        // running it would switch the reopened panel off.
        rig.f.Frames(60);
        EXPECT_TRUE(rig.panel->Object().ActiveSelf());
        EXPECT_FLOAT_EQ(rig.panel->GetTransform().LocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(rig.RootPosition().y, 0.0f);
        EXPECT_FLOAT_EQ(rig.panel->GetComponent<ui::CanvasGroup>()->alpha, 1.0f);
    }
}

// The settings name no rootGraphic, so there is nothing to fade. HidesWhenOutEnds() then answers
// false and Close() has to switch the panel off within the call, before a frame runs.
TEST(PanelAnim, AFadeOutWithoutAnOpacityGroupHidesAtOnce) {
    PanelRig rig(R"("animIn": "FadeAlpha", "animOut": "FadeAlpha")");
    EXPECT_FALSE(rig.anim->HidesWhenOutEnds());
    rig.panel->Close();
    EXPECT_FALSE(rig.panel->Object().ActiveSelf());
}

}  // namespace
}  // namespace sinkhole
