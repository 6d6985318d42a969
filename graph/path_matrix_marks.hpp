// Path matrix over the directed edges of a dense edge-mark matrix: P(r, s) = 1
// when r reaches s along one or more directed edges, r -> c being directed when
// G(r, c) is an arrowhead (2) and G(c, r) a tail (3).
#pragma once

#include "graph/adjacency.hpp"

namespace graph {

void pathMatrixMarks(const DenseAdjacency<double>& adjacency, double* out);

// Marks, depth-first over predecessors along directed edges, every unmarked
// node that reaches v. The stack holds n + 1 frames. It packs the graph for
// this one search; pathMatrixMarks packs it once for all start columns.
void pathMatrixMarksVisit(const DenseAdjacency<double>& adjacency, double* marks, Frame<NodeIndex>* stack,
                          NodeIndex v);

}  // namespace graph
