// GUIManagerTest.cpp: opening panels, the screen stack, reopened popups, the popup queue, going back and
// closing all.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/log/Log.h"
#include "uikit/GameHelper.h"
#include "uikit/UILoading.h"

namespace sinkhole {
namespace {

using testing::TestPanel;
using testing::UiFixture;

// Opens, reopens and closes small test panels through GUIManager and checks its lists after each
// move. A panel's id name decides its kind, and the kind decides how it is kept: screens go on a
// stack where one shows at a time, popups pile up in showing order, and callbacks wait in a queue
// until no popup is left showing. Panels are built from templates, so a test has to add the
// template before it opens the id. The panels count how often they appear, register and
// unregister, which reveals doubled or lost handlers.
TEST(PanelKind, NameRuleFilesEveryId) {
    // The position of the word does not matter: "ScreenDemoShop" and "DemoPopup" are recognised as
    // well as "MainScreen".
    const std::pair<UiPanelType, PanelType> cases[] = {
        {UiPanelType::None, PanelType::None},
        {UiPanelType::MainScreen, PanelType::Screen},
        {UiPanelType::PopupSetting, PanelType::Popup},
        {UiPanelType::ContinueScreen, PanelType::Screen},
        {UiPanelType::PopupNotification, PanelType::Popup},  // "Popup" comes before "Noti"
        {UiPanelType::ScreenDemoShop, PanelType::Screen},
        {UiPanelType::DemoPopup, PanelType::Popup},
        {UiPanelType::SdkPlaceHolder, PanelType::None},
    };
    for (const auto& [id, kind] : cases) EXPECT_EQ(GameHelper::GetPanelType(id), kind) << UiPanelTypeName(id);
    // Contains "Noti" but neither "Popup" nor "Screen", so it is the notification case that no row
    // above reaches.
    EXPECT_EQ(GameHelper::GetPanelType("ToastNotice"), PanelType::Notification);
    // Goes through the whole enum, so a new id without a matching name breaks the round trip here.
    for (int i = 0; i < kUiPanelTypeCount; ++i) {
        const auto id = static_cast<UiPanelType>(i);
        EXPECT_EQ(UiPanelTypeFromName(UiPanelTypeName(id)), id);
        EXPECT_NE(GameHelper::GetPanelType(id), PanelType::Loading);
    }
}

TEST(GameHelperSwitches, ListsAndChildrenSwitchWithOneException) {
    World world;
    GameObject& parent = world.CreateObject("Group");
    std::vector<GameObject*> children;
    for (int i = 0; i < 3; ++i) children.push_back(&world.CreateObject("Child", &parent.GetTransform()));
    // The null entry must be skipped, and the second child, which is not listed, keeps its state.
    GameHelper::SetActive({children[0], nullptr, children[2]}, false);
    EXPECT_EQ(
        (std::vector<bool>{children[0]->ActiveSelf(), children[1]->ActiveSelf(), children[2]->ActiveSelf()}),
        (std::vector<bool>{false, true, false}));
    GameHelper::SetActive({}, true);
    // The child at the excepted index gets the opposite value instead of being left alone: child 1
    // was on and goes off, while the other two go on.
    GameHelper::SetChildActive(&parent.GetTransform(), true, 1);
    EXPECT_EQ(
        (std::vector<bool>{children[0]->ActiveSelf(), children[1]->ActiveSelf(), children[2]->ActiveSelf()}),
        (std::vector<bool>{true, false, true}));
    // A null parent has to be accepted and do nothing.
    GameHelper::SetChildActive(nullptr, true, 0);
}

TEST(ScreenStack, MainPlayMainLeavesTwoEntriesWithMainOnTop) {
    UiFixture f;
    f.AddTestPanel(UiPanelType::MainScreen);
    f.AddTestPanel(UiPanelType::PlayScreen);
    TestPanel* main = f.Open(UiPanelType::MainScreen);
    TestPanel* play = f.Open(UiPanelType::PlayScreen);
    EXPECT_FALSE(main->Object().ActiveSelf());  // opening another screen closed it
    // Main is moved within the stack, not pushed again: [main, play] becomes [play, main].
    EXPECT_EQ(f.Open(UiPanelType::MainScreen), main);
    EXPECT_FALSE(play->Object().ActiveSelf());
    ASSERT_EQ(f.gui->ScreenStack().size(), 2u);
    EXPECT_EQ(f.gui->ScreenStack().back(), main);
    EXPECT_EQ(f.gui->GetCurrentScreen(), main);

    // Opening the current screen again does not close it.
    EXPECT_EQ(f.Open(UiPanelType::MainScreen), main);
    EXPECT_TRUE(main->Object().ActiveSelf());
    // Counts the first opening, the return from play and the opening while it was already current.
    EXPECT_EQ(main->appears, 3);
}

TEST(ScreenStack, GoingBackReopensTheScreenBelowOrTheMainScreen) {
    UiFixture f;
    for (auto id : {UiPanelType::MainScreen, UiPanelType::PlayScreen, UiPanelType::VictoryScreen})
        f.AddTestPanel(id);
    TestPanel* main = f.Open(UiPanelType::MainScreen);
    f.Open(UiPanelType::PlayScreen);
    {
        log::Capture capture;
        f.gui->GoBackLastScreen();
        // The text is matched as the code logs it, odd spelling included.
        EXPECT_EQ(capture.Count("Go back last screne"), 1);
    }
    EXPECT_EQ(f.gui->GetCurrentScreen(), main);
    EXPECT_TRUE(main->Object().ActiveSelf());

    TestPanel* play = f.Open(UiPanelType::PlayScreen);
    f.Open(UiPanelType::VictoryScreen);
    // Play has been opened twice by now, so the check below compares with this count and not with
    // a fixed number.
    const int appearsBefore = play->appears;
    f.gui->GoBackLastScreen();
    EXPECT_EQ(f.gui->GetCurrentScreen(), play);
    EXPECT_TRUE(play->Object().ActiveSelf());
    EXPECT_EQ(play->appears, appearsBefore + 1);
}

TEST(Popups, AReopenedPopupHasOneInstanceOneSetOfHandlersAndMovesToTheEnd) {
    UiFixture f;
    f.AddTestPanel(UiPanelType::PopupSetting);
    f.AddTestPanel(UiPanelType::PopupGift);
    TestPanel* setting = f.Open(UiPanelType::PopupSetting);
    TestPanel* gift = f.Open(UiPanelType::PopupGift);
    EXPECT_EQ(f.gui->GetTopPopup(), gift);

    // Opened again while still showing, with the gift popup above it.
    EXPECT_EQ(f.Open(UiPanelType::PopupSetting), setting);
    EXPECT_EQ(f.gui->Panels().size(), 2u);
    EXPECT_EQ(f.gui->ShowingPopups(), (std::vector<UIPanel*>{gift, setting}));
    // The last sibling is drawn on top, so the order in the layer has to follow the order in the
    // list.
    EXPECT_EQ(setting->GetTransform().SiblingIndex(), setting->GetTransform().Parent()->ChildCount() - 1);
    EXPECT_EQ(setting->appears, 2);
    // It appeared twice without closing in between, so its handlers must not be registered a
    // second time; one press would otherwise run them twice.
    EXPECT_EQ(setting->registers, 1);
    EXPECT_EQ(setting->okButton->ListenerCount(), 1);
    // The popup on top gets the press.
    EXPECT_TRUE(ui::WidgetSystem::Of(f.world)->Press("Ok"));
    EXPECT_FALSE(setting->Object().ActiveSelf());
    EXPECT_EQ(setting->unregisters, 1);
    EXPECT_EQ(f.gui->GetTopPopup(), gift);
    // Reopened after closing: handlers come back, once.
    f.Open(UiPanelType::PopupSetting);
    // Closing unregistered the handlers once, so this opening has to register them again.
    EXPECT_EQ(setting->registers, 2);
    EXPECT_EQ(setting->okButton->ListenerCount(), 1);
}

TEST(Popups, AQueuedPopupRunsExactlyOnceWhenTheShowingOneCloses) {
    UiFixture f;
    f.AddTestPanel(UiPanelType::PopupNotification);
    f.AddTestPanel(UiPanelType::PopupGift);
    f.AddTestPanel(UiPanelType::PopupRate);
    TestPanel* notice = f.Open(UiPanelType::PopupNotification);
    EXPECT_EQ(f.gui->GetTopPopup(), notice);  // a notification popup is filed as a popup
    int giftRuns = 0, rateRuns = 0;
    f.gui->AddPopupQueue([&] {
        ++giftRuns;
        f.Open(UiPanelType::PopupGift);
    });
    f.gui->AddPopupQueue([&] {
        ++rateRuns;
        f.Open(UiPanelType::PopupRate);
    });
    // Adding to the queue runs nothing while the notification popup is showing.
    EXPECT_EQ(giftRuns, 0);
    EXPECT_EQ(f.gui->QueuedPopups(), 2u);

    notice->Close();
    // Closing runs one entry. That entry opens the gift popup, which blocks the next one in turn.
    EXPECT_EQ(giftRuns, 1);
    EXPECT_EQ(rateRuns, 0);
    f.gui->CheckPopupQueue();  // the gift popup holds the queue
    EXPECT_EQ(rateRuns, 0);
    // Dismissing the popup must move the queue on just as Close() does.
    f.gui->DismissTopPopup();
    EXPECT_EQ(giftRuns, 1);
    EXPECT_EQ(rateRuns, 1);
    EXPECT_EQ(f.gui->QueuedPopups(), 0u);
}

// CloseGui() runs inside the Ok handler of a panel it is closing, so that panel loses its
// listeners while one of them is still being called. Closing the popups also releases the queue,
// whose callback opens a popup in the middle of the loop. Neither may break the walk over the
// panels.
TEST(Popups, ClosingEverythingFromInsideAPanelsOwnHandlerIsSafe) {
    UiFixture f;
    f.AddTestPanel(UiPanelType::MainScreen);
    f.AddTestPanel(UiPanelType::PopupSetting);
    f.AddTestPanel(UiPanelType::PopupGift);
    f.Open(UiPanelType::MainScreen);
    f.Open(UiPanelType::PopupGift);
    TestPanel* setting = f.Open(UiPanelType::PopupSetting);
    int queued = 0;
    f.gui->AddPopupQueue([&] {
        ++queued;
        f.Open(UiPanelType::PopupGift);  // opens while the close-all is still running
    });
    setting->onOk = [&] { f.gui->CloseGui(); };
    EXPECT_TRUE(f.Tap(*setting->okButton));
    EXPECT_EQ(queued, 1);
    EXPECT_FALSE(setting->Object().ActiveSelf());
    // The handler was removed although the call came from within it.
    EXPECT_EQ(setting->okButton->ListenerCount(), 0);
    f.Frames(2);
    // Dismissing with nothing to dismiss does nothing.
    f.gui->CloseGui();
    EXPECT_TRUE(f.gui->ShowingPopups().empty());
    f.gui->DismissTopPopup();
    // This popup was not opened and has no template in this test, so dismissing it must find
    // nothing and return.
    f.gui->DismissPanelById(UiPanelType::PopupRate);
}

TEST(Panels, ClearingTheLayersForgetsThePanelsAndANewOneComesFromTheTemplate) {
    UiFixture f;
    f.AddTestPanel(UiPanelType::PopupGift);
    f.AddTestPanel(UiPanelType::MainScreen);
    TestPanel* first = f.Open(UiPanelType::PopupGift);
    f.Open(UiPanelType::MainScreen);
    f.gui->ClearGui();
    // Accepts a panel that is either switched off or already marked as destroyed.
    EXPECT_FALSE(first->Object().ActiveSelf() && !first->Object().Destroyed());
    EXPECT_TRUE(f.gui->Panels().empty());
    EXPECT_TRUE(f.gui->ShowingPopups().empty());
    EXPECT_TRUE(f.gui->ScreenStack().empty());
    // Lets the destroyed panels leave the layer, so that the child count below sees the new one
    // alone. Do not use first after this.
    f.Frames(1);
    TestPanel* again = f.Open(UiPanelType::PopupGift);
    ASSERT_NE(again, nullptr);
    // A count of 1 shows a fresh instance; a reused one would have reached 2.
    EXPECT_EQ(again->appears, 1);
    EXPECT_EQ(f.gui->layerPopup->GetTransform().ChildCount(), 1);
}

TEST(Panels, APanelWithoutATemplateLogsOnceAndDoesNotOpen) {
    UiFixture f;
    log::Capture capture;
    EXPECT_EQ(f.gui->NewPanel(UiPanelType::PopupShopHalloween), nullptr);
    // Asked a second time to show that the message is logged once per id, while the result stays
    // null.
    EXPECT_EQ(f.gui->NewPanel(UiPanelType::PopupShopHalloween), nullptr);
    EXPECT_EQ(f.gui->NewPanel(UiPanelType::None), nullptr);
    EXPECT_EQ(capture.Count("PopupShopHalloween has no template yet"), 1);
    EXPECT_TRUE(f.gui->ShowingPopups().empty());
}

TEST(Panels, LoadingCoverFollowsTheSceneLoadSignals) {
    UiFixture f;
    ASSERT_NE(f.gui->loadingUi, nullptr);
    Signal<> start, finish;
    // Connects the cover to the two signals, which have to exist before this call and stay alive
    // while they are dispatched.
    f.gui->Init(&start, &finish);
    EXPECT_FALSE(f.gui->loadingUi->Root().ActiveSelf());
    start.Dispatch();
    EXPECT_TRUE(f.gui->loadingUi->Root().ActiveSelf());
    f.gui->loadingUi->Progress(0.6f);
    // Each step of 0.05 s adds up to 0.25, giving 0.25, 0.5 and then 0.6. The third step has to
    // stop at the target instead of going on to 0.75, and the fourth must leave it there.
    f.Frames(4, 0.05);  // 5 fill units a second: 0.6 takes 0.12 s
    EXPECT_FLOAT_EQ(f.gui->loadingUi->progressBar->fillAmount, 0.6f);
    finish.Dispatch();
    EXPECT_FALSE(f.gui->loadingUi->Root().ActiveSelf());
}

TEST(Panels, ShowAndHideGuiSwitchOnlyThePopupLayersDrawing) {
    UiFixture f;
    f.AddTestPanel(UiPanelType::PopupSetting);
    TestPanel* setting = f.Open(UiPanelType::PopupSetting);
    auto* system = ui::WidgetSystem::Of(f.world);
    f.gui->HideGui();
    // A hidden layer takes no presses, yet the popup itself stays active and counts as open.
    EXPECT_EQ(system->Press("Ok"), false);
    EXPECT_TRUE(setting->Object().ActiveSelf());
    f.gui->ShowGui();
    // Works without opening the popup again, because its handlers were kept while the layer was
    // hidden.
    EXPECT_TRUE(system->Press("Ok"));
}

// The function takes a list and returns a new order without touching the manager's own stack. The
// panels are opened here just to have three distinct pointers.
TEST(Panels, MakeElementToTopStackKeepsTheOthersInOrder) {
    UiFixture f;
    f.AddTestPanel(UiPanelType::MainScreen);
    f.AddTestPanel(UiPanelType::PlayScreen);
    f.AddTestPanel(UiPanelType::VictoryScreen);
    UIPanel* a = f.Open(UiPanelType::MainScreen);
    UIPanel* b = f.Open(UiPanelType::PlayScreen);
    UIPanel* c = f.Open(UiPanelType::VictoryScreen);
    EXPECT_EQ(GUIManager::MakeElementToTopStack(a, {a, b, c}), (std::vector<UIPanel*>{b, c, a}));
    EXPECT_EQ(GUIManager::MakeElementToTopStack(c, {a, b, c}), (std::vector<UIPanel*>{a, b, c}));
    // A panel that is not in the list is not added to it.
    EXPECT_EQ(GUIManager::MakeElementToTopStack(b, {a, c}), (std::vector<UIPanel*>{a, c}));
}

}  // namespace
}  // namespace sinkhole
