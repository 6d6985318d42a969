#include "path_matrix.hpp"

#include "graph/detail/closure.hpp"
#include "graph/detail/predecessor_bits.hpp"

namespace graph {

// Edge r -> c: G(r, c) compares unequal to 0.0, NaN included.
void pathMatrix(const DenseAdjacency<double>& adjacency, double* out) {
  Closure(predecessorBits(adjacency)).write(out);
}

}  // namespace graph
