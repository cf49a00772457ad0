// PlayScreenshotTest.cpp: off-screen pictures of the first level in play, drawn as the window draws them
// (the 3D scene, then the interface): the initial screen, the main screen with the hole full (its lid shut,
// the "FULL" sign and the guide's arrows to the selling and the upgrading pad), the upgrade popup on its
// pad, the settings popup over it and alone, and the victory screen; the way to the exit, with its beacon;
// the simulated network's banner over play, an interstitial counting down and a rewarded ad that can be
// closed; the no-ads offer and the store's purchase sheet over the game; a buff pick-up on the map, its popup
// and the buff running; level 2's bonus level: the countdown, the creatures being swallowed, the bonus
// reward. SINKHOLE_UPDATE_DOCS=1 also writes them to docs/ as play-*.png, ads-*.png and bonus-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ads/AdStack.h"
#include "base/config/ConfigManager.h"
#include "base/util/NumberFormatter.h"
#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "gameplay/BuffOnMapBehavior.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/GameplayContext.h"
#include "gameplay/MapController.h"
#include "gameplay/MobBehavior.h"
#include "gameplay/MobController.h"
#include "gameplay/ObstacleBehavior.h"
#include "gameplay/hole/HoleBehavior.h"
#include "gameplay/hole/HoleGuide.h"
#include "level/BonusLevelMapController.h"
#include "level/BuffController.h"
#include "level/LevelLoader.h"
#include "level/LevelManager.h"
#include "platform/physics/CharacterMover.h"
#include "platform/render/GlRenderer.h"
#include "platform/runtime/World.h"
#include "platform/sdk/AdCard.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/sdk/StoreSheet.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetSystem.h"
#include "play/GameApp.h"
#include "play/GamePictures.h"
#include "screens/MainScreen.h"
#include "screens/PopupBuffs.h"
#include "screens/PopupSpecialBuff.h"
#include "screens/PopupUpgrade.h"
#include "screens/ScreenInitialScreen.h"
#include "screens/bonus/PopupCountDown.h"
#include "screens/bonus/ScreenBonusLevelReward.h"
#include "screens/bonus/ScreenBonusMain.h"
#include "screens/effects/EffectOverlay.h"
#include "screens/effects/GiftFlight.h"
#include "screens/popups/PopupOfferNoAds.h"
#include "screens/popups/PopupSetting.h"
#include "screens/popups/VictoryScreen.h"
#include "uikit/GUIManager.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

using testing::ColourAt;
using testing::kHeight;
using testing::kWidth;

// The game for the pictures; `prepare` may write files into the fresh data folder and change the setup
// before the game starts.
struct PlayPictures : testing::GamePictures {
    explicit PlayPictures(
        const std::function<void(const std::filesystem::path& dataDir, GameAppSetup&)>& prepare = {})
        : GamePictures("play-shots") {
        if (!gl.Ok()) return;
        GameAppSetup setup = Setup();
        if (prepare) prepare(dataDir, setup);
        Launch(std::move(setup));
    }
    HoleBehavior& Hole() { return *app->Hole()->Parts().behavior; }
};

// How many pixels of the picture are close to a display colour.
int CountNear(const std::vector<unsigned char>& pixels, glm::vec3 colour, float within = 0.12f) {
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            count += glm::length(ColourAt(pixels, x, y) - colour) < within ? 1 : 0;
    }
    return count;
}

// Tops the hole up to full with props from far up the street (caught straight into the holder).
void FillUp(PlayPictures& play) {
    HoleBehavior& hole = play.Hole();
    ConsumedObstacleHolder& holder = *hole.consumedObstacleHolder;
    const MapController* map = play.app->Level()->CurrentMap;
    ASSERT_NE(map, nullptr);
    std::vector<GameObject*> far;
    for (ObstacleBehavior* prop :
         map->obstacleHolderTransform->Object().GetComponentsInChildren<ObstacleBehavior>()) {
        if (!prop->IsCollected() && prop->GetTransform().Position().z > 40.0f) far.push_back(&prop->Object());
    }
    for (GameObject* prop : far) {
        if (hole.IsFull()) break;
        holder.Catch(*prop);
        play.Frame();
    }
    ASSERT_TRUE(hole.IsFull());
}

// The money for the cheapest next upgrade.
double UpgradePrice(PlayPictures& play) {
    const RuntimeData& runtime = *play.app->Manager()->RuntimeData;
    const auto* config = play.app->GetWorld().GetService<ConfigManager>();
    return config->Game.GetLevelConfigurationDetailedByLevel(runtime.Level.Value()).GetUpgradePriceByLevel(1);
}

TEST(PlayPictures, TheFirstLevelFromItsInitialScreenToItsVictory) {
    PlayPictures play;
    if (!play.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << play.gl.Error();
    ASSERT_TRUE(play.renderer->Ready()) << play.renderer->Error();
    // The loading cover names the game: its gold title stands on the dark blue.
    play.Frames(1.0);
    const auto loading = play.Shoot("play-loading");
    int gold = 0;
    for (int y = kHeight / 4 - 30; y < kHeight / 4 + 30; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const glm::vec3 c = ColourAt(loading, x, y);
            gold += c.r > 0.8f && c.g > 0.6f && c.b < 0.55f;
        }
    }
    EXPECT_GT(gold, 500) << "no title on the loading cover";
    play.Frames(6.0);
    ASSERT_NE(play.app->Hole(), nullptr);
    ASSERT_NE(ScreenInitialScreen::Instance(), nullptr);
    const auto initial = play.Shoot("play-initial");
    // The hole's dark pit in the middle, lit ground around it.
    EXPECT_LT(glm::length(ColourAt(initial, kWidth / 2, 500)), 0.35f);
    EXPECT_GT(glm::length(ColourAt(initial, 120, 600)), 0.6f);

    // The first tap, then straight up the street over the mailbox and the cone.
    play.Tap({270, 700});
    ASSERT_NE(MainScreen::Instance(), nullptr);
    play.Frames(2.5, 0.0f, 1.0f);
    play.Frames(1.0);
    EXPECT_GT(play.app->Ledger().PropsSwallowed(), 0);

    // Full: the lid shuts, the "FULL" sign and the arrow to the selling pad show; with money for an upgrade
    // (resting 2 s) the arrow to the upgrading pad shows too.
    FillUp(play);
    play.app->Manager()->RuntimeData->Money.Set(UpgradePrice(play));
    play.Frames(2.4);
    // Filling up passed the first progress point, whose capacity pick-up drops where the hole stands: a
    // player closes its popup and backs off the pick-up to look at the full hole.
    const float backOff = PopupCapacityBuff::Instance() != nullptr ? 1.2f : 0.0f;
    if (PopupCapacityBuff* offer = PopupCapacityBuff::Instance(); offer != nullptr && offer->CloseButton) {
        play.Tap(ui::WidgetSystem::Of(play.app->GetWorld())->ScreenCentre(*offer->CloseButton));
        play.Frames(backOff, 0.0f, -1.0f);
        play.Frames(1.0);
    }
    ASSERT_EQ(GUIManager::Of(play.app->GetWorld())->GetTopPopup(), nullptr) << "a popup over the full hole";
    HoleGuide& guide = *play.app->Hole()->Parts().guide;
    ASSERT_TRUE(guide.IsShowing(HoleGuide::Arrow::SellingPad));
    ASSERT_TRUE(guide.IsShowing(HoleGuide::Arrow::UpgradePad));
    const auto full = play.Shoot("play-main");
    // The sign's red and the arrows' green and blue, each over a fair patch of the picture.
    EXPECT_GT(CountNear(full, {0.90f, 0.25f, 0.22f}), 800) << "the FULL sign and the lid";
    EXPECT_GT(CountNear(full, {0.27f, 0.81f, 0.40f}), 300) << "the arrow to the selling pad";
    EXPECT_GT(CountNear(full, {0.20f, 0.61f, 0.94f}), 300) << "the arrow to the upgrading pad";

    // Back down and right onto the upgrade pad: its popup opens.
    play.Frames(2.6 - backOff, 0.0f, -1.0f);
    play.Frames(1.6, 1.0f, 0.0f);
    play.Frames(1.0);
    ASSERT_NE(PopupUpgrade::Instance(), nullptr) << "hole at " << play.Hole().GetTransform().Position().x
                                                 << ", " << play.Hole().GetTransform().Position().z;
    const auto upgrade = play.Shoot("play-upgrade");
    // The settings opened over it leave its close button in sight (dimmed, not under the settings box).
    ui::WidgetSystem& widgets = *ui::WidgetSystem::Of(play.app->GetWorld());
    ASSERT_NE(PopupUpgrade::Instance()->CloseButton, nullptr);
    const glm::vec2 upgradeClose = widgets.ScreenCentre(*PopupUpgrade::Instance()->CloseButton);
    play.Tap(widgets.ScreenCentre(*MainScreen::Instance()->settingButton));
    play.Frames(1.0);
    ASSERT_NE(PopupSetting::Instance(), nullptr);
    const auto both = play.Shoot("play-settings-over-upgrade");
    // Around the button not one pixel of the settings box's cream, and the button's red, dimmed, below
    // its centre (between the arms of its cross).
    const int cx = static_cast<int>(upgradeClose.x), cy = static_cast<int>(upgradeClose.y);
    int cream = 0;
    for (int y = cy - 30; y <= cy + 30; ++y) {
        for (int x = std::max(cx - 30, 0); x <= std::min(cx + 30, kWidth - 1); ++x) {
            cream += glm::length(ColourAt(both, x, y) - glm::vec3(1.0f, 0.965f, 0.898f)) < 0.08f ? 1 : 0;
        }
    }
    EXPECT_EQ(cream, 0) << "the settings box lies over the upgrade popup's close button";
    const glm::vec3 underDim = ColourAt(both, cx, cy + 18);
    EXPECT_GT(underDim.r, underDim.g + 0.1f);
    EXPECT_LT(glm::length(underDim), glm::length(ColourAt(upgrade, cx, cy + 18)));
    PopupSetting::Instance()->Close();
    play.Frames(1.0);
    ASSERT_NE(PopupUpgrade::Instance(), nullptr);

    // Off the pad, then the settings button of the main screen.
    play.Frames(1.0, -1.0f, 0.0f);
    play.Frames(1.0);
    EXPECT_EQ(PopupUpgrade::Instance(), nullptr);
    MainScreen* main = MainScreen::Instance();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->settingButton, nullptr);
    play.Tap(widgets.ScreenCentre(*main->settingButton));
    play.Frames(1.0);
    ASSERT_NE(PopupSetting::Instance(), nullptr);
    play.Shoot("play-settings");
    PopupSetting::Instance()->Close();
    play.Frames(1.0);

    // Bundles worth 1 250 swallowed over the level, then the last end-of-level prop falling in opens the
    // victory screen.
    GameManager& gm = *GameManager::Existing();
    const double before = gm.Money().CreditedThisLevel();
    gm.Money().CreditNow(1250.0, MoneySource::Bundle);
    GameplayContext* context = GameplayContext::Of(play.app->GetWorld());
    ASSERT_NE(context, nullptr);
    context->showLevelEnd(false);
    play.Frames(1.5);
    VictoryScreen* victory = VictoryScreen::Instance();
    ASSERT_NE(victory, nullptr);
    ASSERT_NE(victory->earnedLb, nullptr);
    ASSERT_NE(victory->nextLevelLb, nullptr);
    // What the money owner credited over the level, and the level that comes next.
    EXPECT_DOUBLE_EQ(gm.Money().CreditedThisLevel(), before + 1250.0);
    EXPECT_EQ(victory->earnedLb->Text(), "+" + NumberFormatter::FormatNumber(gm.Money().CreditedThisLevel()));
    EXPECT_EQ(victory->nextLevelLb->Text(), "Next: Level 2");
    play.Shoot("play-victory");
}

TEST(PlayPictures, NearTheEndTheExitArrowLeadsToTheBeaconOverTheTrophies) {
    PlayPictures play;
    if (!play.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << play.gl.Error();
    ASSERT_TRUE(play.renderer->Ready()) << play.renderer->Error();
    play.Frames(7.0);
    play.Tap({270, 700});
    play.Frames(0.5);
    // Progress past 0.95: the trophies come out at the exit, and the guide points there.
    play.app->Manager()->RuntimeData->LevelProgressPercentage.Set(0.96f);
    play.Frames(0.2);
    HoleGuide& guide = *play.app->Hole()->Parts().guide;
    ASSERT_TRUE(guide.IsShowing(HoleGuide::Arrow::Exit));
    const MapController* map = play.app->Level()->CurrentMap;
    ASSERT_NE(map, nullptr);
    // Some of the way there, off to one side so the arrow points across and up the picture.
    play.Hole().GetTransform().SetPosition(map->levelTransitionEndPoint->Position() +
                                           glm::vec3(-2.5f, 0.0f, -9.5f));
    play.Frames(2.0);
    const auto exit = play.Shoot("play-exit");
    EXPECT_GT(CountNear(exit, {1.0f, 0.83f, 0.23f}, 0.15f), 300) << "the exit arrow, the beacon and its ring";
}

// Every format fills and shows (no app-open ad over the start), and someone is there to close them.
void EveryAdShows(const std::filesystem::path& dataDir, GameAppSetup& setup) {
    setup.adViewer = true;
    std::ofstream(dataDir / "notifications.json") << R"({"permission": 1})";  // answered on an earlier start
    std::ofstream(dataDir / "ad_network.json") << R"({"formats": {
        "interstitial": {"fill": 1, "displayFailure": 0}, "rewarded": {"fill": 1, "displayFailure": 0},
        "banner": {"fill": 1}, "appOpen": {"fill": 0}}})";
}

TEST(PlayPictures, TheBannerOverPlayAnInterstitialAndARewardedAd) {
    PlayPictures play(EveryAdShows);
    if (!play.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << play.gl.Error();
    ASSERT_TRUE(play.renderer->Ready()) << play.renderer->Error();
    play.Frames(7.0);
    play.Tap({270, 700});
    MainScreen* main = MainScreen::Instance();
    ASSERT_NE(main, nullptr);
    play.Frames(2.5, 0.0f, 1.0f);
    SimulatedAdNetwork* network = play.app->AdNetwork();
    ASSERT_NE(network, nullptr);
    ASSERT_TRUE(network->BannerVisible());
    const auto banner = play.Shoot("ads-banner");
    // The strip is the banner's card colour, and the main screen's buttons sit above it.
    const float strip = network->Settings().bannerHeight;
    EXPECT_GT(glm::length(ColourAt(banner, 4, kHeight - 2)), 1.6f);
    ui::WidgetSystem* widgets = ui::WidgetSystem::Of(play.app->GetWorld());
    for (QFButton* button : {main->settingButton, main->shopButton, main->giftButton, main->noAdsButton}) {
        ASSERT_NE(button, nullptr);
        EXPECT_LT(widgets->ScreenCentre(*button).y, kHeight - strip - 20.0f);
    }

    AdManager& ads = play.app->Ads()->Ads();
    ASSERT_TRUE(ads.IsInterstitialAdReady());
    ASSERT_TRUE(ads.ShowInterstitialAd("CloseShop", nullptr, nullptr));
    play.Frames(1.0);
    ASSERT_NE(network->Showing(), nullptr);
    EXPECT_FALSE(network->Showing()->closable);
    const auto inter = play.Shoot("ads-interstitial");
    // The game is covered: the card's white in the middle, the dark shade at the edge.
    EXPECT_GT(glm::length(ColourAt(inter, kWidth / 2, kHeight - 200)), 1.6f);
    EXPECT_LT(glm::length(ColourAt(inter, 4, kHeight / 2)), 0.2f);
    play.Frames(2.5);
    ASSERT_TRUE(network->Showing()->closable);
    play.Tap(LayOutAdCard(glm::vec2(kWidth, kHeight)).CloseCentre());
    play.Frames(1.0);
    EXPECT_EQ(network->Showing(), nullptr);

    int rewards = 0;
    ASSERT_TRUE(ads.IsRewardAdReady());
    ASSERT_TRUE(ads.ShowRewardedAd("UpgradeSpeed", nullptr, nullptr, [&] { ++rewards; }));
    play.Frames(5.5);
    ASSERT_NE(network->Showing(), nullptr);
    EXPECT_TRUE(network->Showing()->closable);
    play.Shoot("ads-rewarded");
    play.Tap(LayOutAdCard(glm::vec2(kWidth, kHeight)).CloseCentre());
    play.Frames(1.0);
    EXPECT_EQ(network->Showing(), nullptr);
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace sinkhole

namespace sinkhole {
namespace {

// Someone answers the store's sheet: the store always starts, no app-open ad covers the start, and the
// notification question was answered on an earlier start.
void StoreAnswered(const std::filesystem::path& dataDir, GameAppSetup& setup) {
    std::ofstream(dataDir / "store.json") << R"({"initFailure": 0, "initSeconds": 0.2})";
    std::ofstream(dataDir / "ad_network.json") << R"({"formats": {"appOpen": {"fill": 0}}})";
    std::ofstream(dataDir / "notifications.json") << R"({"permission": 1})";
    setup.adViewer = true;
}

TEST(PlayPictures, TheNoAdsOfferAndTheStoresPurchaseSheetOverTheGame) {
    PlayPictures play(StoreAnswered);
    if (!play.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << play.gl.Error();
    ASSERT_TRUE(play.renderer->Ready()) << play.renderer->Error();
    play.Frames(7.0);
    play.Tap({270, 700});
    play.Frames(1.0);
    MainScreen* main = MainScreen::Instance();
    ASSERT_NE(main, nullptr);
    ui::WidgetSystem& widgets = *ui::WidgetSystem::Of(play.app->GetWorld());
    play.Tap(widgets.ScreenCentre(*main->noAdsButton));
    play.Frames(1.0);
    PopupOfferNoAds* offer = PopupOfferNoAds::Instance();
    ASSERT_NE(offer, nullptr);
    const auto offerPicture = play.Shoot("play-offer-noads");
    // The green buy button with the store's price, the cream box around the badge.
    const glm::vec2 buy = widgets.ScreenCentre(*offer->noadsButton);
    const glm::vec3 green = ColourAt(offerPicture, static_cast<int>(buy.x) - 110, static_cast<int>(buy.y));
    EXPECT_GT(green.g, green.r + 0.15f);

    play.Tap(buy);
    play.Frames(0.2);
    ASSERT_NE(play.app->Purchasing()->Sheet(), nullptr);
    EXPECT_EQ(play.app->TimeScale(), 0.0);
    const auto sheetPicture = play.Shoot("play-purchase-sheet");
    const StoreSheetRects r = LayOutStoreSheet({kWidth, kHeight});
    const glm::vec3 buyFace =
        ColourAt(sheetPicture, static_cast<int>(r.buyMin.x) + 20, static_cast<int>(r.BuyCentre().y));
    EXPECT_GT(buyFace.g, buyFace.r + 0.2f);
    EXPECT_GT(glm::length(ColourAt(sheetPicture, kWidth / 2, static_cast<int>(r.sheetMin.y) + 60)),
              1.6f);  // white

    play.Tap(r.BuyCentre());
    play.Frames(1.5);
    EXPECT_EQ(play.app->Purchasing()->Sheet(), nullptr);
    EXPECT_TRUE(play.app->Manager()->data->User.PurchasedNoAds);
    EXPECT_FALSE(main->noAdsButton->Object().ActiveInHierarchy());
}

TEST(PlayPictures, ABuffPickUpOnTheMapAndItsPopup) {
    PlayPictures play;
    if (!play.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << play.gl.Error();
    ASSERT_TRUE(play.renderer->Ready()) << play.renderer->Error();
    play.Frames(7.0);
    play.Tap({270, 700});
    ASSERT_NE(MainScreen::Instance(), nullptr);
    // The first point of level 1 passed: a capacity pick-up drops where the hole stands; the hole backs
    // off while it falls into place.
    RuntimeData& runtime = *play.app->Manager()->RuntimeData;
    runtime.LevelProgressPercentage.Set(0.11f);
    play.Frames(0.3);
    play.Frames(0.8, 0.0f, -1.0f);
    play.Frames(2.0);
    BuffController* buffs = play.app->GetWorld().GetService<BuffController>();
    ASSERT_NE(buffs, nullptr);
    ASSERT_EQ(buffs->GetTransform().Children().size(), 1u);
    const auto* pickup = buffs->GetTransform().Children()[0]->Object().GetComponent<BuffOnMapBehavior>();
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->type, MapBuffType::CAPACITYBUFF);
    EXPECT_TRUE(pickup->Touchable());
    play.Shoot("play-buff-map");

    // Back onto it: its popup opens; on level 1 the buff is free.
    play.Frames(0.8, 0.0f, 1.0f);
    play.Frames(0.6);
    PopupCapacityBuff* popup = PopupCapacityBuff::Instance();
    ASSERT_NE(popup, nullptr);
    play.Shoot("play-buff-popup");
    ASSERT_NE(popup->AdsButton, nullptr);
    play.Tap(ui::WidgetSystem::Of(play.app->GetWorld())->ScreenCentre(*popup->AdsButton));
    play.Frames(0.5);
    EXPECT_GE(runtime.CapacityBuffCounter.Value(), 29);  // the one-second tick may have run once
    EXPECT_EQ(play.Hole().Capacity(), HoleBehavior::kUnlimitedCapacity);
    // The buff runs: its main-screen button shows the time left.
    play.Frames(1.0);
    play.Shoot("play-buff-running");
    EXPECT_TRUE(buffs->GetTransform().Children().empty() ||
                buffs->GetTransform().Children()[0]->Object().Destroyed());
}

// The chest a special pick-up opens, with a skin in its free box (a new player's first chest) and a buff in
// the advertisement box; opened (free on level 1) it bursts, and copies of both boxes fly: the skin to the
// hole, the buff to its button on the main screen.
TEST(PlayPictures, TheChestAndItsRewardFlight) {
    PlayPictures play;
    if (!play.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << play.gl.Error();
    ASSERT_TRUE(play.renderer->Ready()) << play.renderer->Error();
    play.Frames(7.0);
    play.Tap({270, 700});
    ASSERT_NE(MainScreen::Instance(), nullptr);
    PopupSpecialBuff* chest = PopupSpecialBuff::Show(nullptr);
    ASSERT_NE(chest, nullptr);
    for (int i = 0; i < 100 && chest->adsGift != 2; ++i) {
        chest->generatedGift = false;
        chest->isNormalSkinGift = false;
        play.app->Manager()->data->User.FirstTimeChest = true;  // keep the skin in the free box
        chest = PopupSpecialBuff::Show(nullptr);
    }
    ASSERT_EQ(chest->adsGift, 2);
    ASSERT_TRUE(chest->isNormalSkinGift);
    play.Frames(0.6);
    const std::vector<unsigned char> closed = play.Shoot("play-chest");
    EXPECT_GT(CountNear(closed, glm::vec3(0.68f, 0.24f, 0.79f)), 2000) << "the purple ribbon and the gem";

    play.Tap(ui::WidgetSystem::Of(play.app->GetWorld())->ScreenCentre(*chest->claimAdsButton));
    EXPECT_EQ(chest->Flights(), 2);
    play.Frames(0.3);
    play.Shoot("play-chest-open");
    play.Frames(1.15);  // the popup has closed; the boxes are nearly there
    EXPECT_EQ(PopupSpecialBuff::Instance(), nullptr);
    EXPECT_EQ(EffectOverlay::Instance()->Object().GetComponentsInChildren<GiftFlight>().size(), 2u);
    play.Shoot("play-chest-flight");
}

// Level 2 ends; after the walk and the preview, the first tap opens the countdown; then the chase, with a
// few creatures falling into the grown hole; then the bonus reward.
TEST(PlayPictures, LevelTwosBonusLevelFromTheCountdownToTheReward) {
    PlayPictures play([](const std::filesystem::path&, GameAppSetup& setup) { setup.startLevel = 2; });
    if (!play.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << play.gl.Error();
    ASSERT_TRUE(play.renderer->Ready()) << play.renderer->Error();
    play.Frames(7.0);
    play.Tap({270, 700});
    play.app->Level()->EndCurrentLevel(true);  // the victory screen's continue after an even level
    play.Frames(11.0);  // the walk to the bonus map and its preview
    ASSERT_TRUE(play.app->Level()->IsBonusLevel());
    auto* bonus = dynamic_cast<BonusLevelMapController*>(play.app->Level()->Loader().MainMap());
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(ScreenInitialScreen::Instance(), nullptr);
    play.Tap({270, 700});
    play.Frames(1.0);
    ASSERT_NE(PopupCountDown::Instance(), nullptr);
    const auto countdown = play.Shoot("bonus-countdown");
    EXPECT_GT(CountNear(countdown, {0.94f, 0.28f, 0.44f}, 0.15f), 2000) << "the countdown's ring";

    play.Frames(2.0);
    ASSERT_TRUE(play.Hole().IsPlaying());
    MobController& stage = *bonus->mobController;
    ASSERT_TRUE(stage.Started());
    // The hole drives up among the creatures and five of them fall in.
    play.Hole().GetTransform().SetPosition({0.0f, 0.0f, 14.0f});
    play.Frames(1.5);
    int swallowed = 0;
    for (const auto& ref : stage.mobList) {
        MobBehavior* mob = ref.Get();
        if (mob == nullptr || swallowed == 5) continue;
        mob->OnTriggerEnter(*play.Hole().characterController);
        ++swallowed;
    }
    play.Frames(0.5);
    ASSERT_NE(ScreenBonusMain::Instance(), nullptr);
    // The hole may have swallowed one of them on its own as it arrived.
    const int count = ScreenBonusMain::Instance()->mobCount;
    EXPECT_GE(count, 5);
    EXPECT_EQ(count, stage.Swallowed());
    EXPECT_FLOAT_EQ(play.Hole().Scale(), MobController::HoleScaleFor(20 - count));
    const auto chase = play.Shoot("bonus-creatures");
    const int creatures = CountNear(chase, {0.97f, 0.51f, 0.67f}, 0.12f) +
                          CountNear(chase, {1.0f, 0.83f, 0.23f}, 0.12f) +
                          CountNear(chase, {0.41f, 0.86f, 0.49f}, 0.12f);
    EXPECT_GT(creatures, 300) << "pink, yellow and green creatures on the map";

    // Time's up; the reward screen closes the stage.
    stage.EndRound();
    ScreenBonusLevelReward::Show();
    play.Frames(0.8);
    const auto reward = play.Shoot("bonus-reward");
    EXPECT_GT(CountNear(reward, {0.18f, 0.62f, 0.27f}, 0.1f), 2000) << "the advertisement claim button";
}

}  // namespace
}  // namespace sinkhole
