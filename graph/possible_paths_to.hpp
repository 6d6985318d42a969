// Possible ancestors of a set of nodes in an edge-mark matrix (a PAG):
// out[r] = 1 when r is a node of the set, or when a possibly directed path
// from r reaches one of them without entering a node of `avoid`; else 0. A
// step u -> v is possibly directed when M(u, v) is a mark (1 circle, 2
// arrowhead, 3 tail) and M(v, u) is 1 or 3, no arrowhead at u. Every entry
// is compared exactly. One search backwards from all the nodes together;
// every node is queued at most once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graph/adjacency.hpp"
#include "graph/csc_marks.hpp"

namespace graph {

// `nodes` holds `count` and `avoid` holds `avoidCount` 1-based node numbers
// (repeats allowed); a number that names no node is skipped, and a node in
// both is a start node. out has n bytes.
void possiblePathsTo(const DenseAdjacency<double>& marks, const double* nodes, std::size_t count,
                     const double* avoid, std::size_t avoidCount, std::uint8_t* out);

// The same on a sparse edge-mark matrix, its rows in any order (fastest
// increasing in each column, as hosts store them); Index is the host's
// index type (graph/adjacency.hpp).
template <class Index>
void possiblePathsTo(const CscMarks<Index>& marks, const double* nodes, std::size_t count,
                     const double* avoid, std::size_t avoidCount, std::uint8_t* out);

}  // namespace graph
