// How the graph kernels see an adjacency matrix: plain pointers and sizes, no
// host type. Entry (r, c) describes the ordered pair from r to c.
#pragma once

#include <cstdint>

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
struct CscAdjacency {
  std::uint64_t n;
  const std::uint64_t* jc;
  const std::uint64_t* ir;

  // Positions k into ir of the stored rows of column c: columnBegin(c) <= k <
  // columnEnd(c). c + 1 is formed in 64 bits: the last node of a 2^31-node
  // graph is 2^31 - 1.
  std::uint64_t columnBegin(NodeIndex c) const { return jc[static_cast<std::uint64_t>(c)]; }
  std::uint64_t columnEnd(NodeIndex c) const { return jc[static_cast<std::uint64_t>(c) + 1]; }
};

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
