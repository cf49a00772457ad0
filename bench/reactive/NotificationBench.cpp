// NotificationBench.cpp: what one observable notification and one signal dispatch cost.
#include <benchmark/benchmark.h>

#include "heap/HeapCounter.h"

#include "platform/reactive/ObservableValue.h"
#include "platform/reactive/Signal.h"
#include "platform/reactive/SubscriptionBag.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/GameTime.h"

namespace {

using namespace sinkhole;

// Measures the time, and for observable values also the heap blocks, that a change costs on its
// way to the subscribers. Each iteration runs a batch of this many changes or dispatches, and the
// counters divide by the same constant, so the two must stay in step. The callbacks write to a
// local variable by reference, which is declared before the subscriptions and so outlives them.
constexpr int kNotifications = 10000;

// One iteration: 10,000 changes of a money value, each delivered to `range(0)` subscribers.
void BM_ObservableNotifications(benchmark::State& state) {
    ObservableValue<double> money(0.0);
    double sink = 0;
    SubscriptionBag bag;
    // The bag holds the subscriptions until the benchmark ends.
    for (int i = 0; i < state.range(0); ++i) bag += money.Subscribe([&sink](double v) { sink += v; });
    // Starts at 1 because money already holds 0, and rises across iterations, so no Set repeats
    // the value before it.
    double next = 1;
    std::size_t blocks = 0;
    for (auto _ : state) {
        // Counted around the batch alone, which leaves out the blocks taken by subscribing.
        const std::size_t before = heap::BlocksTaken();
        for (int i = 0; i < kNotifications; ++i) {
            money.Set(next);
            next += 1;
        }
        blocks += heap::BlocksTaken() - before;
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * kNotifications);
    // Rate and invert together give seconds per change: 10,000 changes in 1 ms show as 100n. A
    // change counts once however many subscribers it reaches, so the figure for 4 subscribers
    // covers four calls.
    state.counters["ns_per_notification"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kNotifications),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["blocks_per_notification"] =
        static_cast<double>(blocks) / static_cast<double>(state.iterations() * kNotifications);
}
BENCHMARK(BM_ObservableNotifications)->Arg(1)->Arg(4)->Repetitions(9)->ReportAggregatesOnly(true);

// Money changing every 0.02 s under a 2 s debounce (the upgrade guide): each change moves the pending call.
void BM_DebouncedNotifications(benchmark::State& state) {
    GameTime time;
    DelayedCalls calls(time);
    ObservableValue<double> money(0.0);
    double sink = 0;
    // The 2 s delay is 100 steps of 0.02 s, yet a new change comes at every step, so what is
    // measured is the moving of the pending call and not its delivery.
    Subscription s =
        money.Subscribe([&sink](double v) { sink += v; }, {.debounceSeconds = 2.0, .debounceOn = &calls});
    double next = 1;
    std::size_t blocks = 0;
    for (auto _ : state) {
        const std::size_t before = heap::BlocksTaken();
        for (int i = 0; i < kNotifications; ++i) {
            money.Set(next);
            next += 1;
            // The clock moves before Update, so that Update looks for due calls at the new time.
            // Both are part of the measured cost.
            time.Step(0.02);
            calls.Update();
        }
        blocks += heap::BlocksTaken() - before;
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * kNotifications);
    state.counters["ns_per_notification"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kNotifications),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["blocks_per_notification"] =
        static_cast<double>(blocks) / static_cast<double>(state.iterations() * kNotifications);
}
BENCHMARK(BM_DebouncedNotifications)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SignalDispatch(benchmark::State& state) {
    Signal<int> changed;
    int sink = 0;
    SubscriptionBag bag;
    for (int i = 0; i < state.range(0); ++i) bag += changed.Add([&sink](int v) { sink += v; });
    for (auto _ : state) {
        for (int i = 0; i < kNotifications; ++i) changed.Dispatch(i);
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * kNotifications);
    // Counts dispatches, not deliveries, as in the benchmarks above.
    state.counters["ns_per_dispatch"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kNotifications),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SignalDispatch)->Arg(1)->Arg(4)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
