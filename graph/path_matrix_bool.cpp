#include "path_matrix_bool.hpp"

#include "graph/detail/path_search.hpp"
#include "graph/detail/predecessor_bits.hpp"

namespace graph {

// Edge r -> c: the byte G(r, c) is not 0.

void pathMatrixBoolVisit(const DenseAdjacency<std::uint8_t>& adjacency, std::uint8_t* marks,
                         Frame<NodeIndex>* stack, NodeIndex v) {
  visitWithMarks(predecessorBits(adjacency), marks, stack, v);
}

void pathMatrixBool(const DenseAdjacency<std::uint8_t>& adjacency, std::uint8_t* out) {
  // The edges are packed once; every start column searches over the bits.
  PathSearch search(predecessorBits(adjacency));
  writePathMatrix(search, out);
}

}  // namespace graph
