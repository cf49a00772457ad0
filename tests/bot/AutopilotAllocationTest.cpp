// AutopilotAllocationTest.cpp: once warm, the autopilot's turn takes no heap memory (this program counts
// every operator new made during its turns).
#include <gtest/gtest.h>

#include "BotGame.h"
#include "heap/HeapCounter.h"

namespace sinkhole::test {
namespace {

TEST(AutopilotAllocation, ATurnTakesNoHeapOnceWarm) {
    BotGame g;
    std::size_t inTurns = 0;
    int turns = 0;
    g.aroundTurn = [&](const std::function<void()>& turn) {
        const std::size_t before = heap::BlocksTaken();
        turn();
        inTurns += heap::BlocksTaken() - before;
        ++turns;
    };
    // Warm: start play, swallow, steer, plan (a minute of play).
    g.RunUntil(nullptr, 60.0);
    ASSERT_GT(heap::BlocksTaken(), 0u) << "operator new is not the counting one";
    inTurns = 0;
    turns = 0;
    g.RunUntil(nullptr, 30.0);
    EXPECT_EQ(turns, 1800);
    EXPECT_EQ(inTurns, 0u) << "heap blocks taken in " << turns << " turns";
}

}  // namespace
}  // namespace sinkhole::test
