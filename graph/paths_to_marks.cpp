#include "paths_to_marks.hpp"

#include "graph/detail/frontier_search.hpp"
#include "graph/detail/frontier_views.hpp"

namespace graph {

// Walks directed edges backwards: pushes along the arrowheads of each column,
// each confirmed by the tail that pairs with it.
void pathsToMarks(const DenseAdjacency<double>& adjacency, const double* nodes, std::size_t count,
                  std::uint8_t* out) {
  detail::searchPushing(static_cast<std::uint64_t>(adjacency.n), nodes, count, out,
                        detail::MarkColumns{adjacency});
}

}  // namespace graph
