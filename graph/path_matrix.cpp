#include "path_matrix.hpp"

#include <cstring>

namespace graph {
namespace {

// The next candidate r >= from that is unmarked and has an edge r -> c.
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
  // The explicit stack replays the recursion exactly: each frame resumes its
  // scan where the descent left it, so marks set deeper are seen by later tests.
  std::size_t depth = 0;
  stack[depth++] = {v, 0};
  while (depth > 0) {
    Frame<NodeIndex>& frame = stack[depth - 1];
    const NodeIndex r = nextPredecessor(adjacency, marks, frame.node, frame.next);
    if (r == adjacency.n) {
      --depth;
      continue;
    }
    marks[r] = 1.0;
    frame.next = r + 1;
    stack[depth++] = {r, 0};
  }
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
