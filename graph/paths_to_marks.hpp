// Ancestors of a set of nodes over the directed edges of an edge-mark matrix
// (r -> c when G(r, c) is an arrowhead, 2, and G(c, r) a tail, 3): out[r] = 1
// when r reaches some node of the set along one or more directed edges.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graph/adjacency.hpp"
#include "graph/csc_marks.hpp"

namespace graph {

// `nodes` holds `count` 1-based node numbers (repeats allowed); a number that
// names no node is skipped. out has n bytes.
void pathsToMarks(const DenseAdjacency<double>& adjacency, const double* nodes, std::size_t count,
                  std::uint8_t* out);

// The same on a sparse edge-mark matrix, its rows in any order (fastest
// increasing in each column, as hosts store them); Index is the host's
// index type (graph/adjacency.hpp).
template <class Index>
void pathsToMarks(const CscMarks<Index>& marks, const double* nodes, std::size_t count, std::uint8_t* out);

}  // namespace graph
