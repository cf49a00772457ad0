// ObservableValueTest.cpp: change notifications, current-value delivery, filters, skip, once, debounce.
#include "platform/reactive/ObservableValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/reactive/SubscriptionBag.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/GameTime.h"

namespace sinkhole {
namespace {

// Each test drives an ObservableValue through its calls and records what the handlers receive,
// mostly in a vector. A handler gets the current value while it subscribes unless an option holds
// it back, then hears of changes until its Subscription, a SubscriptionBag or a bound Lifetime
// ends it. The debounce tests add a clock: values arrive inside Frame, which moves GameTime and
// then lets DelayedCalls run what has fallen due.
TEST(ObservableValue, NotifiesOnlyOnChangeAndDeliversTheCurrentValueAtOnce) {
    ObservableValue<double> money(5.0);
    std::vector<double> seen;
    Subscription s = money.Subscribe([&](double v) { seen.push_back(v); });
    money.Set(5.0);
    money.Set(7.5);
    // Assignment takes the same route as Set: 7.5 is already held, so this notifies nobody.
    money = 7.5;
    money.Set(1.0);
    EXPECT_EQ(seen, (std::vector<double>{5.0, 7.5, 1.0}));
    s.Dispose();
    money.Set(2.0);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(money.Value(), 2.0);
}

TEST(ObservableValue, SubscribeOptionsShapeWhatAHandlerSees) {
    struct Case {
        const char* name;
        SubscribeOptions<int> options;
        std::vector<int> expected;  // value starts at 1, then becomes 2, 3, 4
    };
    std::vector<Case> cases;
    cases.push_back({"plain", {}, {1, 2, 3, 4}});
    cases.push_back({"skip current", {.skipCurrent = true}, {2, 3, 4}});
    cases.push_back({"filtered", {.filter = [](int v) { return v % 2 == 0; }}, {2, 4}});
    cases.push_back({"once", {.once = true}, {1}});
    // Skipping the current 1 does not use up the single delivery, so 2 is the one that ends the
    // subscription.
    cases.push_back({"skip and once", {.skipCurrent = true, .once = true}, {2}});
    // A rejected value does not count as the delivery either: 1 and 2 fail the filter, 3 passes
    // and ends it, 4 is not seen.
    cases.push_back({"filtered once", {.filter = [](int v) { return v > 2; }, .once = true}, {3}});
    for (Case& c : cases) {
        ObservableValue<int> value(1);
        std::vector<int> seen;
        Subscription s = value.Subscribe([&](int v) { seen.push_back(v); }, c.options);
        for (int v : {2, 3, 4}) value.Set(v);
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

TEST(ObservableValue, AOneShotDisposesItselfFromItsFirstDeliveryEvenDuringSubscribing) {
    ObservableValue<int> timer(0);
    int calls = 0;
    // The handler runs inside Subscribe, before s is assigned, so the returned subscription must
    // already be inactive.
    Subscription s = timer.Subscribe([&](int) { ++calls; }, {.once = true});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.Active());
    EXPECT_EQ(timer.SubscriberCount(), 0u);
    timer.Set(3);
    EXPECT_EQ(calls, 1);
    s.Dispose();  // already over: nothing happens

    // A handler that disposes its own subscription, reached through the bag that holds it.
    SubscriptionBag bag;
    int later = 0;
    // The value is 3 here, so Set(0) below is a real change. Without skipCurrent the 3 would be
    // delivered as well and later would end at 2.
    bag.Add(timer.Subscribe(
        [&](int v) {
            ++later;
            if (v == 0) bag.Clear();
        },
        {.skipCurrent = true}));
    timer.Set(0);
    timer.Set(5);
    EXPECT_EQ(later, 1);
}

TEST(ObservableValue, ASubscriptionBoundToALifetimeEndsWithIt) {
    ObservableValue<int> level(1);
    auto lifetime = std::make_unique<Lifetime>();
    std::vector<int> seen;
    // Nothing is kept from this call, yet 2 still arrives: the lifetime alone decides how long the
    // handler stays.
    level.Subscribe(lifetime->Watch(), [&](int v) { seen.push_back(v); });
    level.Set(2);
    lifetime->End();
    level.Set(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(level.SubscriberCount(), 0u);

    Lifetime ended;
    ended.End();
    level.Subscribe(ended.Watch(),
                    [&](int v) { seen.push_back(v); });  // nothing at all, not even the current value
    EXPECT_EQ(seen.size(), 2u);
}

TEST(ObservableValue, SubscriptionsOutlivingTheirValueAreSafeToDropAndBagsDisposeTogether) {
    // Both holders are declared outside the block so that they outlive name, which is destroyed at
    // its closing brace.
    Subscription survivor;
    SubscriptionBag bag;
    {
        ObservableValue<std::string> name("a");
        survivor = name.Subscribe([](const std::string&) {});
        bag += name.Subscribe([](const std::string&) {});
        EXPECT_TRUE(survivor.Active());
    }
    EXPECT_FALSE(survivor.Active());
    survivor.Dispose();
    // The bag still holds a subscription to the destroyed name. Clearing must cope with that and
    // leave the bag usable for the next part.
    bag.Clear();

    ObservableValue<int> value(0);
    int calls = 0;
    bag += value.Subscribe([&](int) { ++calls; });
    bag += value.Subscribe([&](int) { ++calls; });
    EXPECT_EQ(calls, 2);
    bag.Clear();
    value.Set(1);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(bag.Empty());
}

TEST(ObservableValue, AHandlerThatSetsTheValueAgainLeavesLaterHandlersConsistent) {
    ObservableValue<int> value(0);
    std::vector<int> second;
    // The clamp has to subscribe before the watcher. Set(15) reaches it first, its nested Set(10)
    // runs to the end and tells the watcher 10, and 10 > 10 is false, so the nesting stops there.
    Subscription clamp = value.Subscribe([&](int v) {
        if (v > 10) value.Set(10);
    });
    Subscription watcher = value.Subscribe([&](int v) { second.push_back(v); });
    value.Set(15);
    // The nested set told the watcher about 10; the outdated 15 never reaches it.
    EXPECT_EQ(second, (std::vector<int>{0, 10}));
    EXPECT_EQ(value.Value(), 10);
}

class DebounceTest : public ::testing::Test {
protected:
    // The clock moves before the calls are updated, so a delivery that falls due in this step
    // happens in this same frame.
    void Frame(double seconds) {
        time.Step(seconds);
        calls.Update();
    }
    GameTime time;
    // Must stay below time: members are built in declaration order and destroyed in reverse, and
    // calls is built from time.
    DelayedCalls calls{time};
};

TEST_F(DebounceTest, AValuePassesOnlyAfterItStayedUnchangedForTheWholeDuration) {
    ObservableValue<double> money(0.0);
    std::vector<double> seen;
    Subscription s =
        money.Subscribe([&](double v) { seen.push_back(v); }, {.debounceSeconds = 2.0, .debounceOn = &calls});
    Frame(1.0);
    money.Set(10);  // restarts the wait: the initial 0 never passes
    Frame(1.5);
    // Only 1.5 of the 2 seconds have passed for 10, so it is dropped and the wait starts again for
    // 20.
    money.Set(20);
    Frame(1.9);
    EXPECT_TRUE(seen.empty());
    // Completes the wait for 20: 1.9 + 0.1 = 2.0 seconds without a change.
    Frame(0.1);
    EXPECT_EQ(seen, (std::vector<double>{20}));
    Frame(5.0);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(DebounceTest, DebounceRunsOnGameTimeAndDiesWithItsSubscription) {
    ObservableValue<int> value(1);
    std::vector<int> seen;
    Subscription s = value.Subscribe([&](int v) { seen.push_back(v); },
                                     {.skipCurrent = true, .debounceSeconds = 1.0, .debounceOn = &calls});
    value.Set(2);
    // At scale 0 the 5 second frame adds no game time, so the 1 second wait for 2 makes no
    // progress.
    time.SetTimeScale(0);
    Frame(5.0);
    EXPECT_TRUE(seen.empty());
    time.SetTimeScale(1);
    s.Dispose();
    // Time runs again here, so it is the disposal and not the pause that keeps 2 from arriving.
    Frame(5.0);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(calls.PendingCount(), 0u);

    // The current 2 starts waiting at once, passes after the first frame and uses up the single
    // delivery, so 3 finds no subscriber.
    Subscription once = value.Subscribe([&](int v) { seen.push_back(v); },
                                        {.debounceSeconds = 1.0, .debounceOn = &calls, .once = true});
    Frame(1.0);
    value.Set(3);
    Frame(1.0);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(value.SubscriberCount(), 0u);
}

TEST(Debounce, APendingDeliveryIsSafeWhenTheWorldsCallsGoFirst) {
    ObservableValue<int> value(1);
    Subscription s;
    {
        GameTime time;
        DelayedCalls calls(time);
        // The current value 1 is still waiting when the block ends and calls is destroyed, before
        // time.
        s = value.Subscribe([](int) {}, {.debounceSeconds = 1.0, .debounceOn = &calls});
    }
    // This change would restart the wait, but the DelayedCalls it was scheduled on is gone.
    value.Set(2);
    s.Dispose();
}

}  // namespace
}  // namespace sinkhole
