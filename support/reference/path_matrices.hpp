// The path-matrix algorithms as they are defined, written down plainly,
// recursion and all: the yardstick that the fast kernels are measured and
// tested against.
// Never part of a plug-in (a deep graph would overflow the host's stack).
//
// Each kernel takes an optional trace, told every node as it is marked, so
// that a test can compare the order in which nodes are entered.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "graph/adjacency.hpp"

namespace reference {

using graph::CscAdjacency;
using graph::DenseAdjacency;
using graph::NodeIndex;

struct NoTrace {
  void operator()(NodeIndex) const {}
};

// Dense double: an edge r -> c when G(r, c) != 0.0.
template <class Trace>
void pathMatrixVisit(const DenseAdjacency<double>& g, double* marks, NodeIndex v, Trace& trace) {
  for (NodeIndex r = 0; r < g.n; ++r) {
    if (marks[r] == 0.0 && g.at(r, v) != 0.0) {
      marks[r] = 1.0;
      trace(r);
      pathMatrixVisit(g, marks, r, trace);
    }
  }
}

template <class Trace = NoTrace>
void pathMatrix(const DenseAdjacency<double>& g, double* out, Trace trace = {}) {
  const NodeIndex n = g.n;
  std::vector<double> marks(static_cast<std::size_t>(n));
  for (std::int64_t s = 0; s < n; ++s) {
    std::memset(marks.data(), 0, marks.size() * sizeof(double));
    for (NodeIndex r = 0; r < n; ++r) {
      if (marks[r] == 0.0 && g.at(r, static_cast<NodeIndex>(s)) != 0.0) {
        marks[r] = 1.0;
        trace(r);
        pathMatrixVisit(g, marks.data(), r, trace);
      }
    }
    std::memcpy(out + s * n, marks.data(), marks.size() * sizeof(double));
  }
}

// Dense logical: an edge r -> c when the byte G(r, c) is not 0.
template <class Trace>
void pathMatrixBoolVisit(const DenseAdjacency<std::uint8_t>& g, std::uint8_t* marks, NodeIndex v,
                         Trace& trace) {
  for (NodeIndex r = 0; r < g.n; ++r) {
    if (marks[r] == 0 && g.at(r, v) != 0) {
      marks[r] = 1;
      trace(r);
      pathMatrixBoolVisit(g, marks, r, trace);
    }
  }
}

template <class Trace = NoTrace>
void pathMatrixBool(const DenseAdjacency<std::uint8_t>& g, std::uint8_t* out, Trace trace = {}) {
  const NodeIndex n = g.n;
  std::vector<std::uint8_t> marks(static_cast<std::size_t>(n));
  for (std::int64_t s = 0; s < n; ++s) {
    std::memset(marks.data(), 0, marks.size());
    for (NodeIndex r = 0; r < n; ++r) {
      if (marks[r] == 0 && g.at(r, static_cast<NodeIndex>(s)) != 0) {
        marks[r] = 1;
        trace(r);
        pathMatrixBoolVisit(g, marks.data(), r, trace);
      }
    }
    std::memcpy(out + s * n, marks.data(), marks.size());
  }
}

// Sparse: every stored entry (r, c) is an edge; the stored rows of a column
// are taken in stored order.
template <class Index, class Trace>
void pathMatrixCscVisit(const CscAdjacency<Index>& g, double* marks, NodeIndex v, Trace& trace) {
  for (std::uint64_t k = g.columnBegin(v); k < g.columnEnd(v); ++k) {
    const std::uint64_t r = g.row(k);
    if (marks[r] == 0.0) {
      marks[r] = 1.0;
      trace(static_cast<NodeIndex>(r));
      pathMatrixCscVisit(g, marks, static_cast<NodeIndex>(r), trace);
    }
  }
}

template <class Index, class Trace = NoTrace>
void pathMatrixCsc(const CscAdjacency<Index>& g, double* out, Trace trace = {}) {
  const std::uint64_t n = g.n;
  std::vector<double> marks(n);
  for (std::uint64_t s = 0; s < n; ++s) {
    std::memset(marks.data(), 0, marks.size() * sizeof(double));
    for (std::uint64_t k = g.columnStart(s); k < g.columnStart(s + 1); ++k) {
      const std::uint64_t r = g.row(k);
      if (marks[r] == 0.0) {
        marks[r] = 1.0;
        trace(static_cast<NodeIndex>(r));
        pathMatrixCscVisit(g, marks.data(), static_cast<NodeIndex>(r), trace);
      }
    }
    std::memcpy(out + s * n, marks.data(), marks.size() * sizeof(double));
  }
}

// Edge marks: a directed edge r -> c when G(r, c) == 2.0 and G(c, r) == 3.0.
template <class Trace>
void pathMatrixMarksVisit(const DenseAdjacency<double>& g, double* marks, NodeIndex v, Trace& trace) {
  for (NodeIndex r = 0; r < g.n; ++r) {
    if (marks[r] == 0.0 && g.at(r, v) == 2.0 && g.at(v, r) == 3.0) {
      marks[r] = 1.0;
      trace(r);
      pathMatrixMarksVisit(g, marks, r, trace);
    }
  }
}

template <class Trace = NoTrace>
void pathMatrixMarks(const DenseAdjacency<double>& g, double* out, Trace trace = {}) {
  const NodeIndex n = g.n;
  std::vector<double> marks(static_cast<std::size_t>(n));
  for (std::int64_t s = 0; s < n; ++s) {
    std::memset(marks.data(), 0, marks.size() * sizeof(double));
    const auto start = static_cast<NodeIndex>(s);
    for (NodeIndex r = 0; r < n; ++r) {
      if (marks[r] == 0.0 && g.at(r, start) == 2.0 && g.at(start, r) == 3.0) {
        marks[r] = 1.0;
        trace(r);
        pathMatrixMarksVisit(g, marks.data(), r, trace);
      }
    }
    std::memcpy(out + s * n, marks.data(), marks.size() * sizeof(double));
  }
}

}  // namespace reference
