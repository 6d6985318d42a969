#include "has_path_csc.hpp"

#include "graph/detail/depth_first.hpp"
#include "graph/detail/query_scratch.hpp"

namespace graph {

template <class Index>
void hasPathCscVisit(const CscAdjacency<Index>& adjacency, double* result, std::int32_t* marks,
                     Frame<std::uint64_t>* stack, NodeIndex x0, NodeIndex c) {
  // Nodes are marked as they are entered, so no more than n - 1 frames are
  // ever saved below the one being scanned.
  // The step holds a copy of the structure, whose pointers then stay in
  // registers: through a reference they are loaded again for every entry.
  struct Step {
    CscAdjacency<Index> adjacency;
    std::int32_t* marks;
    std::uint64_t target;
    bool met;

    // The target test comes before the mark test: a marked x0 still ends the
    // search, which is how a node on a cycle reaches itself. A stored row is
    // compared with the target as a 64-bit value.
    std::uint64_t start(NodeIndex v) const { return adjacency.columnBegin(v); }
    NodeIndex nextCandidate(NodeIndex v, std::uint64_t& next) const {
      const std::uint64_t end = adjacency.columnEnd(v);
      // The scan is entered with no jump, and the two tests of an entry are
      // one branch: on sparse graphs most calls take the first entry.
      if (next >= end) return detail::kNoCandidate;
      do {
        const std::uint64_t row = adjacency.row(next++);
        if ((row == target) | (marks[row] == 0)) return static_cast<NodeIndex>(row);
      } while (next < end);
      return detail::kNoCandidate;
    }
    bool discover(NodeIndex r) {
      if (static_cast<std::uint64_t>(r) == target) {
        met = true;
        return false;
      }
      marks[r] = 1;
      return true;
    }
  } step{adjacency, marks, static_cast<std::uint64_t>(static_cast<std::int64_t>(x0)), false};
  marks[c] = 1;
  if (detail::depthFirstSearch(c, stack, step).met) *result = 1.0;
}

template <class Index>
void hasPathCsc(const CscAdjacency<Index>& adjacency, double* result, NodeIndex x0, NodeIndex y0) {
  detail::withQueryScratch<std::uint64_t>(static_cast<std::size_t>(adjacency.n), result,
                                          [&](std::int32_t* marks, Frame<std::uint64_t>* stack) {
                                            hasPathCscVisit(adjacency, result, marks, stack, x0, y0);
                                          });
}

#define INSTANTIATE(Index)                                                                                 \
  template void hasPathCsc(const CscAdjacency<Index>&, double*, NodeIndex, NodeIndex);                     \
  template void hasPathCscVisit(const CscAdjacency<Index>&, double*, std::int32_t*, Frame<std::uint64_t>*, \
                                NodeIndex, NodeIndex);
GRAPH_FOR_EACH_CSC_INDEX(INSTANTIATE)
#undef INSTANTIATE

}  // namespace graph
