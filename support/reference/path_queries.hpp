// The path-query algorithms as they are defined, written down plainly,
// recursion and all: the yardstick for the fast queries. Never part of a
// plug-in.
//
// Each query takes an optional trace, told every node as the search enters it.
#pragma once

#include <cstdint>
#include <vector>

#include "graph/adjacency.hpp"
#include "path_matrices.hpp"

namespace reference {

// Dense double: an edge i -> c when G(i, c) == 1.0. Tests per candidate:
// mark, edge, target.
template <class Trace>
void hasPathVisit(const DenseAdjacency<double>& g, double* result, std::int32_t* marks, NodeIndex x0,
                  NodeIndex c, Trace& trace) {
  marks[c] = 1;
  trace(c);
  for (NodeIndex i = 0; i < g.n; ++i) {
    if (marks[i] == 0 && g.at(i, c) == 1.0) {
      if (i == x0) {
        *result = 1.0;
        return;
      }
      hasPathVisit(g, result, marks, x0, i, trace);
      if (*result == 1.0) return;
    }
  }
}

template <class Trace = NoTrace>
void hasPath(const DenseAdjacency<double>& g, double* result, NodeIndex x0, NodeIndex y0, Trace trace = {}) {
  std::vector<std::int32_t> marks(static_cast<std::size_t>(g.n), 0);
  *result = 0.0;
  hasPathVisit(g, result, marks.data(), x0, y0, trace);
}

// Sparse: every stored entry is an edge. Tests per stored row: target, mark.
template <class Index, class Trace>
void hasPathCscVisit(const CscAdjacency<Index>& g, double* result, std::int32_t* marks, NodeIndex x0,
                     NodeIndex c, Trace& trace) {
  marks[c] = 1;
  trace(c);
  for (std::uint64_t k = g.columnBegin(c); k < g.columnEnd(c); ++k) {
    const std::uint64_t r = g.row(k);
    if (r == static_cast<std::uint64_t>(static_cast<std::int64_t>(x0))) {
      *result = 1.0;
      return;
    }
    if (marks[r] != 0) continue;
    hasPathCscVisit(g, result, marks, x0, static_cast<NodeIndex>(r), trace);
    if (*result == 1.0) return;
  }
}

template <class Index, class Trace = NoTrace>
void hasPathCsc(const CscAdjacency<Index>& g, double* result, NodeIndex x0, NodeIndex y0, Trace trace = {}) {
  std::vector<std::int32_t> marks(g.n, 0);
  *result = 0.0;
  hasPathCscVisit(g, result, marks.data(), x0, y0, trace);
}

// Edge marks: a directed edge i -> c when G(i, c) == 2.0 and G(c, i) == 3.0.
// Tests per candidate: mark, head, tail, target.
template <class Trace>
void hasPathMarksVisit(const DenseAdjacency<double>& g, double* result, std::int32_t* marks, NodeIndex x0,
                       NodeIndex c, Trace& trace) {
  marks[c] = 1;
  trace(c);
  for (NodeIndex i = 0; i < g.n; ++i) {
    if (marks[i] == 0 && g.at(i, c) == 2.0 && g.at(c, i) == 3.0) {
      if (i == x0) {
        *result = 1.0;
        return;
      }
      hasPathMarksVisit(g, result, marks, x0, i, trace);
      if (*result == 1.0) return;
    }
  }
}

template <class Trace = NoTrace>
void hasPathMarks(const DenseAdjacency<double>& g, double* result, NodeIndex x0, NodeIndex y0,
                  Trace trace = {}) {
  std::vector<std::int32_t> marks(static_cast<std::size_t>(g.n), 0);
  *result = 0.0;
  hasPathMarksVisit(g, result, marks.data(), x0, y0, trace);
}

}  // namespace reference
