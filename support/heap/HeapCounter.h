// HeapCounter.h: how many heap blocks this program has taken so far: linking it replaces every operator new
// with a counting one (for the allocation tests and the benchmarks, never the game).
#pragma once

#include <cstddef>

namespace sinkhole::heap {

std::size_t BlocksTaken();

}  // namespace sinkhole::heap
