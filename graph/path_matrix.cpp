#include "path_matrix.hpp"

#include "graph/detail/path_search.hpp"
#include "graph/detail/predecessor_bits.hpp"

namespace graph {

// Edge r -> c: G(r, c) compares unequal to 0.0, NaN included.

void pathMatrixVisit(const DenseAdjacency<double>& adjacency, double* marks, Frame<NodeIndex>* stack,
                     NodeIndex v) {
  visitWithMarks(predecessorBits(adjacency), marks, stack, v);
}

void pathMatrix(const DenseAdjacency<double>& adjacency, double* out) {
  // The edges are packed once; every start column searches over the bits.
  PathSearch search(predecessorBits(adjacency));
  writePathMatrix(search, out);
}

}  // namespace graph
