#include "has_path_csc.hpp"

#include "graph/detail/depth_first.hpp"
#include "graph/detail/scratch.hpp"

namespace graph {

void hasPathCscVisit(const CscAdjacency& adjacency, double* result, std::int32_t* marks,
                     Frame<std::uint64_t>* stack, NodeIndex x0, NodeIndex c) {
  // Nodes are marked as they are entered, so no more than n - 1 frames are
  // ever saved below the one being scanned.
  struct Step {
    const CscAdjacency& adjacency;
    std::int32_t* marks;
    std::uint64_t target;
    bool met;

    // The target test comes before the mark test: a marked x0 still ends the
    // search, which is how a node on a cycle reaches itself. A stored row is
    // compared with the target as a 64-bit value.
    bool nextCandidate(Frame<std::uint64_t>& frame, NodeIndex& r) const {
      const std::uint64_t end = adjacency.columnEnd(frame.node);
      while (frame.next < end) {
        const std::uint64_t row = adjacency.ir[frame.next++];
        if (row == target || marks[row] == 0) {
          r = static_cast<NodeIndex>(row);
          return true;
        }
      }
      return false;
    }
    bool discover(NodeIndex r) {
      if (static_cast<std::uint64_t>(r) == target) {
        met = true;
        return false;
      }
      marks[r] = 1;
      return true;
    }
    Frame<std::uint64_t> enter(NodeIndex r) const { return {r, adjacency.columnBegin(r)}; }
  } step{adjacency, marks, static_cast<std::uint64_t>(static_cast<std::int64_t>(x0)), false};
  marks[c] = 1;
  detail::depthFirstSearch(Frame<std::uint64_t>{c, adjacency.columnBegin(c)}, stack, step);
  if (step.met) *result = 1.0;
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
