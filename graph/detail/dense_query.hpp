// The search of the dense path queries: from the start node over the
// predecessors that a kernel's edge rule accepts, marking each node as it is
// entered, start first, until a candidate is the target. A kernel states its
// rule as nextCandidate(c, from): the first unmarked r >= from with an edge
// r -> c, its tests run in their documented order, or n when there is none.
#pragma once

#include <cstdint>

#include "graph/adjacency.hpp"
#include "graph/detail/depth_first.hpp"

namespace graph {
namespace detail {

// True when the target was met. Every node but the start is marked before it
// is entered, so the stack needs n frames at most.
template <class NextCandidate>
bool searchToTarget(NodeIndex start, NodeIndex target, NodeIndex n, std::int32_t* marks,
                    Frame<NodeIndex>* stack, NextCandidate nextCandidate) {
  struct Step {
    NextCandidate& next;
    NodeIndex target, n;
    std::int32_t* marks;
    bool met;

    NodeIndex start(NodeIndex) const { return 0; }
    NodeIndex nextCandidate(NodeIndex v, NodeIndex& from) {
      const NodeIndex r = next(v, from);
      if (r == n) return kNoCandidate;
      from = r + 1;  // r < n, so no overflow
      return r;
    }
    bool discover(NodeIndex r) {
      if (r == target) {
        met = true;
        return false;
      }
      marks[r] = 1;
      return true;
    }
  } step{nextCandidate, target, n, marks, false};
  marks[start] = 1;
  return depthFirstSearch(start, stack, step).met;
}

}  // namespace detail
}  // namespace graph
