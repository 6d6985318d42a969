#include "path_matrix_bool.hpp"

#include "graph/detail/closure.hpp"
#include "graph/detail/predecessor_bits.hpp"

namespace graph {

// Edge r -> c: the byte G(r, c) is not 0.
void pathMatrixBool(const DenseAdjacency<std::uint8_t>& adjacency, std::uint8_t* out) {
  Closure(predecessorBits(adjacency)).write(out);
}

}  // namespace graph
