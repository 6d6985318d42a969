// Path matrix of a dense double adjacency matrix: P(r, s) = 1 when r reaches s
// by one or more edges; an edge is any entry that compares unequal to 0.
#pragma once

#include "graph/adjacency.hpp"

namespace graph {

void pathMatrix(const DenseAdjacency<double>& adjacency, double* out);

}  // namespace graph
