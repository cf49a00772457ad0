// HoleFlowTest.cpp: the money queue, the full pulse, the walk to the next map and the reset on a new map.
#include <gtest/gtest.h>

#include <vector>

#include "HoleFixture.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/hole/HoleCover.h"

namespace sinkhole {
namespace {

// No step runs between the two calls that fill the queue, so only the queue itself can space out
// the credits. Each credit is timed by the world clock, in steps of 0.02 s.
TEST(HoleMoney, QueuedAmountsAreCreditedOnePerFiftiethInOrderAndTheSellingBuffAddsAFifth) {
    testing::HoleWorld w;
    HoleBehavior& hole = *w.hole.behavior;
    std::vector<std::pair<double, double>> credited;  // time, amount
    hole.onMoneyCollected = [&](double amount) { credited.emplace_back(w.world.Time(), amount); };
    w.Steps(1);
    w.runtime.SellingBuffCounter.Set(10);
    hole.AddMoneyToQueue(w.money.Enter(MoneyState::Queued, 10));
    hole.AddMoneyToQueue(w.money.Enter(MoneyState::Queued, 5));  // the same frame
    w.Steps(10);
    ASSERT_EQ(credited.size(), 2u);
    // The buff multiplies by the float 1.2f widened to double, which is 1.2000000476837158, so 10
    // becomes 12.000000476837158. A factor written as the double 1.2 would fail this exact
    // comparison.
    EXPECT_EQ(credited[0].second, 12.000000476837158);
    EXPECT_EQ(credited[1].second, 5 * static_cast<double>(1.2f));
    // The small allowance absorbs the rounding of a clock summed from many 0.02 s steps.
    EXPECT_GE(credited[1].first - credited[0].first, 0.02 - 1e-9);
    EXPECT_EQ(w.runtime.Money.Value(), 12.000000476837158 + 5 * static_cast<double>(1.2f));

    // With the buff at zero, a direct collection passes the amount on unscaled. It also bypasses
    // the queue's pacing: the callback has run by the time the call returns, with no step in
    // between.
    w.runtime.SellingBuffCounter.Set(0);
    hole.CollectMoney(10);
    EXPECT_EQ(credited.back().second, 10.0);
    EXPECT_EQ(hole.QueuedMoney(), 0u);
}

TEST(HoleFullAlert, PulsesOncePerFullSpellAndSettlesBackToItsScale) {
    testing::HoleWorld w;
    HoleBehavior& hole = *w.hole.behavior;
    w.Steps(1);
    hole.ResetForPlaying();
    const float scale = hole.Scale();
    ConsumedObstacleHolder& holder = *w.hole.holder;

    // Setting the count by hand stands in for catching props. The pulse must start from the change
    // itself, before any step.
    holder.consumedObstacleCount.Set(hole.Capacity());
    ASSERT_TRUE(hole.IsPulsing());
    float largest = 0;
    for (int i = 0; i < 50; ++i) {
        w.Steps(1);
        largest = std::max(largest, hole.holeScaler->LocalScale().x);
        // The count alternates between one and two over capacity, so it really changes on every
        // step while staying full.
        holder.consumedObstacleCount.Set(hole.Capacity() + 1 + i % 2);  // more full events: still one pulse
        hole.AlertIsFull();
    }
    // Pulses that stacked would compound, for example to 1.44 times the scale, and miss this band
    // of 1.18 to 1.22.
    EXPECT_NEAR(largest, scale * 1.2f, scale * 0.02f);
    EXPECT_TRUE(hole.IsPulsing());

    holder.consumedObstacleCount.Set(0);  // sold empty
    w.Steps(55);  // the running pulse finishes first
    EXPECT_FALSE(hole.IsPulsing());
    EXPECT_FLOAT_EQ(hole.holeScaler->LocalScale().x, scale);

    // Dropping below capacity ends the full spell, so reaching it again must start a new pulse.
    holder.consumedObstacleCount.Set(hole.Capacity());
    EXPECT_TRUE(hole.IsPulsing());
}

// Stands in for the selling routine and never finishes by itself, so a count that stops growing
// shows that the hole stopped running it. One tick takes five steps of 0.02 s.
Routine CountTicks(int* ticks) {
    while (true) {
        co_await WaitSeconds{0.1};
        ++*ticks;
    }
}

TEST(HoleSelling, RestartingResumesTheSameRoutineAndLeavingThePadStopsItAndClosesAFullHole) {
    testing::HoleWorld w;
    HoleBehavior& hole = *w.hole.behavior;
    int made = 0;
    int ticks = 0;
    glm::vec3 firstTarget(0.0f);
    // The target is overwritten on every call, so finding the first one later proves that a second
    // start did not build another routine.
    hole.sellObstacleRoutineFactory = [&](glm::vec3 target, HoleBehavior::SoldCallback) {
        ++made;
        firstTarget = target;
        return CountTicks(&ticks);
    };
    w.Steps(1);
    hole.ResetForPlaying();
    hole.EnterSellingSite(true);
    w.hole.holder->consumedObstacleCount.Set(hole.Capacity());  // full on the pad
    hole.StartSellObstacleRoutine(glm::vec3(1, 0, 0), nullptr);
    EXPECT_TRUE(w.hole.lid->IsSelling);
    // The hole is full here, yet the lid stays open because selling overrides fullness.
    EXPECT_TRUE(w.hole.lid->IsOpen());
    w.Steps(25);
    const int before = ticks;
    EXPECT_GT(before, 0);

    hole.StartSellObstacleRoutine(glm::vec3(2, 0, 0), nullptr);
    w.Steps(25);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(firstTarget, glm::vec3(1, 0, 0));
    EXPECT_GT(ticks, before);
    EXPECT_TRUE(w.hole.lid->IsOpen());

    hole.EnterSellingSite(false);
    EXPECT_FALSE(hole.IsSelling());
    EXPECT_FALSE(w.hole.lid->IsSelling);
    EXPECT_FALSE(w.hole.lid->IsOpen());  // still full
    const int stopped = ticks;
    // Half a second would add several ticks if the routine were still alive.
    w.Steps(25);
    EXPECT_EQ(ticks, stopped);
}

TEST(HoleWalk, CrossesToTheNextMapInFiveSecondsGrowingToTheLevelSevenSizeWithScaleUnchanged) {
    testing::HoleWorld w;
    HoleBehavior& hole = *w.hole.behavior;
    // Starting at level 2 keeps the hole's own size apart from the level 7 size used for the walk.
    w.runtime.ScaleLevel.Set(2);
    w.Steps(1);
    hole.ResetForPlaying();
    const float scale = hole.Scale();
    GameObject& next = w.world.CreateObject("NextStart");
    next.GetTransform().SetPosition(w.map->endPoint->Position() + glm::vec3(0, 0, 20));

    // A negative time means the callback has not run yet, which is what the check at four seconds
    // relies on.
    double bridgeAt = -1;
    double doneAt = -1;
    const double start = w.world.Time();
    hole.MoveToNewMap(
        *w.map->endPoint, next.GetTransform(), [&] { bridgeAt = w.world.Time() - start; },
        [&] { doneAt = w.world.Time() - start; });
    // One second in, the bridge callback has fired and the hole stands on the old map's end point.
    // The 0.03 s tolerance leaves room for callbacks landing on a 0.02 s step.
    w.Steps(50);
    EXPECT_NEAR(bridgeAt, 0.5, 0.03);
    EXPECT_NEAR(glm::distance(w.HolePosition(), w.map->endPoint->Position()), 0.0f, 1e-3f);
    w.Steps(150);  // 4 s
    const float walkScale = testing::ShippedConfig().Game.GetPlayerScaleByLevel(7);
    EXPECT_NEAR(hole.holeScaler->LocalScale().x, walkScale, 1e-4f);
    EXPECT_NEAR(glm::distance(w.HolePosition(), next.GetTransform().Position()), 0.0f, 1e-3f);
    // The walk resizes only the scaler transform. The scale the hole reports still follows its
    // level.
    EXPECT_FLOAT_EQ(hole.Scale(), scale);
    EXPECT_LT(doneAt, 0);
    // Brings the total to 252 steps, or 5.04 s, just past the expected end.
    w.Steps(52);
    EXPECT_NEAR(doneAt, 5.0, 0.03);
}

TEST(HoleWalk, WithNothingToWalkWithTheHoleStepsAcrossAndTheFlowStillHearsTheEnd) {
    World world;  // no tween system, and a hole never given its configuration
    HoleBehavior& hole = world.CreateObject("Hole").AddComponent<HoleBehavior>();
    GameObject& end = world.CreateObject("End");
    GameObject& next = world.CreateObject("Next");
    next.GetTransform().SetPosition(glm::vec3(0, 0, 30));
    int bridges = 0;
    int done = 0;
    hole.MoveToNewMap(
        end.GetTransform(), next.GetTransform(), [&] { ++bridges; }, [&] { ++done; });
    // The world is never stepped, so both callbacks must have run inside the call, or a flow
    // waiting for them would hang.
    EXPECT_EQ(bridges, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(hole.GetTransform().Position(), glm::vec3(0, 0, 30));
}

TEST(HoleNewMap, PlacesTheHoleWithTheCameraSnappingForOneFrameAtTheUnbuffedScale) {
    testing::HoleWorld w;
    HoleBehavior& hole = *w.hole.behavior;
    w.runtime.ScaleLevel.Set(3);
    w.runtime.ScaleBuffCounter.Set(20);
    w.Steps(1);
    hole.ResetForPlaying();
    // Taken with the buff running, to show below that the reset changes the drawn size but not the
    // reported scale.
    const float buffed = hole.Scale();
    GameObject& start = w.world.CreateObject("Start");
    start.GetTransform().SetPosition(glm::vec3(0, 0, 80));

    hole.ResetForNewMap(start.GetTransform());
    EXPECT_EQ(w.HolePosition(), glm::vec3(0, 0, 80));
    // Checked before any step, because the zero damping that makes the camera jump lasts only
    // briefly and is back to one after two steps.
    EXPECT_EQ(w.cameras.Find("PlayerFollow")->framing.damping, glm::vec3(0));
    EXPECT_FLOAT_EQ(hole.holeScaler->LocalScale().x, testing::ShippedConfig().Game.GetPlayerScaleByLevel(3));
    EXPECT_FLOAT_EQ(hole.Scale(), buffed);
    w.Steps(2);
    EXPECT_EQ(w.cameras.Find("PlayerFollow")->framing.damping, glm::vec3(1));
}

}  // namespace
}  // namespace sinkhole
