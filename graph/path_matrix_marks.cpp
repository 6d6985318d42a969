#include "path_matrix_marks.hpp"

#include "graph/detail/dense_query.hpp"
#include "graph/detail/edge_marks.hpp"
#include "graph/detail/path_search.hpp"
#include "graph/detail/predecessor_bits.hpp"

namespace graph {
namespace {

// The next candidate r >= from that is unmarked and has a directed edge r -> c:
// G(r, c) is an arrowhead and G(c, r) a tail. Each test runs only when the one
// before it held, so the mirrored entry G(c, r) is read only after G(r, c)
// matched.
NodeIndex nextPredecessor(const DenseAdjacency<double>& adjacency, const double* marks, NodeIndex c,
                          NodeIndex from) {
  const double* column = adjacency.column(c);
  for (NodeIndex r = from; r < adjacency.n; ++r)
    if (marks[r] == 0.0 && column[r] == kArrowhead && adjacency.at(c, r) == kTail) return r;
  return adjacency.n;
}

}  // namespace

void pathMatrixMarksVisit(const DenseAdjacency<double>& adjacency, double* marks, Frame<NodeIndex>* stack,
                          NodeIndex v) {
  markDepthFirst(v, adjacency.n, marks, stack,
                 [&](NodeIndex c, NodeIndex from) { return nextPredecessor(adjacency, marks, c, from); });
}

void pathMatrixMarks(const DenseAdjacency<double>& adjacency, double* out) {
  // The same search as pathMatrixMarksVisit's, in the same order, over the
  // directed edges packed once into bits.
  PathSearch search(directedPredecessorBits(adjacency));
  writePathMatrix(search, out);
}

}  // namespace graph
