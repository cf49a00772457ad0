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

TEST(PopupNoInternet, ClosesItselfThreeSecondsAfterItsLatestOpening) {
    PopupFixture f;
    GUIManager& gui = *GUIManager::Of(f.GetWorld());
    PopupNoInternet* popup = PopupNoInternet::Show();
    ASSERT_NE(popup, nullptr);
    f.Run(2.0);
    // Opened again within the 3 s: one panel, listed once, and the first opening's close is dropped.
    EXPECT_EQ(PopupNoInternet::Show(), popup);
    EXPECT_EQ(gui.ShowingPopups(), std::vector<UIPanel*>{popup});
    f.Run(1.3);  // 3 s after the first opening: still there
    EXPECT_EQ(gui.GetTopPopup(), popup);
    f.Run(1.8);  // 3 s after the second
    EXPECT_EQ(gui.GetTopPopup(), nullptr);
    f.Run(1.0);
    EXPECT_FALSE(Showing(popup));
    // A new opening gets its full 3 s.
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

TEST(PopupNotification, AnEarlierOpeningsCloseNeverCutsALaterOneShort) {
    // Opened again while it shows, or after it was closed by hand: either way the 2 s count from the
    // latest opening.
    for (const bool closedByHand : {false, true}) {
        PopupFixture f;
        GUIManager& gui = *GUIManager::Of(f.GetWorld());
        PopupNotification* popup = PopupNotification::Show("First", 2.0f);
        ASSERT_NE(popup, nullptr);
        f.Run(0.5);
        if (closedByHand) {
            popup->Close();
            f.Run(0.5);
            ASSERT_EQ(gui.GetTopPopup(), nullptr);
        } else {
            f.Run(0.5);
        }
        EXPECT_EQ(PopupNotification::Show("Second", 2.0f), popup);
        f.Run(1.5);  // 2.5 s after the first opening
        EXPECT_EQ(gui.GetTopPopup(), popup) << "closed by hand " << closedByHand;
        EXPECT_EQ(popup->txtMessage->Text(), "Second");
        f.Run(0.6);
        EXPECT_EQ(gui.GetTopPopup(), nullptr) << "closed by hand " << closedByHand;
    }
}

}  // namespace
}  // namespace sinkhole::testing
