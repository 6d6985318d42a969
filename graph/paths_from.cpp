#include "paths_from.hpp"

#include "graph/detail/frontier_search.hpp"
#include "graph/detail/frontier_views.hpp"

namespace graph {

// A column holds the edges into a node: the search pulls along columns, in
// sequence, and pushes along rows, strided for a dense graph and transposed
// once for a sparse one, only when pulling stops paying.

void pathsFrom(const DenseAdjacency<double>& adjacency, const double* nodes, std::size_t count,
               std::uint8_t* out) {
  detail::searchPulling(static_cast<std::uint64_t>(adjacency.n), nodes, count, out,
                        detail::DenseColumns<double>{adjacency}, [&] {
                          return detail::DenseRows<double>{adjacency};
                        });
}

void pathsFrom(const DenseAdjacency<std::uint8_t>& adjacency, const double* nodes, std::size_t count,
               std::uint8_t* out) {
  detail::searchPulling(static_cast<std::uint64_t>(adjacency.n), nodes, count, out,
                        detail::DenseColumns<std::uint8_t>{adjacency}, [&] {
                          return detail::DenseRows<std::uint8_t>{adjacency};
                        });
}

template <class Index>
void pathsFrom(const CscAdjacency<Index>& adjacency, const double* nodes, std::size_t count,
               std::uint8_t* out) {
  detail::searchPulling(adjacency.n, nodes, count, out, detail::CscColumns<CscAdjacency<Index>>{adjacency},
                        [&] {
                          return detail::CscRows(adjacency);
                        });
}

#define INSTANTIATE(Index) \
  template void pathsFrom(const CscAdjacency<Index>&, const double*, std::size_t, std::uint8_t*);
GRAPH_FOR_EACH_CSC_INDEX(INSTANTIATE)
#undef INSTANTIATE

}  // namespace graph
