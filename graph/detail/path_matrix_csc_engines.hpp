// The two searches behind the sparse path matrix, apart so that each can be
// tested and measured on its own. Both give the same result.
#pragma once

#include <cstdint>

#include "graph/adjacency.hpp"

namespace graph {
namespace detail {

// The closure over the pattern's bits: n up to 2^31 - 1, about n * n / 8
// bytes of scratch. False, with nothing written, when that scratch cannot be
// had.
template <class Index>
bool pathMatrixCscByClosure(const CscAdjacency<Index>& adjacency, double* out);

// Searches from each start column over the stored rows in stored order: any
// structure, n up to 2^31, and scratch of n marks and n + 1 frames only. What
// the sparse path matrix falls back to when the closure's scratch cannot be
// had.
template <class Index>
void pathMatrixCscByLists(const CscAdjacency<Index>& adjacency, double* out);

}  // namespace detail
}  // namespace graph
