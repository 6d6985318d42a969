#include "paths_from_marks.hpp"

#include "graph/detail/frontier_search.hpp"
#include "graph/detail/frontier_views.hpp"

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

}  // namespace graph
