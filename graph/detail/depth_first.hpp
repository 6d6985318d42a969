// The one depth-first loop that every search of the graph kernels runs on.
// It replays the recursive step
//
//   visit(v): for each candidate r of v, in order:
//               discover r (which may end the whole search), visit(r)
//
// on an explicit stack: the frame of the node being scanned lives in locals,
// the stack holds the frames below it, and each frame resumes its scan where
// the descent left it, so it sees every mark set deeper.
//
// A search supplies its own step:
//   bool nextCandidate(Frame& frame, NodeIndex& r)
//       the next candidate r of frame.node at or after frame.next, moving
//       frame.next past it; false when the node has none left;
//   bool discover(NodeIndex r)
//       what meeting r means (marking it, as a rule); false ends the search;
//   Frame enter(NodeIndex r)
//       the frame that starts the scan of r.
// A search that marks each node as it discovers it nests at most once per
// node, so the stack needs no more frames than there are nodes to mark.
#pragma once

#include <cstddef>

#include "graph/adjacency.hpp"

namespace graph {
namespace detail {

template <class Frame, class Step>
void depthFirstSearch(Frame root, Frame* stack, Step& step) {
  std::size_t depth = 0;
  Frame top = root;
  for (;;) {
    NodeIndex r;
    if (!step.nextCandidate(top, r)) {
      if (depth == 0) return;
      top = stack[--depth];
      continue;
    }
    if (!step.discover(r)) return;
    stack[depth++] = top;
    top = step.enter(r);
  }
}

}  // namespace detail
}  // namespace graph
