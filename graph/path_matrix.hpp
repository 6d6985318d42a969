// Path matrix of a dense double adjacency matrix: P(r, s) = 1 when r reaches s
// by one or more edges; an edge is any entry other than +0.0 and -0.0, NaN
// included.
#pragma once

#include "graph/adjacency.hpp"

namespace graph {

void pathMatrix(const DenseAdjacency<double>& adjacency, double* out);

}  // namespace graph
