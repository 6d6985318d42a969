// Path query on a sparse adjacency matrix: does x0 reach y0 by one or more
// stored entries? Only the pattern counts; values are never read. For x0 equal
// to y0 the answer is 1 exactly when y0 lies on a cycle.
#pragma once

#include <cstdint>

#include "graph/adjacency.hpp"

namespace graph {

// Writes 0.0 into *result, then 1.0 if x0 reaches y0.
template <class Index>
void hasPathCsc(const CscAdjacency<Index>& adjacency, double* result, NodeIndex x0, NodeIndex y0);

// Enters c and searches depth-first from it over predecessors until x0 is met,
// which writes 1.0 into *result. Nodes are marked on entry; a frame resumes at
// its position k into ir; `stack` holds n frames.
template <class Index>
void hasPathCscVisit(const CscAdjacency<Index>& adjacency, double* result, std::int32_t* marks,
                     Frame<std::uint64_t>* stack, NodeIndex x0, NodeIndex c);

}  // namespace graph
