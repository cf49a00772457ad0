// PurchaseTest.cpp: the no-ads purchase through the simulated store in the whole game: buying, restoring,
// the answers and receipts that grant nothing, the initialisation retry and the purchase sheet.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <locale>
#include <memory>
#include <nlohmann/json.hpp>

#include "ads/AdManager.h"
#include "game/GameManager.h"
#include "game/IAPManager.h"
#include "platform/log/Log.h"
#include "platform/sdk/StoreSheet.h"
#include "platform/ui/WidgetSystem.h"
#include "play/GameApp.h"
#include "screens/MainScreen.h"
#include "screens/popups/PopupOfferNoAds.h"
#include "screens/popups/PopupSetting.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

// mkdtemp swaps the trailing XXXXXX for a unique suffix inside the buffer it is given, so the
// pattern has to be a mutable string and is changed in place. The new folder is readable by its
// owner alone. An empty path means the folder could not be made. Each caller removes its own
// folder at the end.
std::filesystem::path FreshDir(const std::string& name) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("sinkhole-iap-" + name + "-XXXXXX")).string();
    const char* made = ::mkdtemp(pattern.data());
    return made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
}

// The temporary stream closes at the end of the statement, so the text is on disk before a Shop
// starts on the folder. An existing file is truncated, which lets a test rewrite a folder's
// settings between two starts.
void WriteJson(const std::filesystem::path& file, const nlohmann::json& j) {
    std::ofstream(file) << j.dump();
}

// The store answers quickly and always initialises unless a test says otherwise; banners always fill and
// no app-open ad covers the start.
void WriteStore(const std::filesystem::path& dir, nlohmann::json overrides = nlohmann::json::object()) {
    nlohmann::json store{{"initSeconds", 0.2}, {"initFailure", 0.0}, {"answerSeconds", 0.1}};
    // Overrides replace whole top-level keys and leave the rest: initFailure 1.0 with initSeconds
    // 15.0 still keeps answerSeconds at 0.1. Each call starts again from these defaults, so a
    // second call on the same folder drops the overrides of the first.
    store.update(overrides);
    WriteJson(dir / "store.json", store);
    WriteJson(dir / "ad_network.json",
              {{"formats", {{"banner", {{"fill", 1.0}}}, {"appOpen", {{"fill", 0.0}}}}}});
}

// The whole game on the shipped data over a data folder, run frame by frame as the headless driver does.
struct Shop {
    // Managers and screens are reached through statics such as IAPManager::Existing(), so the
    // tests keep one Shop alive at a time; a restart is one Shop leaving its scope before the next
    // is built on the same folder.
    std::unique_ptr<GameApp> app;

    explicit Shop(const std::filesystem::path& dir, bool viewer = false) {
        GameAppSetup setup;
        setup.assetsDir = std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data";
        setup.dataDir = dir;
        setup.render = false;
        setup.adViewer = viewer;
        // The wall clock stands still at one moment: results do not depend on the day of the run,
        // and frames do not move it on.
        setup.now = [] { return DateTime::FromUnixSeconds(1'700'000'000); };
        app = std::make_unique<GameApp>(std::move(setup));
    }
    // Input goes in before the time scale is read. At scale 0 the fixed step is skipped, yet
    // Update still gets 0.02 s of unscaled time, so whatever runs on real time can go on while the
    // game is paused.
    void Frame(const InputFrame& input = {}) {
        app->OnInput(input);
        const double dt = 0.02 * app->TimeScale();
        if (dt > 0.0) app->FixedStep(dt);
        app->Update(dt, 0.02);
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, since a quotient such as 0.6 / 0.02 may land
        // just under 30 and lose a frame when cut. The seconds are unscaled: 7.0 is 350 frames
        // even if the game is paused.
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) Frame();
    }
    // Past the loading cover, with the store initialised.
    Shop& Started() {
        Run(7.0);
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions returning void. The test therefore goes on after a failure here.
        EXPECT_TRUE(Iap().IsInitialized());
        return *this;
    }
    GameManager& Gm() { return *app->Manager(); }
    IAPManager& Iap() { return *IAPManager::Existing(); }
    SimulatedStore& Store() { return *app->Purchasing(); }
    bool Owned() { return Gm().data->User.PurchasedNoAds; }
    // Presses a widget directly, without running a frame. The layout is brought up to date first
    // so that the centre is current, and a button that is covered or not hit at its centre gives
    // false instead of a press on something else.
    bool Tap(QFButton& button) {
        ui::WidgetSystem& widgets = *ui::WidgetSystem::Of(app->GetWorld());
        widgets.Layout();
        const glm::vec2 at = widgets.ScreenCentre(button);
        if (widgets.ButtonAt(at) != &button) return false;
        widgets.PointerDown(at);
        widgets.PointerUp(at);
        return true;
    }
    // Sends the tap through the app's own input, as the purchase sheet needs, with press and
    // release in separate frames. The 540 by 960 content size must match the size the sheet's
    // rectangles are laid out for.
    void TapAt(glm::vec2 at) {
        InputFrame input;
        input.contentWidth = 540;
        input.contentHeight = 960;
        input.pointers.push_back({PointerPhase::Down, -1, at.x, at.y});
        Frame(input);
        input.pointers[0].phase = PointerPhase::Up;
        Frame(input);
    }
};

TEST(Purchase, BuyingNoAdsSetsTheFlagSavesHidesBannerAndButtonAndHoldsAfterARestart) {
    const std::filesystem::path dir = FreshDir("buy");
    WriteStore(dir);
    log::Capture log;
    {
        Shop shop(dir);
        shop.Started();
        // If the first request is turned down, the comma expression runs two more seconds and asks
        // once more. The banner has to be up before the purchase, or its absence afterwards would
        // prove nothing.
        ASSERT_TRUE(shop.app->Ads()->Ads().ShowBanner() ||
                    (shop.Run(2.0), shop.app->Ads()->Ads().ShowBanner()));
        shop.Run(1.0);
        EXPECT_TRUE(shop.app->AdNetwork()->BannerVisible());
        // This test never taps through the initial screen, so the main screen may have to be shown
        // by hand.
        MainScreen* main = MainScreen::Instance() != nullptr ? MainScreen::Instance() : MainScreen::Show();
        ASSERT_NE(main, nullptr);
        shop.Run(0.5);
        ASSERT_TRUE(main->noAdsButton->Object().ActiveInHierarchy());

        // The main screen's button opens the offer; its buy button starts the purchase.
        ASSERT_TRUE(shop.Tap(*main->noAdsButton));
        shop.Run(0.6);
        PopupOfferNoAds* offer = PopupOfferNoAds::Instance();
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(shop.Tap(*offer->noadsButton));
        EXPECT_FALSE(shop.Owned());  // the store answers later, never inside the tap
        shop.Run(1.0);

        EXPECT_TRUE(shop.Owned());
        EXPECT_FALSE(GameManager::EnableAds());
        EXPECT_FALSE(shop.app->AdNetwork()->BannerVisible());
        EXPECT_FALSE(main->noAdsButton->Object().ActiveInHierarchy());
        EXPECT_TRUE(shop.Store().Owns("com.quillfox.starter.noads"));
        EXPECT_EQ(shop.Store().OpenTransactions(), 0u);
        // Reported once, at 1.99 × 0.7 in the invariant shortest form; no receipt text reaches the log.
        EXPECT_EQ(log.Count("purchase of 1.393 USD sent for validation"), 1);
        for (const log::Capture::Line& line : log.Lines()) {
            EXPECT_EQ(line.message.find("purchaseToken"), std::string::npos) << line.message;
            EXPECT_EQ(line.message.find("signature"), std::string::npos) << line.message;
        }
        // The store's file is the owner's alone.
        const auto perms = std::filesystem::status(dir / SimulatedStore::kOwnedFileName).permissions();
        EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none);
    }
    // No quit was delivered: what the next start finds is what the purchase saved.
    Shop again(dir);
    again.Started();
    EXPECT_TRUE(again.Owned());
    EXPECT_FALSE(GameManager::EnableAds());
    EXPECT_FALSE(again.app->Ads()->Ads().ShowBanner());
    std::filesystem::remove_all(dir);
}

TEST(Purchase, RestoreBringsNoAdsBackOnAFreshDataFolderHoldingTheStoresPurchase) {
    const std::filesystem::path bought = FreshDir("bought");
    const std::filesystem::path fresh = FreshDir("fresh");
    WriteStore(bought);
    WriteStore(fresh);
    {
        Shop shop(bought);
        shop.Started().Iap().BuyProduct(IapProductName::NoAds);
        shop.Run(1.0);
        ASSERT_TRUE(shop.Owned());
    }
    // A new phone: a fresh game, but the store still knows what the player owns.
    std::filesystem::copy_file(bought / SimulatedStore::kOwnedFileName,
                               fresh / SimulatedStore::kOwnedFileName);
    // Capturing starts only after the first phone's purchase, whose validation message would
    // otherwise break the zero count below.
    log::Capture log;
    Shop shop(fresh);
    shop.Started();
    // Only the store's file was copied, not the saved game, so start-up alone must not grant the
    // flag; the button press below has to.
    EXPECT_FALSE(shop.Owned());
    PopupSetting* settings = PopupSetting::Show();
    ASSERT_NE(settings, nullptr);
    shop.Run(0.6);
    ASSERT_TRUE(shop.Tap(*settings->btnRestorePurchase));
    shop.Run(0.5);
    EXPECT_TRUE(shop.Owned());
    EXPECT_FALSE(GameManager::EnableAds());
    EXPECT_EQ(log.Count("sent for validation"), 0);  // a restore is no new revenue
    std::filesystem::remove_all(bought);
    std::filesystem::remove_all(fresh);
}

TEST(Purchase, BadReceiptsAndUnfinishedAnswersGrantNothingAndCrashNothing) {
    struct Case {
        const char* name;
        nlohmann::json store;
        const char* logged;
        std::size_t leftOpen;  // transactions the store keeps offering
    };
    // A refused receipt or a pending answer leaves its transaction open; a cancelled or declined
    // one is finished and leaves none. The 60 pending seconds outlast the two seconds run after
    // buying, so that purchase cannot complete within the test.
    const Case cases[] = {
        {"malformed", {{"receipt", "malformed"}}, "refused: its receipt could not be read", 1},
        {"no payload", {{"receipt", "noPayload"}}, "refused: its receipt has no payload", 1},
        {"pending", {{"answer", "pending"}, {"pendingSeconds", 60}}, "is pending: nothing granted", 1},
        {"cancelled", {{"answer", "cancelled"}}, "failed: UserCancelled", 0},
        {"failed", {{"answer", "failed"}}, "failed: PaymentDeclined", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path dir = FreshDir("bad");
        WriteStore(dir, c.store);
        log::Capture log;
        Shop shop(dir);
        shop.Started().Iap().BuyProduct(IapProductName::NoAds);
        shop.Run(2.0);
        EXPECT_FALSE(shop.Owned());
        EXPECT_TRUE(GameManager::EnableAds());
        EXPECT_EQ(log.Count(c.logged), 1);
        EXPECT_EQ(log.Count("sent for validation"), 0);
        EXPECT_EQ(shop.Store().OpenTransactions(), c.leftOpen);
        std::filesystem::remove_all(dir);
    }
}

TEST(Purchase, AnUnreadReceiptIsOfferedAgainAndAPendingOneGrantsOnlyOnceItCompletes) {
    const std::filesystem::path dir = FreshDir("again");
    WriteStore(dir, {{"receipt", "malformed"}});
    {
        Shop shop(dir);
        shop.Started().Iap().BuyProduct(IapProductName::NoAds);
        shop.Run(1.0);
        ASSERT_FALSE(shop.Owned());
    }
    // Next start the store reads its receipts properly again and hands the open purchase over.
    WriteStore(dir, {{"answer", "pending"}, {"pendingSeconds", 5}});
    {
        Shop shop(dir);
        shop.Started();
        // Nothing is bought in this run: the transaction left open by the previous start is
        // granted during start-up and then closed.
        EXPECT_TRUE(shop.Owned());
        EXPECT_EQ(shop.Store().OpenTransactions(), 0u);
    }
    std::filesystem::remove_all(dir);

    const std::filesystem::path pending = FreshDir("pending");
    WriteStore(pending, {{"answer", "pending"}, {"pendingSeconds", 5}});
    log::Capture log;
    Shop shop(pending);
    shop.Started().Iap().BuyProduct(IapProductName::NoAds);
    // Three seconds fall short of the five pending ones, and the next three carry the total to
    // six, past completion.
    shop.Run(3.0);
    EXPECT_FALSE(shop.Owned());
    shop.Run(3.0);
    EXPECT_TRUE(shop.Owned());
    EXPECT_EQ(log.Count("purchase of 1.393 USD sent for validation"), 1);
    std::filesystem::remove_all(pending);
}

TEST(Purchase, InitialisationIsAskedEveryTenSecondsButNeverWhileAnAnswerIsToCome) {
    struct Case {
        double initSeconds;
        int requestsAfter36s;
    };
    // Answered in 1 s: asked at 0, 10, 20, 30. Answered in 15 s: at 0 and 20 (10 and 30 still wait).
    for (const Case c : {Case{1.0, 4}, Case{15.0, 2}}) {
        const std::filesystem::path dir = FreshDir("retry");
        WriteStore(dir, {{"initFailure", 1.0}, {"initSeconds", c.initSeconds}});
        Shop shop(dir);
        // Started() would fail here, as it expects an initialised store. With 15 s answers, the
        // request made at 20 is answered at 35 and the next would come at 40, so stopping at 36
        // leaves the count at 2.
        shop.Run(36.0);
        EXPECT_FALSE(shop.Iap().IsInitialized());
        EXPECT_EQ(shop.Iap().InitRequests(), c.requestsAfter36s) << c.initSeconds;
        std::filesystem::remove_all(dir);
    }
}

TEST(Purchase, TheSheetPausesTheGameAndTakesTheTapsBuyBuysCancelDoesNot) {
    for (const bool buy : {false, true}) {
        SCOPED_TRACE(buy ? "buy" : "cancel");
        const std::filesystem::path dir = FreshDir("sheet");
        WriteStore(dir);
        // With a viewer the sheet waits for a tap; in the tests without one the store answers by
        // itself.
        Shop shop(dir, /*viewer=*/true);
        shop.Started();
        const double scale = shop.app->TimeScale();
        shop.Iap().BuyProduct(IapProductName::NoAds);
        // The sheet is looked for one frame after the request.
        shop.Frame();
        ASSERT_NE(shop.Store().Sheet(), nullptr);
        EXPECT_EQ(shop.Store().Sheet()->priceText, "$1.99");
        EXPECT_EQ(shop.app->TimeScale(), 0.0);  // paused behind the sheet
        const StoreSheetRects r = LayOutStoreSheet({540.0f, 960.0f});
        shop.TapAt(buy ? r.BuyCentre() : r.CancelCentre());
        shop.Run(1.0);
        EXPECT_EQ(shop.Store().Sheet(), nullptr);
        EXPECT_EQ(shop.app->TimeScale(), scale);
        EXPECT_EQ(shop.Owned(), buy);
        std::filesystem::remove_all(dir);
    }
}

TEST(Purchase, TheRemoteSwitchTurnsAdsOffLikeThePurchaseAndABadDelayKeepsItsDefault) {
    const std::filesystem::path dir = FreshDir("remote");
    WriteStore(dir);
    WriteJson(dir / "remote_config.json", {{"AdsEnabled", false}, {"DelayFirstInter", -10}});
    Shop shop(dir);
    shop.Started();
    EXPECT_FALSE(GameManager::EnableAds());
    EXPECT_FALSE(shop.Owned());
    EXPECT_FALSE(shop.app->Ads()->Ads().ShowBanner());
    // The file asks for -10 and the field still holds 60, while AdsEnabled from the same file was
    // applied: one bad value does not discard the others.
    EXPECT_EQ(shop.app->Services().remoteConfig->delayFirstInter, 60);
    std::filesystem::remove_all(dir);
}

TEST(Purchase, TheReportedPriceIsTheInvariantShortestFormOfSevenTenths) {
    try {
        // The constructor throws where this locale is not installed; the prices are then checked
        // under the current locale.
        std::locale::global(std::locale("de_DE.UTF-8"));  // a comma locale, where one is installed
    } catch (const std::runtime_error&) {
    }
    const std::pair<double, const char*> cases[] = {
        {1.99, "1.393"}, {0.99, "0.693"}, {1.0, "0.7"}, {0.0, "0"}};
    for (const auto& [price, text] : cases) EXPECT_EQ(IAPManager::ReportedPrice(price), text) << price;
    // The global locale belongs to the whole process, so it is put back for later tests. EXPECT_EQ
    // does not leave the function on a mismatch, so this line is still reached.
    std::locale::global(std::locale::classic());
}

}  // namespace
}  // namespace sinkhole
