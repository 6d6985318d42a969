#include "possible_paths_from.hpp"

#include "graph/detail/frontier_search.hpp"
#include "graph/detail/mark_step_views.hpp"

namespace graph {

// Dense: pulls along the heads of each column, pushes along the tails of each
// column only when pulling stops paying, as the directed edge-mark search.
void possiblePathsFrom(const DenseAdjacency<double>& marks, const double* nodes, std::size_t count,
                       const double* avoid, std::size_t avoidCount, std::uint8_t* out) {
  using detail::PossibleStep;
  detail::withBlocked(static_cast<std::uint64_t>(marks.n), avoid, avoidCount, [&](auto blocked) {
    using Blocked = decltype(blocked);
    detail::searchPulling(static_cast<std::uint64_t>(marks.n), nodes, count, out,
                          detail::DenseStepsInto<PossibleStep, Blocked>{marks, blocked}, [&] {
                            return detail::DenseStepsOutOf<PossibleStep, Blocked>{marks, blocked};
                          });
  });
  detail::addStartNodes(static_cast<std::uint64_t>(marks.n), nodes, count, out);
}

// Sparse: pushes along the tails of each column, each step's far mark
// checked in the far end's column when the search expands it, or, should a
// check fail, confirmed by a look-up in that column or, once the look-ups
// cost enough, by the codes of both marks of each entry
// (detail::ParentChecks, detail::PairedMarks).
template <class Index>
void possiblePathsFrom(const CscMarks<Index>& marks, const double* nodes, std::size_t count,
                       const double* avoid, std::size_t avoidCount, std::uint8_t* out) {
  using detail::PossibleStep;
  const std::uint64_t n = marks.pattern.n;
  detail::withBlocked(n, avoid, avoidCount, [&](auto blocked) {
    detail::searchCheckingFarEnds<detail::TailTest<PossibleStep>, detail::HeadTest<PossibleStep>>(
        n, nodes, count, out, marks, blocked);
  });
  detail::addStartNodes(n, nodes, count, out);
}

#define INSTANTIATE(Index)                                                                           \
  template void possiblePathsFrom(const CscMarks<Index>&, const double*, std::size_t, const double*, \
                                  std::size_t, std::uint8_t*);
GRAPH_FOR_EACH_CSC_INDEX(INSTANTIATE)
#undef INSTANTIATE

}  // namespace graph
