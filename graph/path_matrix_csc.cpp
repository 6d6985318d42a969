#include "path_matrix_csc.hpp"

#include <cstring>

namespace graph {

void pathMatrixCscVisit(const CscAdjacency& adjacency, double* marks, Frame<std::uint64_t>* stack,
                        NodeIndex v) {
  // The explicit stack replays the recursion exactly: each frame resumes its
  // scan at the position k where the descent left it, so marks set deeper are
  // seen by later tests. Every frame but the first holds a node marked just
  // before it was pushed, so no more than n + 1 frames are ever live.
  std::size_t depth = 0;
  stack[depth++] = {v, adjacency.columnBegin(v)};
  while (depth > 0) {
    Frame<std::uint64_t>& frame = stack[depth - 1];
    const std::uint64_t end = adjacency.columnEnd(frame.node);
    // The mark is the only test per stored entry: no value is read.
    std::uint64_t k = frame.next;
    while (k < end && marks[adjacency.ir[k]] != 0.0) ++k;
    if (k == end) {
      --depth;
      continue;
    }
    const std::uint64_t r = adjacency.ir[k];
    marks[r] = 1.0;
    frame.next = k + 1;
    const NodeIndex entered = static_cast<NodeIndex>(r);
    stack[depth++] = {entered, adjacency.columnBegin(entered)};
  }
}

void pathMatrixCsc(const CscAdjacency& adjacency, double* out) {
  const std::uint64_t n = adjacency.n;
  Scratch<double> marks(n);
  // A node is marked before it is entered, so at most n + 1 levels nest.
  Scratch<Frame<std::uint64_t>> stack(n + 1);
  for (std::uint64_t s = 0; s < n; ++s) {
    marks.clear(n);
    pathMatrixCscVisit(adjacency, marks.get(), stack.get(), static_cast<NodeIndex>(s));
    std::memcpy(out + s * n, marks.get(), n * sizeof(double));
  }
}

}  // namespace graph
