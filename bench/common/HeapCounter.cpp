// HeapCounter.cpp: the program's operator new, replaced to count every heap block it hands out.
#include "HeapCounter.h"

#include <cstdlib>
#include <new>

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

namespace sinkhole::bench {

std::size_t HeapBlocksTaken() {
    return g_heapBlocks;
}

}  // namespace sinkhole::bench
