// Checks and getters of the graph gateways: the class and shape of a graph,
// its node count, the kernels' view of its data, and the nodes of a query.
#pragma once

#include <cstddef>
#include <cstdint>

#include "boundary.hpp"
#include "graph/adjacency.hpp"
#include "messages.hpp"
#include "mex_api.hpp"

namespace host {

// Square, dense, double and real: the input of the dense graph functions.
inline void checkSquareDenseDouble(const mxArray* a) {
  if (!isSquare(a) || isSparse(a) || !isDouble(a) || isComplex(a)) refuse(kDenseDouble);
}

inline void checkSquareDenseLogical(const mxArray* a) {
  if (!isSquare(a) || isSparse(a) || !isLogical(a)) refuse(kDenseLogical);
}

inline void checkSquareSparse(const mxArray* a) {
  if (!isSquare(a) || !isSparse(a) || isComplex(a)) refuse(kSparse);
}

// A graph of any of the three stored forms: dense double, dense logical, sparse.
inline void checkSquareGraph(const mxArray* a) {
  if (!isSquare(a) || isComplex(a)) refuse(kGraphMatrix);
  if (!isSparse(a) && !isDouble(a) && !isLogical(a)) refuse(kGraphMatrix);
}

// n of a dense graph, refused when it does not fit a node number.
inline std::uint64_t getDenseNodeCount(const mxArray* g) {
  const std::uint64_t n = columns(g);
  if (n > graph::kMaxDenseNodes) refuse(kTooManyDenseNodes);
  return n;
}

inline std::uint64_t getSparseNodeCount(const mxArray* g) {
  const std::uint64_t n = columns(g);
  if (n > graph::kMaxSparseNodes) refuse(kTooManySparseNodes);
  return n;
}

// n comes from getDenseNodeCount, so it fits a node number.
inline graph::DenseAdjacency<double> getDenseAdjacency(const mxArray* g, std::uint64_t n) {
  return {doubleData(g), static_cast<graph::NodeIndex>(n)};
}

// Logical elements are one byte each; so are the kernel's marks and output.
inline graph::DenseAdjacency<std::uint8_t> getDenseLogicalAdjacency(const mxArray* g, std::uint64_t n) {
  return {logicalData(g), static_cast<graph::NodeIndex>(n)};
}

// The column starts and rows are read in place, in the host's index type.
inline graph::CscAdjacency<mwIndex> getCscAdjacency(const mxArray* g, std::uint64_t n) {
  return {n, columnStarts(g), rowNumbers(g)};
}

// For a graph that checkSquareGraph let through: n, refused as its stored
// form requires.
inline std::uint64_t getGraphNodeCount(const mxArray* g) {
  return isSparse(g) ? getSparseNodeCount(g) : getDenseNodeCount(g);
}

// Calls use(adjacency) with the kernels' view of a graph that checkSquareGraph
// let through, in its stored form: sparse, dense logical or dense double.
template <class Use>
void withGraphView(const mxArray* g, std::uint64_t n, Use use) {
  if (isSparse(g))
    use(getCscAdjacency(g, n));
  else if (isLogical(g))
    use(getDenseLogicalAdjacency(g, n));
  else
    use(getDenseAdjacency(g, n));
}

// The 0-based node named by the first element of a query input. Refused when
// that is not a node of the graph: the search would start or end outside it.
inline graph::NodeIndex getQueryNode(const mxArray* a, std::uint64_t n) {
  if (!isDouble(a) || isSparse(a) || elementCount(a) == 0) refuse(kBadNode);
  graph::NodeIndex node = 0;
  if (!graph::toNodeIndex(realPart(a, 0), n, node)) refuse(kBadNode);
  return node;
}

// The 1-based node numbers of a set: a dense real double vector, any
// orientation, or empty. Every element is checked, so no search starts
// outside the graph and no number is read in a way that depends on it.
struct NodeSet {
  const double* nodes;
  std::size_t count;
};

inline NodeSet getNodeSet(const mxArray* a, std::uint64_t n) {
  if (!isFullRealDouble(a) || (rows(a) > 1 && columns(a) > 1)) refuse(kNodesNotVector);
  const double* nodes = doubleData(a);
  const std::uint64_t count = elementCount(a);
  for (std::uint64_t k = 0; k < count; ++k) {
    const double v = nodes[k];
    graph::NodeIndex node = 0;
    if (!graph::toNodeIndex(v, n, node) || static_cast<double>(node) + 1.0 != v) refuse(kBadNodeInSet);
  }
  return {nodes, static_cast<std::size_t>(count)};
}

}  // namespace host
