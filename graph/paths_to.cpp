#include "paths_to.hpp"

#include "graph/detail/frontier_search.hpp"
#include "graph/detail/frontier_views.hpp"

namespace graph {

// A column holds the edges into a node, the successors of a search that walks
// edges backwards: it pushes along columns, read in sequence.

void pathsTo(const DenseAdjacency<double>& adjacency, const double* nodes, std::size_t count,
             std::uint8_t* out) {
  detail::searchPushing(static_cast<std::uint64_t>(adjacency.n), nodes, count, out,
                        detail::DenseColumns<double>{adjacency});
}

void pathsTo(const DenseAdjacency<std::uint8_t>& adjacency, const double* nodes, std::size_t count,
             std::uint8_t* out) {
  detail::searchPushing(static_cast<std::uint64_t>(adjacency.n), nodes, count, out,
                        detail::DenseColumns<std::uint8_t>{adjacency});
}

template <class Index>
void pathsTo(const CscAdjacency<Index>& adjacency, const double* nodes, std::size_t count,
             std::uint8_t* out) {
  detail::searchPushing(adjacency.n, nodes, count, out, detail::CscColumns<CscAdjacency<Index>>{adjacency});
}

#define INSTANTIATE(Index) \
  template void pathsTo(const CscAdjacency<Index>&, const double*, std::size_t, std::uint8_t*);
GRAPH_FOR_EACH_CSC_INDEX(INSTANTIATE)
#undef INSTANTIATE

}  // namespace graph
