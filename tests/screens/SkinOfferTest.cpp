// SkinOfferTest.cpp: the special offer's search order, the rating prompt's store page and logged answers, the
// bonus texts and the address check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "game/AnalyticManager.h"
#include "platform/app/AddressOpener.h"
#include "screens/PopupRate.h"
#include "uikit/QFButton.h"
#include "screens/PopupSpecialOffer.h"
#include "screens/SkinBonusText.h"

namespace sinkhole {
namespace {

using testing::ScreensFixture;

// The values of every "RateAction" logged.
class RateAnswers final : public IAnalytics {
public:
    std::vector<std::string> values;
    void LogEvent(std::string_view name, const nlohmann::json& parameters) override {
        // An event without a "value" parameter is recorded as "?", so it shows up as a mismatch in
        // the comparison instead of passing unnoticed.
        if (name == AnalyticEvent::rateAction) values.push_back(parameters.value("value", std::string("?")));
    }
    void SetUserProperty(std::string_view, std::string_view) override {}
};

UserData FreshUser() {
    // The fixed time keeps the user data the same on every run, whatever the clock says.
    return UserData(DateTime::FromUnixSeconds(1'700'000'000));
}

// Offers in a row from a fresh player, each found skin moving the start on.
std::vector<int> Offers(const UserData& user, int count) {
    std::vector<int> shown;
    int start = kFirstOfferSkin;
    // The count is what ends the loop for a player who owns nothing: the user is never changed
    // here, so the offers would go on from 26 back to 4 without end.
    for (int i = 0; i < count; ++i) {
        const int skin = FindOfferSkin(user, start, kSkinCount);
        // A negative result means that no skin is left to offer; the list then comes back shorter
        // than the count.
        if (skin < 0) break;
        shown.push_back(skin);
        start = NextOfferStart(skin, kSkinCount);
    }
    return shown;
}

TEST(SpecialOffer, AFreshPlayerIsOfferedFifteenToTheLastThenFromFourOn) {
    // Fifteen offers reach past the wrap: twelve from 15 to 26, then three from 4 on. Skins 0 to 3
    // do not appear after 26.
    const std::vector<int> expected = {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 4, 5, 6};
    EXPECT_EQ(Offers(FreshUser(), 15), expected);
}

TEST(SpecialOffer, OwnedSkinsAreSkippedAndNothingLeftOrAStartOutsideTheListOffersNothing) {
    UserData user = FreshUser();
    // A skin becomes owned by setting its watched count to the count it needs, so 16 to 20 are
    // owned while 15 stays open.
    for (int skin = 16; skin <= 20; ++skin) user.SetAdsWatchedForSkin(skin, user.AdsNeededForSkin(skin));
    EXPECT_EQ(FindOfferSkin(user, 16, kSkinCount), 21);
    // Past the last open skin the search wraps to 4, whichever path it came by.
    for (int skin = 21; skin < kSkinCount; ++skin) user.SetAdsWatchedForSkin(skin, user.AdsNeededForSkin(skin));
    // Skin 15 is still open, yet the answer is 4: after 26 the search goes on at the wrap skin,
    // not at the first offer skin.
    EXPECT_EQ(FindOfferSkin(user, 16, kSkinCount), 4);
    EXPECT_EQ(NextOfferStart(26, kSkinCount), kOfferWrapSkin);
    for (int skin = 0; skin < kSkinCount; ++skin) user.SetAdsWatchedForSkin(skin, user.AdsNeededForSkin(skin));
    for (const int start : {4, 15, 26}) EXPECT_EQ(FindOfferSkin(user, start, kSkinCount), -1) << start;
    const UserData fresh = FreshUser();
    // A fresh player has open skins, so the -1 comes from the start alone. With 27 skins, -27 has
    // a remainder of 0, so a start reduced by remainder would wrongly count as inside the list.
    for (const int start : {-1, -27, kSkinCount, 100}) EXPECT_EQ(FindOfferSkin(fresh, start, kSkinCount), -1) << start;
}

TEST(SkinBonusText, FractionsReadAsPercentages) {
    struct Case {
        float fraction;
        const char* text;
    };
    // 0.05f and 0.1f are not exact in binary, so the text has to drop that error while it keeps
    // the real half in 12.5.
    for (const Case c : {Case{0.05f, "5"}, Case{0.1f, "10"}, Case{0.125f, "12.5"}, Case{1.0f, "100"}, Case{0.0f, "0"}})
        EXPECT_EQ(PercentText(c.fraction), c.text) << c.fraction;
    SkinDetail detail;
    detail.increaseSpeed = 0.05f;
    detail.increaseIncome = 0.1f;
    // With two bonuses each takes one line, number and name together; a single bonus, checked
    // below, breaks between the number and the name instead.
    EXPECT_EQ(SkinBonusShort(detail), "+5% SPEED\n+10% INCOME");
    EXPECT_EQ(SkinBonusShort(SkinDetail{}), "");
    SkinDetail one;
    one.increaseCapacity = 0.1f;
    EXPECT_EQ(SkinBonusShort(one), "+10%\nCAPACITY");
}

TEST(AddressOpener, OnlyPlainHttpAndHttpsAddressesAreOpenable) {
    for (const char* good : {"https://store.example/app?id=a.b", "http://example.org/x"})
        EXPECT_TRUE(IsOpenableAddress(good)) << good;
    // The two addresses with nothing after the slashes, or only a path, have no host; a space or a
    // line break rules an address out as well. "HTTPS:/x" has one slash too few, so it does not
    // tell how an upper-case scheme is treated.
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "https://", "https:///path",
                            "https://a b", "https://a\nb", "--help", "ftp://example.org", "HTTPS:/x"})
        EXPECT_FALSE(IsOpenableAddress(bad)) << bad;
    // The address itself passes the check above, so the refusal comes from the opener as
    // constructed by default, and its count stays at 0.
    AddressOpener logOnly;
    EXPECT_FALSE(logOnly.Open("https://example.org"));
    EXPECT_EQ(logOnly.Opened(), 0);
}

// Rating with the stars given (index 3 is four stars) logs "Yes", refusing logs "No"; only five stars open
// the store page; every answer closes the prompt and none starts play.
TEST(RatePopup, OnlyFiveStarsOpenTheStorePageAndTheAnswersAreLogged) {
    ScreensFixture f;
    RateAnswers answers;
    f.context.analytics = &answers;
    f.world.CreateObject("AnalyticManager").AddComponent<AnalyticManager>();
    std::vector<std::string> opened;
    f.context.keys.StorePage = "https://store.example/app?id=";
    f.context.gameSetting.packageName = "game.pkg";
    // The address is recorded instead of opened, and copied into a string because the view need
    // not outlive the call. Returning true reports a successful opening to the prompt.
    f.context.openAddress = [&opened](std::string_view address) {
        opened.emplace_back(address);
        return true;
    };
    struct Case {
        int star;  // -1: refuse
        bool opens;
        const char* logged;
    };
    // The cases share one fixture, so the two lists are emptied before each one, and the start
    // count checked at the end covers all four answers.
    for (const Case c : {Case{3, false, "Yes"}, Case{4, true, "Yes"}, Case{0, false, "Yes"}, Case{-1, false, "No"}}) {
        SCOPED_TRACE(c.star);
        opened.clear();
        answers.values.clear();
        PopupRate* rate = PopupRate::Show();
        ASSERT_NE(rate, nullptr);
        // starCount is an index, so 4 means five stars. The second case finds it at 4 again
        // although the first one chose 3: a choice does not carry over to the next showing.
        EXPECT_EQ(rate->starCount, 4);
        if (c.star >= 0) {
            rate->OnClickRate(c.star);
            EXPECT_EQ(rate->imgStar[0]->colour, PopupRate::kLit);
            EXPECT_EQ(rate->imgStar[4]->colour, c.star == 4 ? PopupRate::kLit : PopupRate::kUnlit);
            ASSERT_TRUE(f.Tap(*rate->rateButton));
        } else {
            ASSERT_TRUE(f.Tap(*rate->refuseButton));
        }
        EXPECT_EQ(PopupRate::Instance(), nullptr);
        // The opened address is the store page followed directly by the package name.
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{"https://store.example/app?id=game.pkg"}
                                  : std::vector<std::string>{});
        EXPECT_EQ(answers.values, std::vector<std::string>{c.logged});
        f.Frames(30);
    }
    EXPECT_EQ(f.startPlays, 0);
}

}  // namespace
}  // namespace sinkhole
