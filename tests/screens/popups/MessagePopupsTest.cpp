// MessagePopupsTest.cpp: the no-internet and notification popups close themselves on game time.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "platform/ui/Label.h"
#include "screens/popups/PopupNoInternet.h"
#include "screens/popups/PopupNotification.h"
#include "uikit/GUIManager.h"

namespace sinkhole::testing {
namespace {

bool Showing(const UIPanel* panel) {
    return panel != nullptr && panel->Object().ActiveSelf();
}

TEST(PopupNoInternet, ClosesItselfThreeSecondsAfterEachOpening) {
    PopupFixture f;
    GUIManager& gui = *GUIManager::Of(f.GetWorld());
    PopupNoInternet* popup = PopupNoInternet::Show();
    ASSERT_NE(popup, nullptr);
    f.Run(2.0);
    // Opened again within the 3 s: one panel, listed once.
    EXPECT_EQ(PopupNoInternet::Show(), popup);
    EXPECT_EQ(gui.ShowingPopups(), std::vector<UIPanel*>{popup});
    f.Run(0.96);
    EXPECT_TRUE(Showing(popup));
    f.Run(0.3);  // 3 s after the first opening
    EXPECT_EQ(gui.GetTopPopup(), nullptr);
    f.Run(1.0);
    EXPECT_FALSE(Showing(popup));
    // The second opening's close comes too and finds it closed; a new opening gets its full 3 s.
    f.Run(1.0);
    PopupNoInternet::Show();
    f.Run(2.9);
    EXPECT_TRUE(Showing(popup));
    f.Run(0.2);
    EXPECT_EQ(gui.GetTopPopup(), nullptr);
}

TEST(PopupNotification, ShowsItsMessageAsTheTopPopupForItsDuration) {
    PopupFixture f;
    GUIManager& gui = *GUIManager::Of(f.GetWorld());
    PopupNotification* popup = PopupNotification::Show("Progress saved", 1.5f);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtMessage->Text(), "Progress saved");
    EXPECT_EQ(gui.GetTopPopup(), popup);
    // The popup queue waits while it shows.
    int ran = 0;
    gui.AddPopupQueue([&ran] { ++ran; });
    EXPECT_EQ(ran, 0);
    f.Run(1.4);
    EXPECT_EQ(gui.GetTopPopup(), popup);
    f.Run(0.2);
    EXPECT_EQ(gui.GetTopPopup(), nullptr);
    EXPECT_EQ(ran, 1);
    // A duration that is no time at all closes on the next frame.
    PopupNotification::Show("Again", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(popup->txtMessage->Text(), "Again");
    f.Run(0.04);
    EXPECT_EQ(gui.GetTopPopup(), nullptr);
}

}  // namespace
}  // namespace sinkhole::testing
