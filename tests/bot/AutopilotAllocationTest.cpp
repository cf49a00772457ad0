// AutopilotAllocationTest.cpp: once warm, the autopilot's turn takes no heap memory (this program counts
// every operator new made during its turns).
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "BotGame.h"

namespace {
std::size_t g_heapBlocks = 0;
}

void* operator new(std::size_t size) {
    ++g_heapBlocks;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace sinkhole::test {
namespace {

TEST(AutopilotAllocation, ATurnTakesNoHeapOnceWarm) {
    BotGame g;
    std::size_t inTurns = 0;
    int turns = 0;
    g.aroundTurn = [&](const std::function<void()>& turn) {
        const std::size_t before = g_heapBlocks;
        turn();
        inTurns += g_heapBlocks - before;
        ++turns;
    };
    // Warm: start play, swallow, steer, plan (a minute of play).
    g.RunUntil(nullptr, 60.0);
    ASSERT_GT(g_heapBlocks, 0u) << "operator new is not the counting one";
    inTurns = 0;
    turns = 0;
    g.RunUntil(nullptr, 30.0);
    EXPECT_EQ(turns, 1800);
    EXPECT_EQ(inTurns, 0u) << "heap blocks taken in " << turns << " turns";
}

}  // namespace
}  // namespace sinkhole::test
