#include "path_matrix_bool.hpp"

#include <cstring>

#include "dense_search.hpp"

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
  const NodeIndex n = adjacency.n;
  Scratch<std::uint8_t> marks(static_cast<std::size_t>(n));
  // A node is marked before it is entered, so at most n + 1 levels nest.
  Scratch<Frame<NodeIndex>> stack(static_cast<std::size_t>(n) + 1);
  for (std::int64_t s = 0; s < n; ++s) {
    marks.clear(static_cast<std::size_t>(n));
    pathMatrixBoolVisit(adjacency, marks.get(), stack.get(), static_cast<NodeIndex>(s));
    std::memcpy(out + s * n, marks.get(), static_cast<std::size_t>(n));
  }
}

}  // namespace graph
