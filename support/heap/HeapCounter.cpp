// HeapCounter.cpp: the program's operator new, replaced to count every heap block it hands out.
#include "heap/HeapCounter.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t g_heapBlocks = 0;

void* Take(std::size_t size) {
    ++g_heapBlocks;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* TakeOrNull(std::size_t size) noexcept {
    ++g_heapBlocks;
    return std::malloc(size ? size : 1);
}

}  // namespace

// Every plain form is replaced, arrays and no-throw ones too, so each block is taken and given back by the
// same pair of functions (a sanitizer checks that news and deletes match).
void* operator new(std::size_t size) {
    return Take(size);
}
void* operator new[](std::size_t size) {
    return Take(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return TakeOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return TakeOrNull(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace sinkhole::heap {

std::size_t BlocksTaken() {
    return g_heapBlocks;
}

}  // namespace sinkhole::heap
