// Writes a set of nodes, given as bits, as one column of a path matrix.
#pragma once

#include <cstdint>

#include "adjacency.hpp"

namespace graph {

// out[r] = 1.0 when bit r is set, else 0.0, for r < n.
void writeColumn(const std::uint64_t* bits, NodeIndex n, double* out);

// out[r] = 1 when bit r is set, else 0, for r < n.
void writeColumn(const std::uint64_t* bits, NodeIndex n, std::uint8_t* out);

}  // namespace graph
