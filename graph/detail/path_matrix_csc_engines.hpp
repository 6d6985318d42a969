// The two searches behind the sparse path matrix, apart so that each can be
// tested and measured on its own. Both fill the result in the defined order.
#pragma once

#include <cstdint>

#include "graph/adjacency.hpp"

namespace graph {
namespace detail {

// True when the stored rows of every column come in non-decreasing order, as
// in every sparse matrix a host hands over.
template <class Index>
bool rowsInOrder(const CscAdjacency<Index>& adjacency);

// Walks the stored rows of each column in stored order: any structure, n up
// to 2^31, and scratch of n marks and n + 1 frames.
template <class Index>
void pathMatrixCscByLists(const CscAdjacency<Index>& adjacency, double* out);

// The packed search of the dense path matrices over the pattern's bits: rows
// in order only (there, increasing row order is the stored order and a
// repeated row is marked when it comes up again), n up to 2^31 - 1, and
// about n * n / 8 bytes more scratch.
template <class Index>
void pathMatrixCscPacked(const CscAdjacency<Index>& adjacency, double* out);

}  // namespace detail
}  // namespace graph
