#include "has_path_marks.hpp"

#include "graph/detail/column_scan.hpp"
#include "graph/detail/dense_query.hpp"
#include "graph/detail/edge_marks.hpp"
#include "graph/detail/entry_words.hpp"
#include "graph/detail/query_scratch.hpp"

namespace graph {
namespace {

// The next candidate i >= from that is unmarked and has a directed edge i -> c:
// G(i, c) is an arrowhead and G(c, i) a tail. The mirrored entry G(c, i), a
// strided read, is read only for the rows that passed the first two tests.
NodeIndex nextPredecessor(const DenseAdjacency<double>& adjacency, const std::int32_t* marks, NodeIndex c,
                          NodeIndex from) {
  return firstUnmarkedEqual(adjacency.column(c), marks, from, adjacency.n, kArrowhead, [&](NodeIndex i) {
    return detail::isExactly(adjacency.at(c, i), kTail);
  });
}

}  // namespace

void hasPathMarksVisit(const DenseAdjacency<double>& adjacency, double* result, std::int32_t* marks,
                       Frame<NodeIndex>* stack, NodeIndex x0, NodeIndex c) {
  const bool met = detail::searchToTarget(c, x0, adjacency.n, marks, stack, [&](NodeIndex v, NodeIndex from) {
    return nextPredecessor(adjacency, marks, v, from);
  });
  if (met) *result = 1.0;
}

void hasPathMarks(const DenseAdjacency<double>& adjacency, double* result, NodeIndex x0, NodeIndex y0) {
  detail::withQueryScratch<NodeIndex>(static_cast<std::size_t>(adjacency.n), result,
                                      [&](std::int32_t* marks, Frame<NodeIndex>* stack) {
                                        hasPathMarksVisit(adjacency, result, marks, stack, x0, y0);
                                      });
}

}  // namespace graph
