// The depth-first searches of the dense graph kernels, run on an explicit
// stack instead of the call stack. Each replays the recursive step
//
//   visit(c): for each candidate r = 0, 1, ..., n-1 that passes the tests,
//             mark r, visit(r), then go on with r + 1
//
// exactly: a frame keeps the next candidate of its node, so its scan resumes
// where the descent left it and sees the marks set deeper. A kernel states its
// tests as nextCandidate(c, from): the first r >= from that passes them, run in
// their documented order, or n when none does.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graph/adjacency.hpp"
#include "graph/detail/scratch.hpp"

namespace graph {

// The search of a path-matrix column: marks every node it meets from start.
// start itself is not marked on entry, only when a test accepts it (along a
// cycle). Each frame but the first enters a newly marked node, so the stack
// needs n + 1 frames.
template <class Mark, class NextCandidate>
void markDepthFirst(NodeIndex start, NodeIndex n, Mark* marks, Frame<NodeIndex>* stack,
                    NextCandidate nextCandidate) {
  std::size_t depth = 0;
  stack[depth++] = {start, 0};
  while (depth > 0) {
    Frame<NodeIndex>& frame = stack[depth - 1];
    const NodeIndex r = nextCandidate(frame.node, frame.next);
    if (r == n) {
      --depth;
      continue;
    }
    marks[r] = Mark{1};
    frame.next = r + 1;
    stack[depth++] = {r, 0};
  }
}

// The search of a path query: marks each node on entry, start first, and ends
// as soon as a candidate that passes the tests is the target. True when the
// target was met. Every frame enters a newly marked node, so the stack needs
// n frames.
template <class NextCandidate>
bool searchDepthFirst(NodeIndex start, NodeIndex target, NodeIndex n, std::int32_t* marks,
                      Frame<NodeIndex>* stack, NextCandidate nextCandidate) {
  std::size_t depth = 0;
  marks[start] = 1;
  stack[depth++] = {start, 0};
  while (depth > 0) {
    Frame<NodeIndex>& frame = stack[depth - 1];
    const NodeIndex i = nextCandidate(frame.node, frame.next);
    if (i == n) {
      --depth;
      continue;
    }
    if (i == target) return true;
    frame.next = i + 1;
    marks[i] = 1;
    stack[depth++] = {i, 0};
  }
  return false;
}

}  // namespace graph
