// PoolAllocationTest.cpp: once its pools are warm the overlay plays storms and floating amounts without
// taking heap memory (this program counts every operator new).
#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "heap/HeapCounter.h"

namespace sinkhole {
namespace {

using testing::OverlayFixture;

TEST(EffectPools, WarmPoolsPlayStormsAndAmountsWithoutHeapMemory) {
    OverlayFixture f;
    auto play = [&f] {
        f.overlay->ShowStormOfcoin(glm::vec2(540, 900), 5);  // shares of 0: the counter stays as it is
        f.overlay->ShowPlusPoint(250, glm::vec3(1.0f, 2.0f, 0.0f), glm::vec3(1.5f));
        f.overlay->ShowPlusPoint(1250, glm::vec3(-1.0f, 2.0f, 0.0f), glm::vec3(1.5f));
        f.Seconds(2.7);
    };
    play();  // warms the pools and the world's own lists
    play();
    ASSERT_GT(heap::BlocksTaken(), 0u) << "operator new is not the counting one";
    const std::size_t before = heap::BlocksTaken();
    play();
    EXPECT_EQ(heap::BlocksTaken() - before, 0u);
    EXPECT_EQ(f.overlay->ParkedCoinEffects(), 20u);
    EXPECT_EQ(f.overlay->ParkedTextEffects(), 10u);
}

}  // namespace
}  // namespace sinkhole
