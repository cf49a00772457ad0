// SellingTest.cpp: the selling pad on a real map: held props fly out last first and become bundles on the
// piles, sweeping them credits exactly their prices; the pool, the piles and the money left on the pad.
#include <gtest/gtest.h>

#include <map>

#include "HoleFixture.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/MoneyBehavior.h"
#include "gameplay/MoneyHole.h"
#include "gameplay/MoneyStack.h"
#include "gameplay/MoneyTween.h"
#include "gameplay/ObstacleBehavior.h"
#include "gameplay/ParticleController.h"
#include "gameplay/SellingSiteBehavior.h"
#include "level/map/MapLayoutRules.h"
#include "platform/ui/Label.h"

namespace sinkhole {
namespace {

std::vector<MoneyBehavior*> ActiveBundles(const SellingSiteBehavior& pad) {
    std::vector<MoneyBehavior*> out;
    for (Transform* child : pad.moneyPoolTransform->Children()) {
        if (!child->Object().ActiveSelf()) continue;
        if (auto* bundle = child->Object().GetComponent<MoneyBehavior>()) out.push_back(bundle);
    }
    return out;
}

int PileIndex(const SellingSiteBehavior& pad, const MoneyStack* pile) {
    for (std::size_t i = 0; i < pad.moneyStacks.size(); ++i) {
        if (pad.moneyStacks[i] == pile) return static_cast<int>(i);
    }
    return -1;
}

TEST(Selling, OnThePadEveryHeldPropBecomesABundleLastSwallowedFirstAndSweepingCreditsExactlyTheirPrices) {
    testing::HoleWorld w;
    HoleBehavior& hole = *w.hole.behavior;
    w.Steps(1);
    hole.ResetForPlaying();
    SellingSiteBehavior& pad = *w.map->sellingSite;
    ASSERT_EQ(pad.moneyPool->ready.size(), static_cast<std::size_t>(SellingSiteBehavior::kPoolSize));

    // Swallowed in this order: a cone, a car, a bus.
    const glm::vec3 aside = w.HolePosition() + glm::vec3(8, 0, 12);
    std::vector<GameObject*> props = {&w.Prop("traffic_cone", aside),
                                      &w.Prop("car", aside + glm::vec3(0, 3, 0)),
                                      &w.Prop("bus", aside + glm::vec3(0, 6, 0))};
    w.Steps(1);
    double prices = 0.0;
    std::vector<double> price;
    for (GameObject* prop : props) {
        ASSERT_TRUE(w.hole.holder->Catch(*prop));
        price.push_back(prop->GetComponent<ObstacleBehavior>()->Price());
        prices += price.back();
    }
    ASSERT_LT(price[0], price[1]);
    ASSERT_LT(price[1], price[2]);
    const double before = w.runtime.Money.Value();

    hole.GetTransform().SetPosition(w.map->sellingPad->Position());
    w.Steps(5);
    EXPECT_TRUE(hole.IsSelling() || w.hole.holder->FlyingCount() == 3);
    EXPECT_TRUE(w.hole.holder->ConsumedObstacles.empty());
    EXPECT_EQ(w.hole.holder->consumedObstacleCount.Value(), 0);
    EXPECT_EQ(w.hole.holder->FlyingCount(), 3);

    // All landed and turned into bundles, still in the air towards their piles: the first sold (the bus,
    // swallowed last) went to the first pile.
    w.Steps(62);
    std::map<int, double> byPile;
    for (MoneyBehavior* bundle : ActiveBundles(pad))
        byPile[PileIndex(pad, bundle->CurrentMoneyStack())] = bundle->Value();
    ASSERT_EQ(byPile.size(), 3u);
    EXPECT_EQ(byPile[0], price[2]);
    EXPECT_EQ(byPile[1], price[1]);
    EXPECT_EQ(byPile[2], price[0]);
    EXPECT_EQ(pad.particleController->Bursts(), 3);
    EXPECT_EQ(w.hole.holder->FlyingCount(), 0);
    EXPECT_DOUBLE_EQ(pad.CalculateMoneyValueOfMoneyOnMap(), prices);

    // Sweep the piles (whatever fell straight into the hole on the pad is already on its way).
    w.Steps(60);
    for (MoneyStack* pile : pad.moneyStacks) {
        hole.GetTransform().SetPosition(pile->GetTransform().Position());
        w.Steps(60);
    }
    w.Steps(20);
    EXPECT_TRUE(ActiveBundles(pad).empty());
    EXPECT_DOUBLE_EQ(w.runtime.Money.Value(), before + prices);
    EXPECT_EQ(pad.moneyPool->ready.size(), static_cast<std::size_t>(SellingSiteBehavior::kPoolSize));
    for (MoneyStack* pile : pad.moneyStacks) EXPECT_EQ(pile->MoneyObjectsOnStack(), 0);
    EXPECT_TRUE(w.ledger.Check().empty()) << w.ledger.Check().front();
    EXPECT_EQ(w.ledger.PropsSold(), 3);
}

TEST(Selling, BundlesGoToTheLeastFilledPileTakingTurnsOnATieAndAPadWithoutPilesStillPays) {
    testing::HoleWorld w;
    w.Steps(1);
    SellingSiteBehavior& pad = *w.map->sellingSite;
    GameObject& cone = w.Prop("traffic_cone", w.HolePosition() + glm::vec3(8, 0, 12));
    w.Steps(1);
    auto& prop = *cone.GetComponent<ObstacleBehavior>();
    const std::size_t piles = pad.moneyStacks.size();
    ASSERT_EQ(piles, static_cast<std::size_t>(map::kMoneyPiles));
    for (std::size_t i = 0; i < piles + 2; ++i) pad.OnObstacleSold(prop);
    for (std::size_t i = 0; i < piles; ++i)
        EXPECT_EQ(pad.moneyStacks[i]->MoneyObjectsOnStack(), i < 2 ? 2 : 1);
    EXPECT_EQ(pad.LeastFilledPile(), pad.moneyStacks[2]);

    // The money left on the pad at the level's end is paid without the selling buff.
    w.runtime.SellingBuffCounter.Set(10);
    const double sold = static_cast<double>(piles + 2) * prop.Price();
    EXPECT_DOUBLE_EQ(pad.CalculateMoneyValueOfMoneyOnMap(), sold);
    pad.CollectAllMoneyOnMap();
    EXPECT_DOUBLE_EQ(w.runtime.Money.Value(), sold);
    EXPECT_EQ(pad.CalculateMoneyValueOfMoneyOnMap(), 0.0);
    // Swept off, the bundles no longer count on their piles.
    for (MoneyStack* pile : pad.moneyStacks) EXPECT_EQ(pile->MoneyObjectsOnStack(), 0);

    pad.moneyStacks.clear();
    EXPECT_EQ(pad.LeastFilledPile(), nullptr);
    pad.OnObstacleSold(prop);
    w.Steps(60);
    EXPECT_DOUBLE_EQ(pad.CalculateMoneyValueOfMoneyOnMap(), prop.Price());
}

// A second sale, and a third, on the pad of every map: the bundles spread over the piles and stand on them
// instead of one column that topples, also when each bundle is swallowed before the next one comes.
TEST(Selling, EverySaleSpreadsItsBundlesOverThePilesInStacksThatStand) {
    for (const char* mapName : {"map_01", "map_04", "map_07", "bonus_map_02", "halloween_map_01"}) {
        SCOPED_TRACE(mapName);
        testing::HoleWorld w(mapName);
        HoleBehavior& hole = *w.hole.behavior;
        w.Steps(1);
        hole.ResetForPlaying();
        SellingSiteBehavior& pad = *w.map->sellingSite;
        ASSERT_EQ(pad.moneyStacks.size(), static_cast<std::size_t>(map::kMoneyPiles));
        // Parked at the pad's edge, away from the piles, so the bundles stay where they land.
        const glm::vec3 edge = w.map->sellingPad->Position() + glm::vec3(0.0f, 0.0f, -3.6f);
        for (int sale = 0; sale < 2; ++sale) {
            SCOPED_TRACE(sale);
            std::vector<GameObject*> props;
            const glm::vec3 aside = w.map->levelTransitionStartPoint->Position() + glm::vec3(6, 0, 14);
            for (int i = 0; i < 12; ++i)
                props.push_back(
                    &w.Prop("traffic_cone", aside + glm::vec3(0.7f * static_cast<float>(i), 0, 0)));
            w.Steps(1);
            for (GameObject* p : props) ASSERT_TRUE(w.hole.holder->Catch(*p));
            hole.GetTransform().SetPosition(edge);
            w.Steps(250);  // sold, flown, landed and settled
            const auto bundles = ActiveBundles(pad);
            ASSERT_EQ(bundles.size(), 12u * static_cast<std::size_t>(sale + 1));
            std::map<int, int> perPile;
            for (MoneyBehavior* bundle : bundles) {
                const int pile = PileIndex(pad, bundle->CurrentMoneyStack());
                ASSERT_GE(pile, 0);
                ++perPile[pile];
                // Still on its pile: nothing toppled off.
                const glm::vec3 at = bundle->GetTransform().Position();
                const glm::vec3 base =
                    pad.moneyStacks[static_cast<std::size_t>(pile)]->GetTransform().Position();
                EXPECT_LT(glm::length(glm::vec2(at.x - base.x, at.z - base.z)), 0.3f);
                EXPECT_LT(at.y - base.y, 0.25f + 0.17f * static_cast<float>(2 * (sale + 1)));
            }
            EXPECT_EQ(perPile.size(), pad.moneyStacks.size());
            for (const auto& [pile, count] : perPile) EXPECT_EQ(count, 2 * (sale + 1)) << "pile " << pile;
            // Off the pad to let the next sale start afresh.
            hole.GetTransform().SetPosition(edge + glm::vec3(0.0f, 0.0f, -8.0f));
            w.Steps(5);
        }
    }
}

TEST(Selling, BundlesSwallowedAsTheyComeStillTakeThePilesInTurn) {
    testing::HoleWorld w;
    w.Steps(1);
    SellingSiteBehavior& pad = *w.map->sellingSite;
    GameObject& cone = w.Prop("traffic_cone", w.HolePosition() + glm::vec3(8, 0, 12));
    w.Steps(1);
    auto& prop = *cone.GetComponent<ObstacleBehavior>();
    std::vector<int> piles;
    for (int i = 0; i < 8; ++i) {
        pad.OnObstacleSold(prop);
        // Swallowed before the next sale: every pile is empty again.
        for (MoneyBehavior* bundle : ActiveBundles(pad)) {
            if (bundle->CurrentMoneyStack() == nullptr) continue;
            piles.push_back(PileIndex(pad, bundle->CurrentMoneyStack()));
            bundle->LeavePile();
        }
    }
    ASSERT_EQ(piles.size(), 8u);
    for (std::size_t i = 0; i < piles.size(); ++i)
        EXPECT_EQ(piles[i], static_cast<int>(i % pad.moneyStacks.size())) << "sale " << i;
}

TEST(Selling, LeavingThePadMidSaleStopsTheRoutineButWhatFliesStillLandsAsMoney) {
    testing::HoleWorld w;
    HoleBehavior& hole = *w.hole.behavior;
    w.Steps(1);
    hole.ResetForPlaying();
    SellingSiteBehavior& pad = *w.map->sellingSite;
    const glm::vec3 aside = w.HolePosition() + glm::vec3(8, 0, 12);
    for (int i = 0; i < 30; ++i) w.Prop("traffic_cone", aside + glm::vec3(0, 1.0f * i, 0));
    w.Steps(1);
    for (ObstacleBehavior* prop :
         w.map->obstacleHolderTransform->Object().GetComponentsInChildren<ObstacleBehavior>())
        ASSERT_TRUE(w.hole.holder->Catch(prop->Object()));

    hole.GetTransform().SetPosition(w.map->sellingPad->Position());
    w.Steps(6);
    hole.GetTransform().SetPosition(w.map->sellingPad->Position() + glm::vec3(0, 0, 15));
    w.Steps(2);
    EXPECT_FALSE(hole.IsSelling());
    const int left = w.hole.holder->HeldCount();
    const int flying = w.hole.holder->FlyingCount();
    EXPECT_GT(left, 0);
    EXPECT_GT(flying, 0);
    // What a save counts at any moment: held and flying props, then bundles on their way to the piles.
    const double price = w.hole.holder->CalculateMoneyValueOfObjectsConsumed() / (left + flying);
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(hole.CalculateMoneyValueOfObjectsConsumed() + pad.CalculateMoneyValueOfMoneyOnMap(),
                         30 * price)
            << "after " << i * 30 << " steps";
        w.Steps(30);
    }
    EXPECT_EQ(w.hole.holder->HeldCount(), left);
    EXPECT_EQ(static_cast<int>(ActiveBundles(pad).size()), flying);
    EXPECT_TRUE(w.ledger.Check().empty());
}

TEST(Selling, APropSwallowedSmallIsSoldAtItsOwnSizeHoweverMuchTheHoleGrewMeanwhile) {
    testing::HoleWorld w;
    HoleBehavior& hole = *w.hole.behavior;
    w.Steps(1);
    hole.ResetForPlaying();
    GameObject& cone = w.Prop("traffic_cone", w.HolePosition() + glm::vec3(8, 0, 12));
    const float ownSize = cone.GetTransform().LossyScale().x;
    w.Steps(1);
    ASSERT_TRUE(w.hole.holder->Catch(cone));
    hole.ScaleHole(hole.holeScaler->LocalScale().x * 2.5f);  // upgrades grew the hole while the cone was held

    float largest = 0.0f;
    hole.StartSellObstacleRoutine(w.map->sellingPad->Position(), [&](ObstacleBehavior& prop) {
        largest = prop.GetTransform().LossyScale().x;  // at the end of its flight
    });
    for (int i = 0; i < 200 && largest == 0.0f; ++i) w.Steps(1);
    ASSERT_GT(largest, 0.0f) << "the cone never landed";
    EXPECT_NEAR(largest, ObstacleBehavior::kSwallowedScale * ConsumedObstacleHolder::kSellGrowth * ownSize,
                1e-3f);
    EXPECT_NEAR(largest, 0.6f * ownSize, 1e-3f);
}

TEST(Selling, TheLevelEndingWhilePropsFlyPaysEveryOneOfThemOnce) {
    testing::HoleWorld w;
    HoleBehavior& hole = *w.hole.behavior;
    w.Steps(1);
    hole.ResetForPlaying();
    SellingSiteBehavior& pad = *w.map->sellingSite;
    const glm::vec3 aside = w.HolePosition() + glm::vec3(8, 0, 12);
    for (int i = 0; i < 20; ++i) w.Prop("traffic_cone", aside + glm::vec3(0, 1.0f * i, 0));
    w.Steps(1);
    double worth = 0.0;
    for (ObstacleBehavior* prop :
         w.map->obstacleHolderTransform->Object().GetComponentsInChildren<ObstacleBehavior>()) {
        ASSERT_TRUE(w.hole.holder->Catch(prop->Object()));
        worth += prop->Price();
    }
    hole.GetTransform().SetPosition(w.map->sellingPad->Position());
    w.Steps(70);  // some sold and landed as bundles, some in the air, some still held
    ASSERT_GT(w.hole.holder->FlyingCount(), 0);

    // The level flow at the end: sell what is held, collect the pad, then the walk and the next map.
    hole.SellAllObstaclesCollected();
    pad.CollectAllMoneyOnMap();
    EXPECT_EQ(w.hole.holder->FlyingCount(), 0);
    w.Steps(150);
    EXPECT_DOUBLE_EQ(w.runtime.Money.Value(), worth);
    EXPECT_TRUE(w.ledger.Check().empty());
}

TEST(MoneySpout, OneThrowIsTwentyBundlesOfFiftyThatTheHoleCanSwallowAndThatAreThenDestroyed) {
    testing::HoleWorld w;
    GameObject& spoutObject = w.world.CreateObject("Spout");
    spoutObject.GetTransform().SetPosition(w.HolePosition() + glm::vec3(0, 0, 10));
    GameObject& visual = w.world.CreateObject("Visual", &spoutObject.GetTransform());
    visual.GetTransform().SetLocalScale(glm::vec3(0.0f));
    auto& spout = spoutObject.AddComponent<MoneyHole>();
    spout.moneyTemplate.name = "money_bundle";
    spout.holeVisual = &visual;
    w.Steps(1);
    spout.SpawnMoney();
    w.Steps(60);
    EXPECT_NEAR(visual.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    w.Steps(200);
    EXPECT_EQ(spout.Thrown(), MoneyHole::kBundlesPerThrow);
    const auto bundles = spoutObject.GetComponentsInChildren<MoneyBehavior>();
    ASSERT_EQ(bundles.size(), 20u);
    for (MoneyBehavior* bundle : bundles) {
        EXPECT_EQ(bundle->Value(), MoneyHole::kBundleValue);
        EXPECT_EQ(bundle->MoneyPool.Get(), nullptr);
    }
    EXPECT_NEAR(visual.GetTransform().LocalScale().x, 0.0f, 1e-4f);
    ASSERT_TRUE(w.hole.holder->Catch(bundles.front()->Object()));
    EXPECT_TRUE(bundles.front()->Object().Destroyed());
}

TEST(MoneyLabel, ShowsTheSavedMoneyAndCountsToItOnAChangeButNotOnAStop) {
    testing::HoleWorld w;
    w.data.User.Money = 1200;
    GameObject& object = w.world.CreateObject("MoneyLabel");
    auto& text = object.AddComponent<ui::Label>();
    auto& label = object.AddComponent<MoneyTween>();
    label.moneyText = &text;
    label.user = &w.data.User;
    w.Steps(1);
    EXPECT_EQ(label.Shown(), 1200.0);
    const std::string shown = text.Text();
    EXPECT_FALSE(shown.empty());

    w.data.User.Money = 2200;
    label.OnMoneyChange(true);
    w.Steps(5);  // halfway through the 0.2 s count
    EXPECT_GT(label.Shown(), 1200.0);
    EXPECT_LT(label.Shown(), 2200.0);
    label.OnMoneyChange(false);  // stops where it is
    const double stopped = label.Shown();
    w.Steps(20);
    EXPECT_EQ(label.Shown(), stopped);
    label.OnMoneyChange(true);
    w.Steps(20);
    EXPECT_EQ(label.Shown(), 2200.0);
    EXPECT_NE(text.Text(), shown);
}

}  // namespace
}  // namespace sinkhole
