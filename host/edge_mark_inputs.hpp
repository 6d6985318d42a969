// Checks and getters of the edge-mark set queries: an edge-mark matrix full
// or sparse, the kernels' view of it, and that no path starts at a node it
// avoids.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "boundary.hpp"
#include "graph/adjacency.hpp"
#include "graph/csc_marks.hpp"
#include "graph_inputs.hpp"
#include "messages.hpp"
#include "mex_api.hpp"
#include "node_sets.hpp"
#include "received.hpp"

namespace host {

// Square, real and double, full or sparse. `name` is the input's name in the
// help; `plainFunction` the function for a directed graph stored as the
// logical matrix a caller may have given instead.
inline void checkEdgeMarkMatrix(const mxArray* a, const char* name, const char* plainFunction) {
  if (isLogical(a))
    refuseSaying(kNotEdgeMarksId, kLogicalNotEdgeMarks, name, arrayText(a).text, plainFunction);
  if (!isSquare(a) || !isDouble(a) || isComplex(a))
    refuseSaying(kNotEdgeMarksId, kNotEdgeMarks, name, arrayText(a).text);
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

// No node of `nodes` is in `avoid`: a path cannot start at a node it must
// avoid. The shared nodes are found by sorting a copy of avoid, so that
// nothing of size n is taken.
inline void checkNoStartAvoided(const NodeSet& nodes, const NodeSet& avoid) {
  if (nodes.count == 0 || avoid.count == 0) return;
  std::vector<std::pair<double, std::size_t>> sorted(avoid.count);
  for (std::size_t k = 0; k < avoid.count; ++k) sorted[k] = {avoid.nodes[k], k};
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t k = 0; k < nodes.count; ++k) {
    const auto found =
        std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(nodes.nodes[k], std::size_t{0}));
    if (found != sorted.end() && found->first == nodes.nodes[k])
      refuseSaying(kStartAvoidedId, kStartAvoided, nodes.nodes[k],
                   static_cast<unsigned long long>(nodes.elementOf(k)),
                   static_cast<unsigned long long>(avoid.elementOf(found->second)));
  }
}

}  // namespace host
