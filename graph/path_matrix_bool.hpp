// Path matrix of a dense logical adjacency matrix: P(r, s) is true when r
// reaches s by one or more edges; an edge is a non-zero byte. Input and output
// hold one byte per element.
#pragma once

#include <cstdint>

#include "graph/adjacency.hpp"

namespace graph {

void pathMatrixBool(const DenseAdjacency<std::uint8_t>& adjacency, std::uint8_t* out);

}  // namespace graph
