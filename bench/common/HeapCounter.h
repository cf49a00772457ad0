// HeapCounter.h: how many heap blocks this benchmark program has taken so far (counts every operator new).
#pragma once

#include <cstddef>

namespace sinkhole::bench {

std::size_t HeapBlocksTaken();

}  // namespace sinkhole::bench
