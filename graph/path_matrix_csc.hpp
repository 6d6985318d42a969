// Path matrix of a sparse adjacency matrix: P(r, s) = 1 when r reaches s by
// one or more stored entries. Only the pattern counts; values are never read.
#pragma once

#include <cstdint>

#include "graph/adjacency.hpp"

namespace graph {

template <class Index>
void pathMatrixCsc(const CscAdjacency<Index>& adjacency, double* out);

}  // namespace graph
