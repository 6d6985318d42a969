#include "path_matrix_bool.hpp"

#include "graph/detail/dense_query.hpp"
#include "graph/detail/path_search.hpp"
#include "graph/detail/predecessor_bits.hpp"

namespace graph {
namespace {

// The next candidate r >= from that is unmarked and has an edge r -> c: the
// byte G(r, c) is non-zero. The mark is tested first.
NodeIndex nextPredecessor(const DenseAdjacency<std::uint8_t>& adjacency, const std::uint8_t* marks,
                          NodeIndex c, NodeIndex from) {
  const std::uint8_t* column = adjacency.column(c);
  for (NodeIndex r = from; r < adjacency.n; ++r)
    if (marks[r] == 0 && column[r] != 0) return r;
  return adjacency.n;
}

}  // namespace

void pathMatrixBoolVisit(const DenseAdjacency<std::uint8_t>& adjacency, std::uint8_t* marks,
                         Frame<NodeIndex>* stack, NodeIndex v) {
  markDepthFirst(v, adjacency.n, marks, stack,
                 [&](NodeIndex c, NodeIndex from) { return nextPredecessor(adjacency, marks, c, from); });
}

void pathMatrixBool(const DenseAdjacency<std::uint8_t>& adjacency, std::uint8_t* out) {
  // The same search as pathMatrixBoolVisit's, in the same order, over the
  // edges packed once into bits.
  PathSearch search(predecessorBits(adjacency));
  writePathMatrix(search, out);
}

}  // namespace graph
