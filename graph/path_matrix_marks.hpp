// Path matrix over the directed edges of a dense edge-mark matrix: P(r, s) = 1
// when r reaches s along one or more directed edges, r -> c being directed when
// G(r, c) is an arrowhead (2) and G(c, r) a tail (3).
#pragma once

#include "graph/adjacency.hpp"

namespace graph {

void pathMatrixMarks(const DenseAdjacency<double>& adjacency, double* out);

}  // namespace graph
