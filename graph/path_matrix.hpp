// Path matrix of a dense double adjacency matrix: P(r, s) = 1 when r reaches s
// by one or more edges; an edge is any entry that compares unequal to 0.
#pragma once

#include "adjacency.hpp"
#include "scratch.hpp"

namespace graph {

void pathMatrix(const DenseAdjacency<double>& adjacency, double* out);

// Marks, depth-first over predecessors, every unmarked node that reaches v.
void pathMatrixVisit(const DenseAdjacency<double>& adjacency, double* marks, Frame<NodeIndex>* stack,
                     NodeIndex v);

}  // namespace graph
