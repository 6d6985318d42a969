// Descendants of a set of nodes over the directed edges of an edge-mark
// matrix (r -> c when G(r, c) is an arrowhead, 2, and G(c, r) a tail, 3): out[s]
// = 1 when some start node reaches s along one or more directed edges.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graph/adjacency.hpp"
#include "graph/csc_marks.hpp"

namespace graph {

// `nodes` holds `count` 1-based node numbers (repeats allowed); a number that
// names no node is skipped. out has n bytes.
void pathsFromMarks(const DenseAdjacency<double>& adjacency, const double* nodes, std::size_t count,
                    std::uint8_t* out);

// The same on a sparse edge-mark matrix, its rows in any order (fastest
// increasing in each column, as hosts store them); Index is the host's
// index type (graph/adjacency.hpp).
template <class Index>
void pathsFromMarks(const CscMarks<Index>& marks, const double* nodes, std::size_t count, std::uint8_t* out);

}  // namespace graph
