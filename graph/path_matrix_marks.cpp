#include "path_matrix_marks.hpp"

#include "graph/detail/path_search.hpp"
#include "graph/detail/predecessor_bits.hpp"

namespace graph {

// Edge r -> c: G(r, c) is an arrowhead and G(c, r) a tail, the two read in
// one pass over G's columns.

void pathMatrixMarksVisit(const DenseAdjacency<double>& adjacency, double* marks, Frame<NodeIndex>* stack,
                          NodeIndex v) {
  visitWithMarks(directedPredecessorBits(adjacency), marks, stack, v);
}

void pathMatrixMarks(const DenseAdjacency<double>& adjacency, double* out) {
  // The directed edges are packed once; every start column searches over the
  // bits.
  PathSearch search(directedPredecessorBits(adjacency));
  writePathMatrix(search, out);
}

}  // namespace graph
