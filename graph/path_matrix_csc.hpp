// Path matrix of a sparse adjacency matrix: P(r, s) = 1 when r reaches s by
// one or more stored entries. Only the pattern counts; values are never read.
#pragma once

#include <cstdint>

#include "graph/adjacency.hpp"

namespace graph {

template <class Index>
void pathMatrixCsc(const CscAdjacency<Index>& adjacency, double* out);

// Marks, depth-first over predecessors, every unmarked node that reaches v.
// A frame resumes at its position k into ir; `stack` holds n + 1 frames.
template <class Index>
void pathMatrixCscVisit(const CscAdjacency<Index>& adjacency, double* marks, Frame<std::uint64_t>* stack,
                        NodeIndex v);

}  // namespace graph
