// Path matrix of a dense logical adjacency matrix: P(r, s) is true when r
// reaches s by one or more edges; an edge is a non-zero byte. Input, marks and
// output hold one byte per element.
#pragma once

#include <cstdint>

#include "graph/adjacency.hpp"

namespace graph {

void pathMatrixBool(const DenseAdjacency<std::uint8_t>& adjacency, std::uint8_t* out);

// Marks, depth-first over predecessors, every unmarked node that reaches v.
// The stack holds n + 1 frames. It packs the graph for this one search;
// pathMatrixBool packs it once for all start columns.
void pathMatrixBoolVisit(const DenseAdjacency<std::uint8_t>& adjacency, std::uint8_t* marks,
                         Frame<NodeIndex>* stack, NodeIndex v);

}  // namespace graph
