#include "paths_to_marks.hpp"

#include "graph/detail/frontier_search.hpp"
#include "graph/detail/frontier_views.hpp"
#include "graph/detail/mark_step_views.hpp"

namespace graph {

// Walks directed edges backwards: pushes along the arrowheads of each column,
// each confirmed by the tail that pairs with it.
void pathsToMarks(const DenseAdjacency<double>& adjacency, const double* nodes, std::size_t count,
                  std::uint8_t* out) {
  detail::searchPushing(static_cast<std::uint64_t>(adjacency.n), nodes, count, out,
                        detail::MarkColumns{adjacency});
}

// Sparse: walks directed edges backwards, pushing along the arrowheads of
// each column, each confirmed by the tail that a look-up in the column of the
// far end finds.
template <class Index>
void pathsToMarks(const CscMarks<Index>& marks, const double* nodes, std::size_t count, std::uint8_t* out) {
  detail::PairedMarks paired(marks.pattern.n, marks.pattern.entryCount());
  detail::searchPushing(
      marks.pattern.n, nodes, count, out,
      detail::CscStepsInto<detail::DirectedStep, CscMarks<Index>, detail::NoneBlocked>{marks, {}, &paired});
}

#define INSTANTIATE(Index) \
  template void pathsToMarks(const CscMarks<Index>&, const double*, std::size_t, std::uint8_t*);
GRAPH_FOR_EACH_CSC_INDEX(INSTANTIATE)
#undef INSTANTIATE

}  // namespace graph
