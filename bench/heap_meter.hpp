// Counts the heap bytes the benchmark process holds, so that a benchmark can
// report the peak memory of a call: every operator new and delete of the
// process goes through the counter.
#pragma once

#include <cstddef>

namespace bench {

std::size_t heapInUse();
std::size_t heapPeak();
// Starts a new peak at the bytes in use now.
void resetHeapPeak();

}  // namespace bench
