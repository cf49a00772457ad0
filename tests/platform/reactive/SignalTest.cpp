// SignalTest.cpp: listeners added, removed and added again while a signal dispatches.
#include "platform/reactive/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"

namespace sinkhole {
namespace {

// Listeners are added to a Signal, dispatched to and removed by every route the tests need: the
// Subscription, the object and method pair, a Lifetime, or the first delivery of a one-shot. Most
// cases change the listener list from inside a running listener, then dispatch again to show which
// changes took effect at once and which waited. A destroyed Subscription ends its listener, so the
// tests keep the ones they need in locals.
TEST(Signal, ListenersRunInOrderAndStopAfterRemoval) {
    Signal<int> changed;
    std::vector<std::string> seen;
    Subscription a = changed.Add([&](int v) { seen.push_back("a" + std::to_string(v)); });
    Subscription b = changed.Add([&](int v) { seen.push_back("b" + std::to_string(v)); });
    changed.Dispatch(1);
    changed.Remove(a);
    changed.Dispatch(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(changed.ListenerCount(), 1u);
}

// Two methods of the same signature let a test name the right object with the wrong method.
struct SoundPlayer {
    std::vector<int> volumes;
    void Apply(const int& volume) { volumes.push_back(volume); }
    void Other(const int&) {}
};

TEST(Signal, MemberListenersAreRemovedByNamingTheSamePair) {
    Signal<int> settings;
    SoundPlayer a;
    SoundPlayer b;
    settings.AddListener(&a, &SoundPlayer::Apply);
    settings.AddListener(&b, &SoundPlayer::Apply);
    // Object and method must both match. This removes nothing, so a still receives the 3 below.
    EXPECT_FALSE(settings.RemoveListener(&a, &SoundPlayer::Other));
    settings.Dispatch(3);
    EXPECT_TRUE(settings.RemoveListener(&a, &SoundPlayer::Apply));
    EXPECT_FALSE(settings.RemoveListener(&a, &SoundPlayer::Apply));
    settings.Dispatch(4);
    EXPECT_EQ(a.volumes, (std::vector<int>{3}));
    EXPECT_EQ(b.volumes, (std::vector<int>{3, 4}));
}

TEST(Signal, RemovingDuringDispatchIsSafeForItselfAndForOthers) {
    // Three listeners; the middle one removes someone while the signal runs.
    struct Case {
        const char* name;
        int removes;  // index of the listener the middle one removes
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const Case cases[] = {
        {"itself", 1, {"0", "1", "2"}, {"0", "2"}},
        {"a later one", 2, {"0", "1"}, {"0", "1"}},
        {"an earlier one", 0, {"0", "1", "2"}, {"1", "2"}},
    };
    for (const Case& c : cases) {
        Signal<> fired;
        std::vector<std::string> seen;
        // Sized up front so the middle listener can index any slot; all three are filled before
        // the first dispatch.
        std::vector<Subscription> subs(3);
        subs[0] = fired.Add([&] { seen.push_back("0"); });
        subs[1] = fired.Add([&, c] {
            seen.push_back("1");
            // Removal counts at once for a listener whose turn is still to come: removing 2 keeps
            // it out of the first round, while 0 has already run and is missing only from the
            // second.
            subs[static_cast<std::size_t>(c.removes)].Dispose();
        });
        subs[2] = fired.Add([&] { seen.push_back("2"); });
        fired.Dispatch();
        EXPECT_EQ(seen, c.first) << c.name;
        seen.clear();
        // When the middle listener removed another one, it is still there and disposes the same
        // subscription a second time, which must change nothing.
        fired.Dispatch();
        EXPECT_EQ(seen, c.second) << c.name;
    }
}

TEST(Signal, ListenersAddedDuringDispatchWaitForTheNextOne) {
    Signal<> fired;
    int late = 0;
    std::vector<Subscription> added;
    // The vector keeps each new listener alive after the adder returns. The first dispatch adds
    // one that does not run; the second runs it, giving 1, and adds another that waits in turn.
    Subscription adder = fired.Add([&] { added.push_back(fired.Add([&] { ++late; })); });
    fired.Dispatch();
    EXPECT_EQ(late, 0);
    fired.Dispatch();
    EXPECT_EQ(late, 1);
}

TEST(Signal, OnceAndLifetimeBoundListeners) {
    Signal<std::string> said;
    std::vector<std::string> seen;
    Subscription once = said.AddOnce([&](const std::string& s) {
        seen.push_back("once " + s);
        // The one-shot must be over before its body runs, or this call would enter it again
        // without end. The bound listener hears "nested" before "x" because the inner dispatch
        // finishes first.
        said.Dispatch("nested");  // a nested dispatch from the first delivery does not reach it again
    });
    auto lifetime = std::make_unique<Lifetime>();
    said.Add(lifetime->Watch(), [&](const std::string& s) { seen.push_back("bound " + s); });
    said.Dispatch("x");
    // Destroying the Lifetime ends its listener just as End would, so "y" reaches nobody.
    lifetime.reset();
    said.Dispatch("y");
    EXPECT_EQ(seen, (std::vector<std::string>{"once x", "bound nested", "bound x"}));
    EXPECT_EQ(said.ListenerCount(), 0u);
}

TEST(Signal, AThrowingListenerLeavesTheSignalUsable) {
    Signal<> fired;
    int calls = 0;
    // Added first, so its exception leaves Dispatch before the counter's turn; the single call
    // counted below comes from the second dispatch.
    Subscription thrower = fired.Add([] { throw std::runtime_error("listener broke"); });
    Subscription counter = fired.Add([&] { ++calls; });
    EXPECT_THROW(fired.Dispatch(), std::runtime_error);
    thrower.Dispose();  // swept at once: no dispatch is running any more
    EXPECT_EQ(fired.ListenerCount(), 1u);
    fired.Dispatch();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, ASubscriptionOutlivingItsSignalIsSafeToDispose) {
    Subscription survivor;
    {
        Signal<int> gone;
        survivor = gone.Add([](int) {});
    }
    EXPECT_FALSE(survivor.Active());
    survivor.Dispose();
}

TEST(Signal, AListenerThatOwnsItsSubscriptionCanDropItWhileRunning) {
    // The handler's own captures die only after it returned.
    Signal<> fired;
    // The listener captures a copy of holder, and holder contains the listener's own subscription,
    // so the two keep each other alive until the reset inside the listener breaks the circle.
    auto holder = std::make_shared<std::optional<Subscription>>();
    int calls = 0;
    *holder = fired.Add([holder, &calls] {
        ++calls;
        holder->reset();
    });
    fired.Dispatch();
    fired.Dispatch();
    EXPECT_EQ(calls, 1);
    holder.reset();
}

}  // namespace
}  // namespace sinkhole
