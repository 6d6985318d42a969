#include "path_matrix.hpp"

#include <cstring>

#include "dense_search.hpp"

namespace graph {
namespace {

// The next candidate r >= from that is unmarked and has an edge r -> c: G(r, c)
// compares unequal to 0. The mark is tested first.
NodeIndex nextPredecessor(const DenseAdjacency<double>& adjacency, const double* marks, NodeIndex c,
                          NodeIndex from) {
  const double* column = adjacency.column(c);
  for (NodeIndex r = from; r < adjacency.n; ++r)
    if (marks[r] == 0.0 && column[r] != 0.0) return r;
  return adjacency.n;
}

}  // namespace

void pathMatrixVisit(const DenseAdjacency<double>& adjacency, double* marks, Frame<NodeIndex>* stack,
                     NodeIndex v) {
  markDepthFirst(v, adjacency.n, marks, stack,
                 [&](NodeIndex c, NodeIndex from) { return nextPredecessor(adjacency, marks, c, from); });
}

void pathMatrix(const DenseAdjacency<double>& adjacency, double* out) {
  const NodeIndex n = adjacency.n;
  Scratch<double> marks(static_cast<std::size_t>(n));
  // A node is marked before it is entered, so at most n + 1 levels nest.
  Scratch<Frame<NodeIndex>> stack(static_cast<std::size_t>(n) + 1);
  for (std::int64_t s = 0; s < n; ++s) {
    marks.clear(static_cast<std::size_t>(n));
    pathMatrixVisit(adjacency, marks.get(), stack.get(), static_cast<NodeIndex>(s));
    std::memcpy(out + s * n, marks.get(), static_cast<std::size_t>(n) * sizeof(double));
  }
}

}  // namespace graph
