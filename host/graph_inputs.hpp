// Checks and getters of the graph gateways: the class and shape of a graph,
// its node count, the kernels' view of its data, and the nodes of a query.
#pragma once

#include <cstddef>
#include <cstdint>

#include "boundary.hpp"
#include "graph/adjacency.hpp"
#include "messages.hpp"
#include "mex_api.hpp"
#include "received.hpp"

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

// The graph checks of the set queries and later functions: the rules above,
// with texts that go on to say what G is, and the call that serves it where
// there is one.

// A graph of any of the three stored forms: dense double, dense logical, sparse.
inline void checkSquareGraph(const mxArray* a) {
  const bool stored = isSparse(a) || isDouble(a) || isLogical(a);
  if (isSquare(a) && !isComplex(a) && stored) return;
  const char* hint =
      isSquare(a) && !isComplex(a) && isOtherNumeric(a) ? "; double(G) has the same edges" : "";
  refuseSaying(kGraphMatrix.id, "%s G is %s%s.", kGraphMatrix.text, arrayText(a).text, hint);
}

// A dense real double graph (the edge-mark matrices).
inline void checkSquareDenseDoubleSaying(const mxArray* a) {
  if (isSquare(a) && !isSparse(a) && isDouble(a) && !isComplex(a)) return;
  const char* hint = !isSquare(a) || isComplex(a) ? ""
                     : isSparse(a) && isDouble(a) ? "; full(G) is the same matrix"
                     : isOtherNumeric(a)          ? "; double(G) holds the same marks"
                                                  : "";
  refuseSaying(kDenseDouble.id, "%s G is %s%s.", kDenseDouble.text, arrayText(a).text, hint);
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
// form requires, with the n received.
inline std::uint64_t getGraphNodeCount(const mxArray* g) {
  const std::uint64_t n = columns(g);
  const bool sparse = isSparse(g);
  if (n <= (sparse ? graph::kMaxSparseNodes : graph::kMaxDenseNodes)) return n;
  const Message& message = sparse ? kTooManySparseNodes : kTooManyDenseNodes;
  refuseSaying(message.id, "%s G has %llu.", message.text, static_cast<unsigned long long>(n));
}

// n of a dense graph that checkSquareDenseDoubleSaying let through.
inline std::uint64_t getDenseNodeCountSaying(const mxArray* g) {
  const std::uint64_t n = columns(g);
  if (n <= graph::kMaxDenseNodes) return n;
  refuseSaying(kTooManyDenseNodes.id, "%s G has %llu.", kTooManyDenseNodes.text,
               static_cast<unsigned long long>(n));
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

}  // namespace host
