// EffectOverlayTest.cpp: the money counter, the floating amounts, coin storms and their pools.
#include <gtest/gtest.h>

#include <string>

#include "OverlayFixture.h"
#include "base/util/NumberFormatter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "screens/effects/CoinShares.h"
#include "screens/effects/FloatingText.h"
#include "screens/effects/FlyingCoin.h"

namespace sinkhole {
namespace {

using testing::OverlayFixture;

std::vector<FlyingCoin*> CoinsInFlight(World& world) {
    std::vector<FlyingCoin*> flying;
    // Landed coins are kept in the pool as live objects of the same type, so only Flying() tells
    // the moving ones from the parked ones.
    for (FlyingCoin* coin : world.FindObjectsOfType<FlyingCoin>()) {
        if (coin->Flying()) flying.push_back(coin);
    }
    return flying;
}

TEST(EffectOverlay, TheCounterFollowsMoneyForAsLongAsTheOverlayLives) {
    OverlayFixture f;
    // The count is taken before any frame has run. The one extra subscriber below therefore
    // belongs to the overlay's start.
    const std::size_t before = f.runtime.Money.SubscriberCount();
    // Money is set before the overlay starts, so the counter has to read the current value then
    // and not only wait for the next change.
    f.runtime.Money.Set(1250.0);
    f.Seconds(0.1);
    ASSERT_TRUE(f.overlay->StartedUp());
    EXPECT_EQ(f.overlay->coinText->Text(), NumberFormatter::FormatNumber(1250.0));
    EXPECT_EQ(f.runtime.Money.SubscriberCount(), before + 1);
    f.runtime.Money.Set(3'400'000.0);
    EXPECT_EQ(f.overlay->coinText->Text(), "3.4M");

    EXPECT_EQ(EffectOverlay::Instance(), f.overlay);
    // Destroy only marks the object; FlushDestroyed carries it out, and after that the instance is
    // gone and the subscription with it.
    f.world.Destroy(f.overlay->Object());
    f.world.FlushDestroyed();
    EXPECT_EQ(EffectOverlay::Instance(), nullptr);
    f.runtime.Money.Set(7.0);  // reaches no destroyed label
    EXPECT_EQ(f.runtime.Money.SubscriberCount(), before);
}

TEST(EffectOverlay, ShowCoinTextSwitchesTheCounter) {
    OverlayFixture f;
    // The switch acts on the label's parent, so whatever else hangs under that object is hidden
    // along with the text.
    GameObject& counter = f.overlay->coinText->GetTransform().Parent()->Object();
    f.overlay->ShowCoinText(false);
    EXPECT_FALSE(counter.ActiveSelf());
    f.overlay->ShowCoinText(true);
    EXPECT_TRUE(counter.ActiveSelf());
}

TEST(EffectOverlay, TheCounterShowsTheHalloweenMoneyInTheHalloweenScene) {
    for (const bool halloween : {false, true}) {
        OverlayFixture f;
        f.halloween = halloween;
        f.Seconds(0.05);
        EXPECT_EQ(f.overlay->moneyImage->picture, halloween ? "candy" : "coin");
    }
}

TEST(EffectOverlay, PoolsStartWithTenTextsAndTwentyCoinsAndGrowButNeverShrink) {
    OverlayFixture f;
    f.Seconds(0.05);
    EXPECT_EQ(f.overlay->ParkedTextEffects(), 10u);
    EXPECT_EQ(f.overlay->ParkedCoinEffects(), 20u);

    // Two storms need 2 x 12 = 24 coins while 20 are parked, so four more are made. All 24 are
    // parked afterwards.
    f.overlay->ShowStormOfcoin(glm::vec2(540, 900), 120000);
    f.overlay->ShowStormOfcoin(glm::vec2(540, 900), 120000);
    EXPECT_EQ(f.overlay->CoinsInFlight(), 24);
    EXPECT_EQ(f.overlay->ParkedCoinEffects(), 0u);
    f.Seconds(3.0);
    EXPECT_EQ(f.overlay->CoinsInFlight(), 0);
    EXPECT_EQ(f.overlay->ParkedCoinEffects(), 24u);
    // Each coin carries 120000 / 12 = 10000, and 24 of them give 240000.
    EXPECT_DOUBLE_EQ(f.runtime.Money.Value(), 240000.0);
}

struct StormCase {
    double money;
    double perCoin;
};

TEST(EffectOverlay, AStormCreditsEachCoinsShareOnArrivalInTheCounter) {
    // Below 12000 the share is rounded down: 11999 / 12 = 999.9 gives 999, 1000 / 12 = 83.3 gives
    // 83, and 5 gives 0. From 12000 on it is the plain twelfth.
    const StormCase cases[] = {{12000, 1000}, {11999, 999}, {5, 0},  {100, 8},
                               {30000, 2500}, {1000, 83},   {0.5, 0}};
    for (const StormCase& c : cases) {
        SCOPED_TRACE(c.money);
        EXPECT_DOUBLE_EQ(StormCoinShare(c.money), c.perCoin);
        OverlayFixture f;
        // A starting amount other than zero shows that the coins add to the money and do not
        // replace it.
        f.runtime.Money.Set(50.0);
        f.overlay->ShowStormOfcoin(glm::vec2(540, 900), c.money);
        const std::vector<FlyingCoin*> coins = CoinsInFlight(f.world);
        // Twelve coins fly even when the share is 0, as for 5 or 0.5; the storm is then only a
        // picture.
        ASSERT_EQ(coins.size(), 12u);
        EXPECT_DOUBLE_EQ(f.runtime.Money.Value(), 50.0) << "nothing is credited before a coin lands";

        // Every coin waits at most 0.8 s, flies out for 0.4 to 0.8 s and in for 1 s.
        for (const FlyingCoin* coin : coins) {
            EXPECT_LE(coin->TotalSeconds(), 2.6f + 1e-4f);
            EXPECT_GE(coin->TotalSeconds(), 1.4f - 1e-4f);
            // The point where a coin turns back lies within a seventh of 1080, about 154 units, of
            // the storm's origin.
            EXPECT_LE(glm::distance(coin->Current().bend, glm::vec2(540, 900)), 1080.0f / 7.0f + 1e-3f);
        }
        // Just past the longest flight, 0.8 + 0.8 + 1 = 2.6 s, so even the slowest coin has
        // landed.
        f.Seconds(2.65);
        EXPECT_EQ(f.overlay->CoinsInFlight(), 0);
        // For 11999 this is 50 + 12 x 999 = 12038; the 11 lost in rounding down are not paid out.
        EXPECT_DOUBLE_EQ(f.runtime.Money.Value(), 50.0 + 12 * c.perCoin);
        for (const FlyingCoin* coin : coins) {
            EXPECT_LT(glm::distance(coin->Position(), f.CounterCentre()), 0.5f);
            EXPECT_FALSE(coin->Object().ActiveSelf());
        }
    }
}

TEST(EffectOverlay, TheStormsSplitAddsUpAsItShould) {
    // From 12 000 up the twelve shares give the amount back (within rounding); below it 12 x floor(m / 12).
    EXPECT_NEAR(12 * StormCoinShare(1'234'567.89), 1'234'567.89, 1e-6);
    // 11999.99 / 12 is just under 1000 and rounds down to 999, and 12 x 999 = 11988. Any amount
    // under 12 pays nothing at all.
    EXPECT_DOUBLE_EQ(12 * StormCoinShare(11'999.99), 11'988.0);
    EXPECT_DOUBLE_EQ(12 * StormCoinShare(100), 96.0);
    EXPECT_DOUBLE_EQ(StormCoinShare(11), 0.0);
}

TEST(EffectOverlay, APlusPointRisesTwiceItsScaleWhileItFadesAndReturnsToItsPool) {
    OverlayFixture f;
    f.Seconds(0.05);
    const glm::vec3 at(1.0f, 2.0f, 0.0f);
    // The scale of 2 sets the height as well: the text rises 2 x 2 = 4 units from its starting
    // point.
    f.overlay->ShowPlusPoint(1250, at, glm::vec3(2.0f));
    EXPECT_EQ(f.overlay->ParkedTextEffects(), 9u);
    FloatingText* text = nullptr;
    for (FloatingText* t : f.world.FindObjectsOfType<FloatingText>()) {
        if (t->Playing()) text = t;
    }
    ASSERT_NE(text, nullptr);
    const auto* label = text->Object().GetTransform().Find("Text")->Object().GetComponent<ui::Label>();
    EXPECT_EQ(label->Text(), "+" + NumberFormatter::FormatNumber(1250));
    EXPECT_FLOAT_EQ(text->Opacity(), 1.0f);

    // OutQuad at half time is 1 - 0.5 x 0.5 = 0.75, so the text is about 3 of its 4 units up,
    // between the two bounds below.
    f.Seconds(0.5);
    EXPECT_GT(text->WorldPosition().y, at.y + 2.0f);  // OutQuad: more than half way at half time
    EXPECT_LT(text->WorldPosition().y, at.y + 4.0f);
    EXPECT_GT(text->Opacity(), 0.0f);
    EXPECT_LT(text->Opacity(), 1.0f);
    const glm::vec2 shown = text->GetComponent<ui::RectTransform>()->AnchoredPosition();
    // The text keeps a world position, and its place on the canvas must be the projection of that
    // position at this moment.
    EXPECT_NEAR(glm::distance(shown, f.Canvas(text->WorldPosition())), 0.0f, 1e-3f);

    f.Seconds(0.55);
    EXPECT_FALSE(text->Playing());
    EXPECT_FLOAT_EQ(text->WorldPosition().y, at.y + 4.0f);
    EXPECT_FLOAT_EQ(text->Opacity(), 0.0f);
    EXPECT_FALSE(text->Object().ActiveSelf());
    EXPECT_EQ(f.overlay->ParkedTextEffects(), 10u);
}

TEST(EffectOverlay, APlusPointBehindTheCameraOrWithoutAViewIsNotDrawn) {
    for (const bool withView : {true, false}) {
        OverlayFixture f(withView);
        // At z = 20 the point is behind the camera. Without a view the point does not matter, as
        // nothing can be projected.
        f.overlay->ShowPlusPoint(10, glm::vec3(0.0f, 0.0f, withView ? 20.0f : 0.0f), glm::vec3(1.0f));
        f.Seconds(0.2);
        // The loop checks the parked texts too, so there is no need to find the one just shown.
        for (FloatingText* t : f.world.FindObjectsOfType<FloatingText>()) {
            EXPECT_FLOAT_EQ(t->GetComponent<ui::CanvasGroup>()->Alpha(), 0.0f);
        }
    }
}

TEST(EffectOverlay, ACollectedCoinCreditsTheAmountItShows) {
    OverlayFixture f;
    f.overlay->ShowCoinCollected(glm::vec3(2.0f, -3.0f, 0.0f), 12.5);
    const std::vector<FlyingCoin*> coins = CoinsInFlight(f.world);
    ASSERT_EQ(coins.size(), 1u);
    const auto* label = coins[0]->Object().GetTransform().Find("Amount")->Object().GetComponent<ui::Label>();
    EXPECT_EQ(label->Text(), "+12.50");
    EXPECT_EQ(coins[0]->Current().from, f.Canvas(glm::vec3(2.0f, -3.0f, 0.0f)));
    // Unlike a storm coin, a collected coin has a fixed flight time, so 1.3 s is enough for it to
    // land.
    EXPECT_FLOAT_EQ(coins[0]->TotalSeconds(), 1.25f);
    f.Seconds(1.3);
    EXPECT_DOUBLE_EQ(f.runtime.Money.Value(), 12.5);
    EXPECT_LT(glm::distance(coins[0]->Position(), f.CounterCentre()), 0.5f);

    // A storm coin reused afterwards shows no amount.
    f.overlay->ShowStormOfcoin(glm::vec2(100, 100), 12000);
    // Coins are reused, so the storm has to clear the caption; otherwise a coin could still show
    // "+12.50" from its earlier flight.
    for (FlyingCoin* coin : CoinsInFlight(f.world)) {
        EXPECT_EQ(coin->Object().GetTransform().Find("Amount")->Object().GetComponent<ui::Label>()->Text(),
                  "");
    }
}

TEST(EffectOverlay, ACollectedCoinWithNothingToShowItFromIsCreditedAtOnce) {
    // The fixture is built without a camera view. No coin can be placed then, so the amount is
    // credited directly and is not lost.
    OverlayFixture f(false);
    f.overlay->ShowCoinCollected(glm::vec3(0.0f), 3.0);
    EXPECT_DOUBLE_EQ(f.runtime.Money.Value(), 3.0);
    EXPECT_TRUE(CoinsInFlight(f.world).empty());
}

}  // namespace
}  // namespace sinkhole
