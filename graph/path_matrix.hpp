// Path matrix of a dense double adjacency matrix: P(r, s) = 1 when r reaches s
// by one or more edges; an edge is any entry that compares unequal to 0.
#pragma once

#include "graph/adjacency.hpp"

namespace graph {

void pathMatrix(const DenseAdjacency<double>& adjacency, double* out);

// Marks, depth-first over predecessors, every unmarked node that reaches v:
// marks hold 0.0 (unmarked) or 1.0, the stack n + 1 frames. It packs the graph
// for this one search; pathMatrix packs it once for all start columns.
void pathMatrixVisit(const DenseAdjacency<double>& adjacency, double* marks, Frame<NodeIndex>* stack,
                     NodeIndex v);

}  // namespace graph
