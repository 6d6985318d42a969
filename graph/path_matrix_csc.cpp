#include "path_matrix_csc.hpp"

#include <cstdint>
#include <cstring>
#include <new>
#include <optional>

#include "graph/detail/closure.hpp"
#include "graph/detail/depth_first.hpp"
#include "graph/detail/path_matrix_csc_engines.hpp"
#include "graph/detail/predecessor_bits.hpp"
#include "graph/detail/scratch.hpp"

namespace graph {

namespace {

// The search of one start column over the stored rows in stored order, the
// mark the only test per stored entry: no value is read. `unmarked` counts
// the nodes that could still be marked; the search ends when it reaches 0,
// since no later step could change anything.
template <class Index>
void markPredecessors(const CscAdjacency<Index>& adjacency, double* marks, Frame<std::uint64_t>* stack,
                      NodeIndex v, std::uint64_t unmarked) {
  // The step holds a copy of the structure, whose pointers then stay in
  // registers: through a reference they are loaded again for every entry.
  struct Step {
    CscAdjacency<Index> adjacency;
    double* marks;
    std::uint64_t unmarked;

    std::uint64_t start(NodeIndex v) const { return adjacency.columnBegin(v); }
    NodeIndex nextCandidate(NodeIndex v, std::uint64_t& next) const {
      const std::uint64_t end = adjacency.columnEnd(v);
      while (next < end) {
        const std::uint64_t row = adjacency.row(next++);
        if (marks[row] == 0.0) return static_cast<NodeIndex>(row);
      }
      return detail::kNoCandidate;
    }
    bool discover(NodeIndex r) {
      marks[r] = 1.0;
      return --unmarked != 0;
    }
  } step{adjacency, marks, unmarked};
  detail::depthFirstSearch(v, stack, step);
}

}  // namespace

namespace detail {

template <class Index>
void pathMatrixCscByLists(const CscAdjacency<Index>& adjacency, double* out) {
  const std::uint64_t n = adjacency.n;
  // With no nodes there are no column starts to read.
  if (n == 0) return;
  Scratch<double> marks(n);
  // A node is marked before it is entered, so at most n + 1 levels nest.
  Scratch<Frame<std::uint64_t>> stack(n + 1);
  // Only a node with an out-edge, a stored row, can ever be marked.
  marks.clear(n);
  std::uint64_t markable = 0;
  for (std::uint64_t k = 0; k < adjacency.entryCount(); ++k) {
    double& mark = marks.get()[adjacency.row(k)];
    if (mark == 0.0) {
      mark = 1.0;
      ++markable;
    }
  }
  for (std::uint64_t s = 0; s < n; ++s) {
    marks.clear(n);
    if (markable > 0)
      markPredecessors(adjacency, marks.get(), stack.get(), static_cast<NodeIndex>(s), markable);
    std::memcpy(out + s * n, marks.get(), n * sizeof(double));
  }
}

template <class Index>
bool pathMatrixCscByClosure(const CscAdjacency<Index>& adjacency, double* out) {
  if (adjacency.n > kMaxDenseNodes) return false;
  std::optional<Closure> closure;
  try {
    closure.emplace(predecessorBits(adjacency));
  } catch (const std::bad_alloc&) {
    return false;
  }
  closure->write(out);
  return true;
}

}  // namespace detail

template <class Index>
void pathMatrixCsc(const CscAdjacency<Index>& adjacency, double* out) {
  // With no nodes there are no column starts to read.
  if (adjacency.n == 0) return;
  // The lists need only O(n) scratch: no call that they could serve fails
  // for want of the closure's bits.
  if (!detail::pathMatrixCscByClosure(adjacency, out)) detail::pathMatrixCscByLists(adjacency, out);
}

#define INSTANTIATE(Index)                                                           \
  template bool detail::pathMatrixCscByClosure(const CscAdjacency<Index>&, double*); \
  template void detail::pathMatrixCscByLists(const CscAdjacency<Index>&, double*);   \
  template void pathMatrixCsc(const CscAdjacency<Index>&, double*);
GRAPH_FOR_EACH_CSC_INDEX(INSTANTIATE)
#undef INSTANTIATE

}  // namespace graph
