// InitialScreenTest.cpp: the initial screen's first press starts play once per showing, through the real
// panels.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "screens/MainScreen.h"
#include "screens/OnTouchScreenBehavior.h"
#include "screens/ScreenInitialScreen.h"

namespace sinkhole {
namespace {

using testing::ScreensFixture;

TEST(InitialScreen, TheFirstPressStartsPlayOnceAndTheMainScreenReplacesIt) {
    ScreensFixture f;
    // As the level manager's StartPlay does: the main screen opens.
    f.links->Hooks().startPlay = [&f] {
        ++f.startPlays;
        MainScreen::Show();
    };
    ScreenInitialScreen* screen = ScreenInitialScreen::Show(false);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->bonusLevelGuide->ActiveSelf());
    f.Frames(3);
    EXPECT_EQ(f.startPlays, 0);

    ui::WidgetSystem& widgets = f.Widgets();
    // The same press also takes the joystick: the screen lets it through.
    EXPECT_FALSE(widgets.BlocksPointer({270, 600}));
    widgets.PointerDown({270, 600});
    f.Frames(5);  // held for several frames
    EXPECT_EQ(f.startPlays, 1);
    EXPECT_FALSE(screen->Object().ActiveSelf());
    EXPECT_EQ(f.gui->GetCurrentScreen(), MainScreen::Instance());
    widgets.PointerUp({270, 600});
    widgets.PointerDown({100, 100});
    f.Frames(2);
    widgets.PointerUp({100, 100});
    EXPECT_EQ(f.startPlays, 1);

    // The next level: the finger is already down when the screen appears, so its first frame starts play.
    widgets.PointerDown({300, 300});
    ASSERT_EQ(ScreenInitialScreen::Show(true), screen);
    EXPECT_TRUE(screen->bonusLevelGuide->ActiveSelf());
    f.Frames(1);
    EXPECT_EQ(f.startPlays, 2);
}

TEST(InitialScreen, OneShowingNeverStartsTwiceWhileNothingReplacesIt) {
    ScreensFixture f;
    ScreenInitialScreen* screen = ScreenInitialScreen::Show(false);
    ASSERT_NE(screen, nullptr);
    auto* latch = screen->GetComponent<OnTouchScreenBehavior>();
    ASSERT_NE(latch, nullptr);
    ui::WidgetSystem& widgets = f.Widgets();
    for (int tap = 0; tap < 3; ++tap) {
        widgets.PointerDown({270, 480});
        f.Frames(2);
        widgets.PointerUp({270, 480});
        f.Frames(2);
    }
    EXPECT_EQ(f.startPlays, 1);
    EXPECT_TRUE(latch->load);
    // Hidden and shown again (the bonus map closes it, the flow shows it): re-armed.
    ScreenInitialScreen::UnShow();
    EXPECT_FALSE(latch->load);
    ScreenInitialScreen::Show(false);
    widgets.PointerDown({270, 480});
    f.Frames(1);
    EXPECT_EQ(f.startPlays, 2);
}

TEST(InitialScreen, ATapPressedAndReleasedBetweenTwoFramesStillStartsPlay) {
    // A mouse click arrives as a press and a release in the same frame's input.
    ScreensFixture f;
    ASSERT_NE(ScreenInitialScreen::Show(false), nullptr);
    f.Frames(1);
    ui::WidgetSystem& widgets = f.Widgets();
    widgets.PointerDown({270, 600});
    widgets.PointerUp({270, 600});
    f.Frames(1);
    EXPECT_EQ(f.startPlays, 1);
}

}  // namespace
}  // namespace sinkhole
