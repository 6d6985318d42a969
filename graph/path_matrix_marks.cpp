#include "path_matrix_marks.hpp"

#include "graph/detail/closure.hpp"
#include "graph/detail/predecessor_bits.hpp"

namespace graph {

// Edge r -> c: G(r, c) is an arrowhead and G(c, r) a tail, the two read in
// one pass over G's columns.
void pathMatrixMarks(const DenseAdjacency<double>& adjacency, double* out) {
  Closure(directedPredecessorBits(adjacency)).write(out);
}

}  // namespace graph
