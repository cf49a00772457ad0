// PoolAllocationTest.cpp: once its pools are warm the overlay plays storms and floating amounts without
// taking heap memory (this program counts every operator new).
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "OverlayFixture.h"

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
    ASSERT_GT(g_heapBlocks, 0u) << "operator new is not the counting one";
    const std::size_t before = g_heapBlocks;
    play();
    EXPECT_EQ(g_heapBlocks - before, 0u);
    EXPECT_EQ(f.overlay->ParkedCoinEffects(), 20u);
    EXPECT_EQ(f.overlay->ParkedTextEffects(), 10u);
}

}  // namespace
}  // namespace sinkhole
