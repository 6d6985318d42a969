#include "paths_from_marks.hpp"

#include "graph/detail/frontier_search.hpp"
#include "graph/detail/frontier_views.hpp"
#include "graph/detail/mark_step_views.hpp"

namespace graph {

// Pulls along the arrowheads of each column, pushes along the tails of each
// column only when pulling stops paying; either confirms an edge by the one
// strided entry that pairs with it.
void pathsFromMarks(const DenseAdjacency<double>& adjacency, const double* nodes, std::size_t count,
                    std::uint8_t* out) {
  detail::searchPulling(static_cast<std::uint64_t>(adjacency.n), nodes, count, out,
                        detail::MarkColumns{adjacency}, [&] {
                          return detail::MarkRows{adjacency};
                        });
}

// Sparse: pushes along the tails of each column, each confirmed by the
// arrowhead that a look-up in the column of the far end finds.
template <class Index>
void pathsFromMarks(const CscMarks<Index>& marks, const double* nodes, std::size_t count, std::uint8_t* out) {
  detail::PairedMarks paired(marks.pattern.n, marks.pattern.entryCount());
  detail::searchPushing(
      marks.pattern.n, nodes, count, out,
      detail::CscStepsOutOf<detail::DirectedStep, CscMarks<Index>, detail::NoneBlocked>{marks, {}, &paired});
}

#define INSTANTIATE(Index) \
  template void pathsFromMarks(const CscMarks<Index>&, const double*, std::size_t, std::uint8_t*);
GRAPH_FOR_EACH_CSC_INDEX(INSTANTIATE)
#undef INSTANTIATE

}  // namespace graph
