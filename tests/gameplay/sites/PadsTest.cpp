// PadsTest.cpp: the map's upgrading and shop pads with the real hole, real physics and the real upgrade
// popup: only the hole opens and closes their popups; the hole hears each visit; a purchase grows it at once.
#include <gtest/gtest.h>

#include "gameplay/HalloweenUpgradingSiteBehavior.h"
#include "gameplay/ShoppingSiteBehavior.h"
#include "gameplay/UpgradingSiteBehavior.h"
#include "gameplay/hole/HoleFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/PlayLoopLinks.h"
#include "screens/PopupShop.h"
#include "screens/PopupUpgrade.h"
#include "screens/RegisterScreenComponents.h"
#include "screens/UpgradeScaleButton.h"
#include "screens/UpgradeSpeedButton.h"
#include "screens/effects/RegisterEffectComponents.h"
#include "screens/popups/RegisterPopupComponents.h"
#include "uikit/GUIManager.h"
#include "uikit/QFButton.h"
#include "uikit/UiBootstrap.h"
#include "uikit/UiRegistry.h"

namespace sinkhole {
namespace {

// Counts every body that reached the pad's trigger, whatever its tag.
class TriggerCount final : public Component {
public:
    // Both counters live on the pad object itself, so they receive the same trigger events as the
    // pad's own behaviour.
    int entered = 0;
    int left = 0;
    void OnTriggerEnter(Collider&) override { ++entered; }
    void OnTriggerExit(Collider&) override { ++left; }
};

// Any panel id, for popups not built yet.
class StandInPanel final : public UIPanel {
public:
    UiPanelType GetId() const override { return id; }
    UiPanelType id = UiPanelType::None;
};

// Extends the hole's physics world with the real UI. The constructor registers the component types
// before it builds the UI, because templates name components by those strings, and it leaves the
// hole in play, standing off the pads.
struct PadWorld : testing::HoleWorld {
    GUIManager* gui = nullptr;
    Transform* upgradePad = nullptr;
    Transform* shopPad = nullptr;
    // The hole's position at construction. Tests drive back here to leave a pad, and HoleTo takes
    // its y from it, so it must be set before the first HoleTo.
    glm::vec3 away{0.0f};

    explicit PadWorld(const std::string& mapTemplate = "map_01") : HoleWorld(mapTemplate) {
        RegisterUiComponents(world.Registry());
        RegisterScreenComponents(world.Registry());
        RegisterPopupComponents(world.Registry());
        RegisterEffectComponents(world.Registry());
        world.Registry()
            .Register<StandInPanel>("StandInPanel")
            .Custom("id", "a panel id name", [](StandInPanel& p, const Json& j) {
                // A value that is not a string, or a string that names no panel, gives nullopt.
                // The setter then returns false and the id stays None.
                const auto id = j.is_string() ? UiPanelTypeFromName(j.get<std::string>()) : std::nullopt;
                if (id) p.id = *id;
                return id.has_value();
            });
        UiSetup setup;
        setup.assetsDir = testing::DataDir();
        setup.withSoundPlayer = false;
        gui = &BuildUi(world, setup);
        PlayLoopHooks hooks;
        // The hook captures this and hands out the address of a member, so a PadWorld has to stay
        // where it was built while its screens exist.
        hooks.runtime = [this] { return &runtime; };
        hooks.config = [] { return &testing::ShippedConfig().Game; };
        SetUpPlayLoopScreens(world, std::move(hooks));
        // Both lookups are dereferenced unchecked, so the map template passed in must yield both
        // sites.
        upgradePad = &map->GetComponentInChildren<UpgradingSiteBehavior>()->GetTransform();
        shopPad = &map->GetComponentInChildren<ShoppingSiteBehavior>()->GetTransform();
        away = HolePosition();
        hole.behavior->ResetForPlaying();
        Steps(2);
    }

    // Teleports the hole to the x and z of the target but keeps the driving height: a pad's own y
    // is ignored. The steps afterwards let physics report the trigger enter or exit. Five are
    // enough for a popup to open or close; tests that move the hole and then read the camera use
    // 60, because the offset takes time to settle.
    void HoleTo(glm::vec3 at, int steps = 5) {
        hole.behavior->GetTransform().SetPosition(glm::vec3(at.x, away.y, at.z));
        Steps(steps);
    }
    bool UpgradePopupShowing() const {
        // A closed popup is kept for reuse, so finding the panel does not prove that it shows. Its
        // object must be active as well.
        const UIPanel* popup = gui->GetPanel(UiPanelType::PopupUpgrade);
        return PopupUpgrade::Instance() != nullptr && popup != nullptr && popup->Object().ActiveSelf();
    }
    // A plain panel for a popup another piece builds.
    void AddStandInPanel(UiPanelType id) {
        // The same name becomes the template's name and the panel's id, so the two cannot drift
        // apart. Call this before the hole visits the pad, since a popup is only made on its first
        // opening.
        const std::string name(UiPanelTypeName(id));
        world.Templates().Load(Json::parse(R"({"name": ")" + name + R"(", "components": [
            {"type": "RectTransform", "stretch": true}, {"type": "StandInPanel", "id": ")" +
                                           name + R"("}]})"),
                               name + ".json");
    }
    // The camera's framing offset: (0, -2, 0) once the hole has stood a second on the upgrade or shop pad.
    float ViewShift() const { return camera.TrackedObjectOffset().y; }
};

TEST(Pads, APropOrAMoneyBundleCrossingThePadsOpensNothing) {
    PadWorld w;
    for (Transform* pad : {w.upgradePad, w.shopPad}) {
        TriggerCount& count = pad->Object().AddComponent<TriggerCount>();
        // Both bodies start at different offsets a little above the pad and fall through the
        // trigger during the 40 steps.
        GameObject& prop = w.Prop("traffic_cone", pad->Position() + glm::vec3(0.3f, 0.6f, 0.0f));
        GameObject& money = w.world.CreateObject("MoneyBundle");
        money.SetTag("Money");
        money.GetTransform().SetPosition(pad->Position() + glm::vec3(-0.5f, 0.5f, 0.2f));
        money.AddComponent<Collider>(physics::Shape::Box({0.25f, 0.08f, 0.14f}));
        money.AddComponent<Rigidbody>();
        w.Steps(40);
        // Without this check the test would also pass if the bodies had missed the trigger.
        EXPECT_GE(count.entered, 2);  // both bodies reached the trigger
        w.world.Destroy(prop);
        w.world.Destroy(money);
        // Lets the destroyed bodies go before the next pad gets its own pair.
        w.Steps(5);
    }
    EXPECT_TRUE(w.gui->ShowingPopups().empty());
    EXPECT_EQ(w.gui->GetPanel(UiPanelType::PopupUpgrade), nullptr);  // never even made
    EXPECT_NEAR(w.ViewShift(), 0.0f, 1e-4f);
}

TEST(Pads, LeavingTheUpgradePadClosesItsPopupAndReturningOpensItAgain) {
    PadWorld w;
    w.HoleTo(w.upgradePad->Position(), 60);
    ASSERT_TRUE(w.UpgradePopupShowing());
    // Kept to compare with the instance after the second visit.
    PopupUpgrade* popup = PopupUpgrade::Instance();
    EXPECT_EQ(w.gui->GetTopPopup(), popup);
    EXPECT_NEAR(w.ViewShift(), -2.0f, 0.05f);  // the hole heard it arrived

    w.HoleTo(w.away, 60);
    EXPECT_FALSE(w.UpgradePopupShowing());
    EXPECT_TRUE(w.gui->ShowingPopups().empty());
    EXPECT_NEAR(w.ViewShift(), 0.0f, 0.05f);

    // The default five steps do here, since only the popup is checked and not the camera.
    w.HoleTo(w.upgradePad->Position());
    EXPECT_TRUE(w.UpgradePopupShowing());
    EXPECT_EQ(PopupUpgrade::Instance(), popup);  // the same panel, reused
    // Reopening must not add another close listener; with two, one tap would run the close twice.
    EXPECT_EQ(popup->CloseButton->ListenerCount(), 1);

    // Closed by hand while standing on the pad: leaving closes nothing twice, returning opens it again.
    popup->Close();
    w.HoleTo(w.away);
    EXPECT_FALSE(w.UpgradePopupShowing());
    w.HoleTo(w.upgradePad->Position());
    EXPECT_TRUE(w.UpgradePopupShowing());
}

TEST(Pads, TheShopPadShiftsTheCameraOnlyWhileTheShopIsOpen) {
    {
        // A shop that cannot open (its template has no shop panel): the camera stays on the hole.
        PadWorld w;
        // Loaded under the popup's own name before the visit, so the pad's request finds a
        // template with a RectTransform and no panel component.
        w.world.Templates().Load(
            Json::parse(R"({"name": "PopupShop", "components": [{"type": "RectTransform"}]})"), "PopupShop.json");
        w.HoleTo(w.shopPad->Position(), 60);
        EXPECT_TRUE(w.gui->ShowingPopups().empty());
        EXPECT_NEAR(w.ViewShift(), 0.0f, 0.05f);
    }
    // A fresh world with the normal shop template. The block above has ended, so the first world
    // and its popups are destroyed before this one is built.
    PadWorld w;
    w.HoleTo(w.shopPad->Position(), 60);
    ASSERT_NE(PopupShop::Instance(), nullptr);
    EXPECT_EQ(w.gui->GetTopPopup(), PopupShop::Instance());
    EXPECT_NEAR(w.ViewShift(), -2.0f, 0.05f);
    w.HoleTo(w.away, 60);
    EXPECT_TRUE(w.gui->ShowingPopups().empty());
    EXPECT_NEAR(w.ViewShift(), 0.0f, 0.05f);
}

// A restored, grown hole can stand on the pads under the start screen: nothing opens before play, and a
// visit begins only once the hole in play drives off and comes back.
TEST(Pads, AHoleOutOfPlayOpensNoPopupUntilItComesBackInPlay) {
    PadWorld w;
    // Takes the hole out of play, undoing the constructor's ResetForPlaying.
    w.hole.behavior->CleanupForNewMapTransition();
    for (Transform* pad : {w.upgradePad, w.shopPad}) {
        w.HoleTo(pad->Position(), 60);
        EXPECT_TRUE(w.gui->ShowingPopups().empty());
        EXPECT_NEAR(w.ViewShift(), 0.0f, 0.05f);
        // Play begins while the hole already overlaps the trigger. No new enter follows, so the 30
        // steps must leave the popups closed.
        w.hole.behavior->ResetForPlaying();
        w.Steps(30);
        EXPECT_TRUE(w.gui->ShowingPopups().empty()) << "play began on the pad";
        w.HoleTo(w.away, 60);
        w.HoleTo(pad->Position(), 60);
        EXPECT_EQ(w.gui->ShowingPopups().size(), 1u);
        w.HoleTo(w.away, 60);
        EXPECT_TRUE(w.gui->ShowingPopups().empty());
        // Puts the hole out of play again, so the second pad is tested from the same state as the
        // first.
        w.hole.behavior->CleanupForNewMapTransition();
    }
}

TEST(Pads, TheSeasonalUpgradePadOpensTheSeasonalPopupNotTheNormalOne) {
    PadWorld w("halloween_map_01");
    auto* pad = w.map->GetComponentInChildren<HalloweenUpgradingSiteBehavior>();
    ASSERT_NE(pad, nullptr);
    // Must come before the visit, as the pad's popup is built from this template when it opens.
    w.AddStandInPanel(UiPanelType::PopupUpgradeHalloween);
    w.HoleTo(pad->GetTransform().Position(), 60);
    const UIPanel* seasonal = w.gui->GetPanel(UiPanelType::PopupUpgradeHalloween);
    ASSERT_NE(seasonal, nullptr);
    EXPECT_EQ(w.gui->GetTopPopup(), seasonal);
    EXPECT_EQ(w.gui->GetPanel(UiPanelType::PopupUpgrade), nullptr);
    EXPECT_NEAR(w.ViewShift(), -2.0f, 0.05f);
    w.HoleTo(w.away, 60);
    EXPECT_FALSE(seasonal->Object().ActiveSelf());
    EXPECT_NEAR(w.ViewShift(), 0.0f, 0.05f);
}

TEST(Pads, BuyingOnThePadGrowsAndSpeedsUpTheHoleAtOnce) {
    PadWorld w;
    const GameConfig& config = testing::ShippedConfig().Game;
    const double price = config.GetLevelConfigurationDetailedByLevel(1).GetUpgradePriceByLevel(1);
    // Enough for both purchases with 1 left over: at a price of 50 the hole would start with 101,
    // then hold 51, then 1.
    w.runtime.Money.Set(2 * price + 1.0);
    const float speed = w.hole.behavior->Speed();
    const float scale = w.hole.behavior->Scale();
    w.HoleTo(w.upgradePad->Position(), 40);
    ASSERT_TRUE(w.UpgradePopupShowing());
    PopupUpgrade* popup = PopupUpgrade::Instance();
    auto& widgets = *ui::WidgetSystem::Of(w.world);
    // Gives the layout a fixed size, so that the buttons have screen positions for tap to aim at.
    widgets.SetContentSize({540.0f, 960.0f});

    // Presses the centre of a button through the normal pointer path. The hit test first proves
    // that nothing else covers that point. A failed ASSERT leaves only this lambda, so the test
    // goes on to the checks after the tap.
    const auto tap = [&](const ui::Button& button) {
        const glm::vec2 at = widgets.ScreenCentre(button);
        ASSERT_EQ(widgets.ButtonAt(at), &button);
        widgets.PointerDown(at);
        widgets.PointerUp(at);
    };
    tap(*popup->upgradeSpeedButton->thisButton);
    // No step runs between the tap and this check, so the new speed has to be applied while the
    // tap is handled.
    EXPECT_FLOAT_EQ(w.hole.behavior->Speed(), config.GetPlayerSpeedByLevel(1));
    EXPECT_GT(w.hole.behavior->Speed(), speed);
    tap(*popup->upgradeScaleButton->thisButton);
    EXPECT_FLOAT_EQ(w.hole.behavior->Scale(), config.GetPlayerScaleByLevel(1));
    EXPECT_GT(w.hole.behavior->Scale(), scale);
    // The price is subtracted twice, as the two purchases do, so the exact comparison sees the
    // same rounding as the game.
    EXPECT_EQ(w.runtime.Money.Value(), 2 * price + 1.0 - price - price);
}

}  // namespace
}  // namespace sinkhole
