// HolderTest.cpp: swallowed props and money landing in the holder on a real map under real physics:
// units, progress, the lid, each body taken once, the level reset and what a save counts.
#include <gtest/gtest.h>

#include "HoleFixture.h"
#include "base/config/GameConfig.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/MoneyBehavior.h"
#include "gameplay/ObstacleBehavior.h"
#include "gameplay/hole/HoleCover.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/TemplateLibrary.h"

namespace sinkhole {
namespace {

// Puts props and money bundles into the hole's holder, either by dropping them through the mouth
// under physics or by handing them straight to Catch. One catch shows in several places, so the
// tests compare the held list, the unit count, the progress, the lid and the money, and expect the
// ledger's Check to come back empty. Catching and crediting are separate moments: a bundle is
// queued first and paid during later steps, while a held prop waits for a sale. TierOneShare gives
// the progress expected for one tier-one prop.
float TierOneShare() {
    const LevelConfigurationDetailed level =
        testing::ShippedConfig().Game.GetLevelConfigurationDetailedByLevel(1);
    // Props weigh 1, 2 or 3 by tier, and the whole level adds up to a progress of 1. With 10, 5
    // and 2 props, for example, the total is 10 + 10 + 6 = 26 and a tier-one prop is worth 1/26.
    return 1.0f / static_cast<float>(level.tierOneObstacleCount + 2 * level.tierTwoObstacleCount +
                                     3 * level.tierThreeObstacleCount);
}

// Steps until `done` holds or `steps` ran out; true when it held.
template <class F>
bool StepUntil(testing::HoleWorld& w, int steps, F done) {
    for (int i = 0; i < steps; ++i) {
        // Testing before each step means a condition that already holds costs no time; the return
        // after the loop catches one met by the very last step.
        if (done()) return true;
        w.Steps(1);
    }
    return done();
}

TEST(Holder, ATierOnePropFallingThroughRaisesProgressByItsShareOnceAndIsHeldAsOneUnit) {
    testing::HoleWorld w;
    w.hole.behavior->ResetForPlaying();
    ConsumedObstacleHolder& holder = *w.hole.holder;
    GameObject& cone = w.Prop("traffic_cone", w.HolePosition());
    ASSERT_TRUE(StepUntil(w, 150, [&] { return holder.consumedObstacleCount.Value() > 0; }));
    EXPECT_FLOAT_EQ(holder.baseLevelProgressPerObstacle, TierOneShare());
    EXPECT_FLOAT_EQ(w.runtime.LevelProgressPercentage.Value(), TierOneShare());
    EXPECT_EQ(holder.consumedObstacleCount.Value(), 1);
    ASSERT_EQ(holder.ConsumedObstacles.size(), 1u);
    EXPECT_EQ(holder.ConsumedObstacles.back().Get(), &cone);
    EXPECT_FALSE(cone.ActiveSelf());
    EXPECT_EQ(cone.GetComponent<Rigidbody>(), nullptr) << "a held prop takes no part in physics";
    EXPECT_TRUE(w.hole.mouth->WasSwallowed(cone));
    EXPECT_GT(cone.GetComponent<ObstacleBehavior>()->Price(), 0.0);

    // The volume reporting it again changes nothing.
    EXPECT_FALSE(holder.Catch(cone));
    // The cone stays caught while time runs on, so a repeated report from the physics would show
    // up in the count here.
    w.Steps(20);
    EXPECT_EQ(holder.consumedObstacleCount.Value(), 1);
    EXPECT_FLOAT_EQ(w.runtime.LevelProgressPercentage.Value(), TierOneShare());
    EXPECT_TRUE(w.ledger.Check().empty());
}

TEST(Holder, NineteenOfTwentyUnitsAndATierThreePropMakeTwentyTwoAndCloseTheLid) {
    testing::HoleWorld w;
    const GameConfig& game = testing::ShippedConfig().Game;
    // Looks the level up on the capacity curve, cut to a whole number as the hole does it, so that
    // retuning the curve does not break the test as long as some level below 40 gives 20.
    int level = 0;
    while (level < 40 && static_cast<int>(game.GetPlayerCapacityByLevel(level)) != 20) ++level;
    ASSERT_LT(level, 40) << "no capacity level gives 20";
    w.runtime.CapacityLevel.Set(level);
    w.runtime.ScaleLevel.Set(13);  // wide enough for a bus
    w.Steps(1);
    HoleBehavior& hole = *w.hole.behavior;
    // Levels set outside play take effect here, so the capacity is read only after this call.
    hole.ResetForPlaying();
    ASSERT_EQ(hole.Capacity(), 20);
    ConsumedObstacleHolder& holder = *w.hole.holder;
    // Well away from the mouth and 2 units apart in height, so the cones reach the holder through
    // Catch alone.
    const glm::vec3 aside = w.HolePosition() + glm::vec3(8, 0, 8);
    for (int i = 0; i < 19; ++i)
        ASSERT_TRUE(holder.Catch(w.Prop("traffic_cone", aside + glm::vec3(0, i * 2.0f, 0))));
    EXPECT_EQ(holder.consumedObstacleCount.Value(), 19);
    // One unit of room is left, which is enough to let in a prop of three.
    EXPECT_FALSE(hole.IsFull());
    EXPECT_TRUE(w.hole.lid->IsOpen());

    w.Prop("bus", w.HolePosition());
    ASSERT_TRUE(StepUntil(w, 200, [&] { return holder.consumedObstacleCount.Value() > 19; }));
    // The bus counts in full, 19 + 3 = 22: the count may pass the capacity and is not cut to 20.
    EXPECT_EQ(holder.consumedObstacleCount.Value(), 22);
    EXPECT_TRUE(hole.IsFull());
    EXPECT_FALSE(w.hole.lid->IsOpen());
    EXPECT_TRUE(w.ledger.Check().empty());
}

TEST(Holder, ABundleIsCreditedOnceHoweverOftenItIsReportedAndGoesBackToItsPool) {
    testing::HoleWorld w;
    w.Steps(1);
    BundlePool& pool = w.world.CreateObject("Pool").AddComponent<BundlePool>();
    GameObject& object = w.world.Instantiate(*w.world.Templates().Find("money_bundle"));
    auto& bundle = *object.GetComponent<MoneyBehavior>();
    bundle.MoneyPool = Ref<BundlePool>(&pool);
    bundle.Init(40.0, nullptr);
    bundle.Active();
    EXPECT_TRUE(w.hole.holder->Catch(object));
    EXPECT_FALSE(w.hole.holder->Catch(object));
    // Two reports, one queue entry. Catch does not pay; the money arrives during the steps below.
    EXPECT_EQ(w.hole.behavior->QueuedMoney(), 1u);
    EXPECT_FALSE(object.ActiveSelf());
    ASSERT_EQ(pool.ready.size(), 1u);
    EXPECT_EQ(pool.ready.front().Get(), &bundle);
    w.Steps(5);
    EXPECT_EQ(w.runtime.Money.Value(), 40.0);
    EXPECT_TRUE(w.ledger.Check().empty());

    // Without a pool, or with one that went with its pad, a collected bundle is destroyed.
    GameObject& loose = w.world.Instantiate(*w.world.Templates().Find("money_bundle"));
    // MoneyPool is left unset here, which is the case of a bundle with no pool to return to.
    loose.GetComponent<MoneyBehavior>()->Init(5.0, nullptr);
    EXPECT_TRUE(w.hole.holder->Catch(loose));
    EXPECT_TRUE(loose.Destroyed());
    GameObject& orphan = w.world.Instantiate(*w.world.Templates().Find("money_bundle"));
    orphan.GetComponent<MoneyBehavior>()->MoneyPool = Ref<BundlePool>(&pool);
    orphan.GetComponent<MoneyBehavior>()->Init(5.0, nullptr);
    w.world.Destroy(pool.Object());
    // Completes the pool's removal without a step, so the bundle's Ref outlives the pool it
    // pointed to.
    w.world.FlushDestroyed();
    EXPECT_TRUE(w.hole.holder->Catch(orphan));
    EXPECT_TRUE(orphan.Destroyed());
}

TEST(Holder, ANewLevelStartsEmptySellingWhatWasSwallowedOnTheWayFirst) {
    testing::HoleWorld w;
    w.Steps(1);
    ConsumedObstacleHolder& holder = *w.hole.holder;
    GameObject& car = w.Prop("car", w.HolePosition() + glm::vec3(6, 0, 6));
    w.Steps(1);
    ASSERT_TRUE(holder.Catch(car));
    // Read before the reset, which sells the car and destroys it.
    const double price = car.GetComponent<ObstacleBehavior>()->Price();
    ASSERT_GT(price, 0.0);
    const double money = w.runtime.Money.Value();

    GameObject& start = w.world.CreateObject("Start");
    w.hole.behavior->ResetForNewMap(start.GetTransform());
    EXPECT_EQ(holder.consumedObstacleCount.Value(), 0);
    EXPECT_TRUE(holder.ConsumedObstacles.empty());
    // No step runs between the reset and this check, so the sale must be credited within the call
    // itself.
    EXPECT_EQ(w.runtime.Money.Value(), money + price);
    EXPECT_TRUE(car.Destroyed());
    EXPECT_EQ(w.ledger.PropsSold(), 1);
    EXPECT_TRUE(w.ledger.Check().empty());
}

TEST(Holder, ASaveReadsHeldPropsQueuedMoneyAndBodiesStillFallingWithoutTouchingThem) {
    testing::HoleWorld w;
    w.hole.behavior->ResetForPlaying();
    ConsumedObstacleHolder& holder = *w.hole.holder;
    GameObject& held = w.Prop("car", w.HolePosition() + glm::vec3(6, 0, 6));
    w.Steps(1);
    ASSERT_TRUE(holder.Catch(held));

    // A cone dropped through the mouth, read by the save before it reaches the catch volume.
    GameObject& falling = w.Prop("traffic_cone", w.HolePosition());
    // Stops the cone partway, below the mouth but not yet at the catch volume; the next line
    // confirms that it is not held.
    ASSERT_TRUE(StepUntil(w, 150, [&] { return falling.GetTransform().Position().y < -1.05f; }));
    ASSERT_EQ(holder.ConsumedObstacles.size(), 1u) << "the cone should still be falling";
    GameObject& bundle = w.world.Instantiate(*w.world.Templates().Find("money_bundle"));
    bundle.GetComponent<MoneyBehavior>()->Init(25.0, nullptr);
    // From here to the last step loop no time may pass, or the bundle would be paid and leave the
    // queue.
    ASSERT_TRUE(holder.Catch(bundle));  // queued, not credited yet
    const double heldPrice = held.GetComponent<ObstacleBehavior>()->Price();
    const double fallingPrice = falling.GetComponent<ObstacleBehavior>()->Price();
    const float progressBefore = w.runtime.LevelProgressPercentage.Value();
    const int countBefore = holder.consumedObstacleCount.Value();
    const bool fullBefore = w.hole.behavior->IsFull();

    // The owner holds the held car and the queued bundle; the mouth adds the cone.
    EXPECT_DOUBLE_EQ(w.money.Waiting(), heldPrice + 25.0);
    EXPECT_DOUBLE_EQ(w.hole.behavior->MoneyInMouth(), fallingPrice);
    std::vector<const GameObject*> inMouth;
    // Fills the list with the bodies still falling and returns their money and progress together,
    // so a save can leave those props out of the map and still count their worth.
    const MouthContents mouth = w.hole.behavior->ReadMouth(inMouth);
    EXPECT_EQ(inMouth, std::vector<const GameObject*>{&falling}) << "left out of the standing props";
    EXPECT_DOUBLE_EQ(mouth.money, fallingPrice);
    EXPECT_FLOAT_EQ(mouth.progress, TierOneShare()) << "the cone's progress goes with it";
    // The sum of the two readings above: held and queued money from the owner, falling money from
    // the mouth, with nothing counted twice.
    EXPECT_DOUBLE_EQ(w.hole.behavior->CalculateMoneyValueOfObjectsConsumed(),
                     heldPrice + fallingPrice + 25.0);

    // Reading changed nothing: no catch, no progress, no units, no lid.
    EXPECT_EQ(holder.ConsumedObstacles.size(), 1u);
    EXPECT_FLOAT_EQ(w.runtime.LevelProgressPercentage.Value(), progressBefore);
    EXPECT_EQ(holder.consumedObstacleCount.Value(), countBefore);
    EXPECT_EQ(w.hole.behavior->IsFull(), fullBefore);

    // Under the selling buff the queue is worth what it would credit.
    w.runtime.SellingBuffCounter.Set(5);
    // The buff raises the queued money only; the held car keeps its price. The factor is widened
    // from float because 25 * 1.2f is about 30.0000012, which would not match an exact 30.
    EXPECT_DOUBLE_EQ(w.money.Waiting(), heldPrice + 25.0 * static_cast<double>(1.2f));
    // Ended before time runs again, so the queued bundle is not paid with the buff.
    w.runtime.SellingBuffCounter.Set(0);

    // The cone lands in its own time and counts then, once.
    ASSERT_TRUE(StepUntil(w, 150, [&] { return holder.ConsumedObstacles.size() == 2u; }));
    EXPECT_FLOAT_EQ(w.runtime.LevelProgressPercentage.Value(), progressBefore + TierOneShare());
    // Asks for held money alone, so the bundle plays no part in the sum.
    EXPECT_DOUBLE_EQ(w.money.Waiting(MoneyState::Held), heldPrice + fallingPrice);
    EXPECT_TRUE(w.ledger.Check().empty());
}

TEST(Collectible, ThePushRoutineStopsOnceItsBodyIsGoneAndASwallowedPropIsNotPushed) {
    testing::HoleWorld w;
    GameObject& cone = w.Prop("traffic_cone", w.HolePosition() + glm::vec3(6, 0, 6));
    GameObject& hydrant = w.Prop("fire_hydrant", w.HolePosition() + glm::vec3(-6, 0, 6));
    w.Steps(1);
    auto& prop = *cone.GetComponent<ObstacleBehavior>();
    prop.AddForceDownward(true);
    EXPECT_TRUE(prop.IsPushing());
    w.world.Destroy(*cone.GetComponent<Rigidbody>());  // gone while the routine waits to wake it
    // Gives the waiting routine 60 steps to wake, find no body and end by itself.
    w.Steps(60);
    EXPECT_FALSE(prop.IsPushing());

    auto& other = *hydrant.GetComponent<ObstacleBehavior>();
    // Marks the prop as swallowed directly, without a holder or a fall, so only that state can
    // stop the push.
    other.Collected();
    other.AddForceDownward(true);
    EXPECT_FALSE(other.IsPushing());
    w.Steps(30);
}

TEST(Holder, WakeDelaysAndSalesDrawFromTheIncidentalSourceNotFromTheDrawsThatDecidePlay) {
    // How often a prop slides on and off the mouth and how many props are sold before a progress point
    // follow fine physics and timing: they must not move the draws that pick buff kinds.
    testing::HoleWorld w;
    // A source of its own lets the test see draws from it apart from those of w.random.
    Random incidental{11};
    w.context.incidentalRandom = &incidental;
    GameObject& cone = w.Prop("traffic_cone", w.HolePosition() + glm::vec3(6, 0, 6));
    GameObject& car = w.Prop("car", w.HolePosition() + glm::vec3(-6, 0, 6));
    w.Steps(1);
    // Taken after the first step, so draws made while things start up do not count.
    const Random::State play = w.random.GetState();
    Random::State before = incidental.GetState();
    auto& prop = *cone.GetComponent<ObstacleBehavior>();
    for (int i = 0; i < 3; ++i) {
        prop.AddForceDownward(true);
        w.Steps(2);
        prop.AddForceDownward(false);
    }
    EXPECT_NE(incidental.GetState(), before) << "the wake delays";
    // Taken afresh, so the wake delays cannot stand in for the sale's own draw.
    before = incidental.GetState();
    ASSERT_TRUE(w.hole.holder->Catch(car));
    w.hole.behavior->StartSellObstacleRoutine(w.HolePosition() + glm::vec3(3, 0, 0), nullptr);
    w.Steps(5);
    // Shows that the sale really emptied the holder before its draws are judged.
    ASSERT_EQ(w.hole.holder->HeldCount(), 0);
    EXPECT_NE(incidental.GetState(), before) << "the sale's spin";
    // Compared with the state from before the pushes, so it covers both the wake delays and the
    // sale.
    EXPECT_EQ(w.random.GetState(), play);
}

}  // namespace
}  // namespace sinkhole
