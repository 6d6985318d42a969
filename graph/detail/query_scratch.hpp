// The scratch of a path query, taken once per call: n marks, all 0, and a
// stack of n frames, since every node but the start is marked before it is
// entered. The result starts at 0.0; the search sets it to 1.0 when it meets
// its target.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graph/adjacency.hpp"
#include "graph/detail/scratch.hpp"

namespace graph {
namespace detail {

template <class Position, class Search>
void withQueryScratch(std::size_t n, double* result, Search search) {
  Scratch<std::int32_t> marks(n);
  marks.clear(n);
  Scratch<Frame<Position>> stack(n);
  *result = 0.0;
  search(marks.get(), stack.get());
}

}  // namespace detail
}  // namespace graph
