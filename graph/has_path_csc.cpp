#include "has_path_csc.hpp"

namespace graph {

void hasPathCscVisit(const CscAdjacency& adjacency, double* result, std::int32_t* marks,
                     Frame<std::uint64_t>* stack, NodeIndex x0, NodeIndex c) {
  // A stored row is compared with the target as a 64-bit value.
  const std::uint64_t target = static_cast<std::uint64_t>(static_cast<std::int64_t>(x0));
  // Every frame holds a node marked as it was entered, so no more than n
  // frames are ever live.
  std::size_t depth = 0;
  auto enter = [&](NodeIndex node) {
    marks[node] = 1;
    stack[depth++] = {node, adjacency.columnBegin(node)};
  };
  enter(c);
  while (depth > 0) {
    Frame<std::uint64_t>& frame = stack[depth - 1];
    if (frame.next == adjacency.columnEnd(frame.node)) {
      --depth;
      continue;
    }
    const std::uint64_t r = adjacency.ir[frame.next++];
    // The target test comes before the mark test: a marked x0 still ends the
    // search, which is how a node on a cycle reaches itself.
    if (r == target) {
      *result = 1.0;
      return;
    }
    if (marks[r] != 0) continue;
    enter(static_cast<NodeIndex>(r));
  }
}

void hasPathCsc(const CscAdjacency& adjacency, double* result, NodeIndex x0, NodeIndex y0) {
  const std::uint64_t n = adjacency.n;
  Scratch<std::int32_t> marks(n);
  marks.clear(n);
  Scratch<Frame<std::uint64_t>> stack(n);
  *result = 0.0;
  hasPathCscVisit(adjacency, result, marks.get(), stack.get(), x0, y0);
}

}  // namespace graph
