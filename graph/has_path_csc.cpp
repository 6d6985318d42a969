#include "has_path_csc.hpp"

#include "graph/detail/scratch.hpp"

namespace graph {

void hasPathCscVisit(const CscAdjacency& adjacency, double* result, std::int32_t* marks,
                     Frame<std::uint64_t>* stack, NodeIndex x0, NodeIndex c) {
  // A stored row is compared with the target as a 64-bit value.
  const std::uint64_t target = static_cast<std::uint64_t>(static_cast<std::int64_t>(x0));
  // The node being searched and its scan live in locals; the stack keeps
  // only the nodes the search descended from, each marked as it was entered,
  // so no more than n - 1 frames are ever saved.
  std::size_t depth = 0;
  NodeIndex node = c;
  std::uint64_t next = adjacency.columnBegin(node);
  std::uint64_t end = adjacency.columnEnd(node);
  marks[node] = 1;
  for (;;) {
    if (next == end) {
      if (depth == 0) return;
      --depth;
      node = stack[depth].node;
      next = stack[depth].next;
      end = adjacency.columnEnd(node);
      continue;
    }
    const std::uint64_t r = adjacency.ir[next++];
    // The target test comes before the mark test: a marked x0 still ends the
    // search, which is how a node on a cycle reaches itself.
    if (r == target) {
      *result = 1.0;
      return;
    }
    if (marks[r] != 0) continue;
    stack[depth++] = {node, next};
    node = static_cast<NodeIndex>(r);
    next = adjacency.columnBegin(node);
    end = adjacency.columnEnd(node);
    marks[node] = 1;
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
