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
// A search supplies its own step, over positions in a node's candidates:
//   Position start(NodeIndex v)
//       where the scan of v begins;
//   NodeIndex nextCandidate(NodeIndex v, Position& next)
//       the next candidate of v at or after next, moving next past it;
//       kNoCandidate when v has none left;
//   bool discover(NodeIndex r)
//       what meeting r means (marking it, as a rule); false ends the search.
// A search that marks each node as it discovers it nests at most once per
// node, so the stack needs no more frames than there are nodes to mark.
#pragma once

#include <cstddef>

#include "graph/adjacency.hpp"

namespace graph {
namespace detail {

// What nextCandidate says when a node has no candidate left: a value no node
// has, told apart by its sign alone, so that the loop keeps no register for n.
constexpr NodeIndex kNoCandidate = -1;

// The loop is built into each search, and the step taken and handed back by
// value: a copy of the search's own, which no store through the stack can
// touch, so that its state lives in registers as in a loop written by hand.
// Left to itself the compiler calls the loop of the largest step instead,
// with that state in memory, at several percent more instructions. A search
// whose step is better left in memory names Step& as the template argument.
#if defined(__GNUC__) || defined(__clang__)
#define GRAPH_SEARCH_LOOP inline __attribute__((always_inline))
#elif defined(_MSC_VER)
#define GRAPH_SEARCH_LOOP __forceinline
#else
#define GRAPH_SEARCH_LOOP inline
#endif

template <class Position, class Step>
GRAPH_SEARCH_LOOP Step depthFirstSearch(NodeIndex root, Frame<Position>* stack, Step step) {
  std::size_t depth = 0;
  NodeIndex node = root;
  Position next = step.start(root);
  for (;;) {
    NodeIndex r = step.nextCandidate(node, next);
    // Spent frames are resumed in a loop of their own: the end of a long
    // path pops one after another, and each then costs no pass through the
    // descent's code.
    while (r < 0) {
      if (depth == 0) return step;
      --depth;
      node = stack[depth].node;
      next = stack[depth].next;
      r = step.nextCandidate(node, next);
    }
    if (!step.discover(r)) return step;
    stack[depth++] = {node, next};
    node = r;
    next = step.start(r);
  }
}

}  // namespace detail
}  // namespace graph
