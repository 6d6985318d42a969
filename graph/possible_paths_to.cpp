#include "possible_paths_to.hpp"

#include "graph/detail/frontier_search.hpp"
#include "graph/detail/mark_step_views.hpp"

namespace graph {

// Dense: walks steps backwards, pushing along the heads of each column, each
// confirmed by the tail that pairs with it.
void possiblePathsTo(const DenseAdjacency<double>& marks, const double* nodes, std::size_t count,
                     const double* avoid, std::size_t avoidCount, std::uint8_t* out) {
  detail::withBlocked(static_cast<std::uint64_t>(marks.n), avoid, avoidCount, [&](auto blocked) {
    detail::searchPushing(static_cast<std::uint64_t>(marks.n), nodes, count, out,
                          detail::DenseStepsInto<detail::PossibleStep, decltype(blocked)>{marks, blocked});
  });
  detail::addStartNodes(static_cast<std::uint64_t>(marks.n), nodes, count, out);
}

// Sparse: walks steps backwards, pushing along the heads of each column, each
// confirmed by the tail that a look-up in the column of the far end finds,
// or, once the look-ups cost enough, the codes of both marks of each entry
// (detail::PairedMarks).
// Pulling along the tails fails less often but reads every unreached column
// each sweep, however few nodes the answer holds (docs/performance.md).
template <class Index>
void possiblePathsTo(const CscMarks<Index>& marks, const double* nodes, std::size_t count,
                     const double* avoid, std::size_t avoidCount, std::uint8_t* out) {
  using detail::PossibleStep;
  const std::uint64_t n = marks.pattern.n;
  detail::PairedMarks paired(marks.pattern.n, marks.pattern.entryCount());
  detail::withBlocked(n, avoid, avoidCount, [&](auto blocked) {
    using Blocked = decltype(blocked);
    detail::searchPushing(
        n, nodes, count, out,
        detail::CscStepsInto<PossibleStep, CscMarks<Index>, Blocked>{marks, blocked, &paired});
  });
  detail::addStartNodes(n, nodes, count, out);
}

#define INSTANTIATE(Index)                                                                         \
  template void possiblePathsTo(const CscMarks<Index>&, const double*, std::size_t, const double*, \
                                std::size_t, std::uint8_t*);
GRAPH_FOR_EACH_CSC_INDEX(INSTANTIATE)
#undef INSTANTIATE

}  // namespace graph
