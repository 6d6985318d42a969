// Path query on a dense double adjacency matrix: does x0 reach y0 by one or
// more edges? An edge i -> c is an entry G(i, c) exactly equal to 1. The search
// starts at y0, walks the edges backwards and ends as soon as it meets x0; the
// answer is 0 when x0 equals y0.
#pragma once

#include <cstdint>

#include "graph/adjacency.hpp"

namespace graph {

// Writes 0.0 into *result, then 1.0 when x0 reaches y0. Both must be nodes of
// the graph (0 <= x0, y0 < n).
void hasPath(const DenseAdjacency<double>& adjacency, double* result, NodeIndex x0, NodeIndex y0);

// Enters c (marking it) and searches depth-first from it over predecessors;
// writes 1.0 into *result as soon as it meets x0. The stack holds n frames.
void hasPathVisit(const DenseAdjacency<double>& adjacency, double* result, std::int32_t* marks,
                  Frame<NodeIndex>* stack, NodeIndex x0, NodeIndex c);

}  // namespace graph
