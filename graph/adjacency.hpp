// How the graph kernels see an adjacency matrix: plain pointers and sizes, no
// host type. Entry (r, c) describes the ordered pair from r to c.
#pragma once

#include <cstdint>
#include <type_traits>

#include "graph/ieee_floats.hpp"

namespace graph {

// A 0-based node number.
using NodeIndex = std::int32_t;

// The most nodes a dense kernel serves: every node number fits a NodeIndex.
constexpr std::uint64_t kMaxDenseNodes = 2147483647u;
// The sparse kernels look a node's column up by its NodeIndex, and n itself
// stays a 64-bit count, so one more node fits.
constexpr std::uint64_t kMaxSparseNodes = 2147483648u;

// One level of a depth-first search: the node entered and the next candidate
// to examine when the search comes back to it. The Visit steps take a stack of
// them from the caller.
template <class Position>
struct Frame {
  NodeIndex node;
  Position next;
};

// A dense n-by-n column-major matrix: entry (r, c) at position r + n*c.
template <class Element>
struct DenseAdjacency {
  const Element* data;
  NodeIndex n;

  const Element* column(NodeIndex c) const { return data + static_cast<std::int64_t>(c) * n; }
  Element at(NodeIndex r, NodeIndex c) const { return column(c)[r]; }
};

// The compressed-sparse-column pattern of an n-by-n matrix: the stored rows of
// column c are ir[jc[c]] ... ir[jc[c+1]-1]. Stored values are never needed.
// Index is the host's own index type, read in place: size_t on MATLAB, a
// signed 64-bit integer on Octave. A valid array holds only non-negative
// values, which keep their value as unsigned 64-bit positions and rows.
template <class Index>
struct CscAdjacency {
  static_assert(std::is_integral<Index>::value, "column starts and rows are integers");

  std::uint64_t n;
  const Index* jc;
  const Index* ir;

  // Positions k into ir of the stored rows of column c: columnBegin(c) <= k <
  // columnEnd(c). c + 1 is formed in 64 bits: the last node of a 2^31-node
  // graph is 2^31 - 1.
  std::uint64_t columnStart(std::uint64_t c) const { return static_cast<std::uint64_t>(jc[c]); }
  std::uint64_t columnBegin(NodeIndex c) const { return columnStart(static_cast<std::uint64_t>(c)); }
  std::uint64_t columnEnd(NodeIndex c) const { return columnStart(static_cast<std::uint64_t>(c) + 1); }
  // The count of stored entries.
  std::uint64_t entryCount() const { return columnStart(n); }
  std::uint64_t row(std::uint64_t k) const { return static_cast<std::uint64_t>(ir[k]); }
};

// Every CSC kernel is compiled once for each of long, long long and their
// unsigned forms: four distinct types on every compiler, and the 64-bit
// integer types (int64_t, uint64_t, size_t) are always among them, so no two
// instantiations coincide and every host's index type has one. A kernel
// source ends with GRAPH_FOR_EACH_CSC_INDEX(INSTANTIATE), where
// INSTANTIATE(Index) names its explicit instantiations.
#define GRAPH_FOR_EACH_CSC_INDEX(INSTANTIATE) \
  INSTANTIATE(long)                           \
  INSTANTIATE(long long)                      \
  INSTANTIATE(unsigned long)                  \
  INSTANTIATE(unsigned long long)

// A 1-based node number from the caller, truncated toward zero and made
// 0-based. False, and `node` untouched, when the truncated value lies outside
// 1..n (NaN and the infinities included), so no search can start or end
// outside the graph.
inline bool toNodeIndex(double oneBased, std::uint64_t n, NodeIndex& node) {
  if (!(oneBased >= 1.0 && oneBased < static_cast<double>(n) + 1.0)) return false;
  node = static_cast<NodeIndex>(static_cast<std::int64_t>(oneBased) - 1);
  return true;
}

}  // namespace graph
