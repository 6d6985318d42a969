// Path query over the directed edges of a dense edge-mark matrix: does x0 reach
// y0 along one or more directed edges? i -> c is directed when G(i, c) is an
// arrowhead (2) and G(c, i) a tail (3). The search starts at y0, walks the
// edges backwards and ends as soon as it meets x0; the answer is 0 when x0
// equals y0.
#pragma once

#include <cstdint>

#include "graph/adjacency.hpp"

namespace graph {

// Writes 0.0 into *result, then 1.0 when x0 reaches y0. Both must be nodes of
// the graph (0 <= x0, y0 < n).
void hasPathMarks(const DenseAdjacency<double>& adjacency, double* result, NodeIndex x0, NodeIndex y0);

// Enters c (marking it) and searches depth-first from it over predecessors
// along directed edges; writes 1.0 into *result as soon as it meets x0. The
// stack holds n frames.
void hasPathMarksVisit(const DenseAdjacency<double>& adjacency, double* result, std::int32_t* marks,
                       Frame<NodeIndex>* stack, NodeIndex x0, NodeIndex c);

}  // namespace graph
