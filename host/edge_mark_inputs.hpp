// Checks and getters of the edge-mark set queries: an edge-mark matrix full
// or sparse, the kernels' view of it, and the set of nodes a path avoids.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "boundary.hpp"
#include "graph/adjacency.hpp"
#include "graph/csc_marks.hpp"
#include "graph_inputs.hpp"
#include "messages.hpp"
#include "mex_api.hpp"
#include "node_sets.hpp"

namespace host {

// What an array is, as a refusal names it: "3-by-3 sparse logical",
// "2-by-2 full complex double", "1-by-4 full single-or-other".
struct ArrayDescription {
  char text[96];
};

inline ArrayDescription describe(const mxArray* a) {
  const char* kind = isLogical(a)  ? "logical"
                     : isDouble(a) ? (isComplex(a) ? "complex double" : "double")
                                   : "non-double";
  ArrayDescription d{};
  std::snprintf(d.text, sizeof d.text, "%llu-by-%llu %s %s", static_cast<unsigned long long>(rows(a)),
                static_cast<unsigned long long>(columns(a)), isSparse(a) ? "sparse" : "full", kind);
  return d;
}

// Square, real and double, full or sparse. `name` is the input's name in the
// help; `plainFunction` the function for a directed graph stored as the
// logical matrix a caller may have given instead.
inline void checkEdgeMarkMatrix(const mxArray* a, const char* name, const char* plainFunction) {
  if (isLogical(a))
    refuseSaying(kNotEdgeMarksId, kLogicalNotEdgeMarks, name, describe(a).text, plainFunction);
  if (!isSquare(a) || !isDouble(a) || isComplex(a))
    refuseSaying(kNotEdgeMarksId, kNotEdgeMarks, name, describe(a).text);
}

// The stored values are the marks; the column starts and rows are read in
// place, in the host's index type.
inline graph::CscMarks<mwIndex> getCscMarks(const mxArray* g, std::uint64_t n) {
  return {getCscAdjacency(g, n), doubleData(g)};
}

// Calls use(marks) with the kernels' view of an edge-mark matrix that
// checkEdgeMarkMatrix let through, n from getGraphNodeCount.
template <class Use>
void withEdgeMarkView(const mxArray* g, std::uint64_t n, Use use) {
  if (isSparse(g))
    use(getCscMarks(g, n));
  else
    use(getDenseAdjacency(g, n));
}

// The nodes a path avoids: 1-based numbers, a full real double vector in any
// orientation or empty; none may be a node of `nodes`. The shared nodes are
// found by sorting the avoid set, so that nothing of size n is taken.
struct AvoidSet {
  const double* nodes;
  std::size_t count;
};

inline AvoidSet getAvoidSet(const mxArray* a, std::uint64_t n, const NodeSet& nodes) {
  if (!isFullRealDouble(a) || (rows(a) > 1 && columns(a) > 1))
    refuseSaying(kAvoidNotVectorId, kAvoidNotVector, describe(a).text);
  const double* avoid = doubleData(a);
  const std::uint64_t count = elementCount(a);
  for (std::uint64_t k = 0; k < count; ++k) {
    const double v = avoid[k];
    graph::NodeIndex node = 0;
    if (!graph::toNodeIndex(v, n, node) || static_cast<double>(node) + 1.0 != v)
      refuseSaying(kAvoidOutOfRangeId, kAvoidOutOfRange, static_cast<unsigned long long>(k + 1), v,
                   static_cast<unsigned long long>(n));
  }
  std::vector<std::pair<double, std::uint64_t>> sorted(static_cast<std::size_t>(count));
  for (std::uint64_t k = 0; k < count; ++k) sorted[static_cast<std::size_t>(k)] = {avoid[k], k};
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t k = 0; k < nodes.count; ++k) {
    const auto found =
        std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(nodes.nodes[k], std::uint64_t{0}));
    if (found != sorted.end() && found->first == nodes.nodes[k])
      refuseSaying(kStartAvoidedId, kStartAvoided, nodes.nodes[k], static_cast<unsigned long long>(k + 1),
                   static_cast<unsigned long long>(found->second + 1));
  }
  return {avoid, static_cast<std::size_t>(count)};
}

}  // namespace host
