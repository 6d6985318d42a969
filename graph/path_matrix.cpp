#include "path_matrix.hpp"

#include "graph/detail/path_search.hpp"
#include "graph/detail/predecessor_bits.hpp"

namespace graph {

void pathMatrixVisit(const DenseAdjacency<double>& adjacency, double* marks, Frame<NodeIndex>* stack,
                     NodeIndex v) {
  PathSearch search(predecessorBits(adjacency));
  search.loadMarks(marks);
  search.visit(stack, v);
  search.storeMarks(marks);
}

void pathMatrix(const DenseAdjacency<double>& adjacency, double* out) {
  // The edges are packed once; every start column searches over the bits.
  PathSearch search(predecessorBits(adjacency));
  writePathMatrix(search, out);
}

}  // namespace graph
