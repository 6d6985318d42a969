// A sparse edge-mark matrix as a kernel sees it: the compressed columns of
// an n-by-n double matrix with their stored values, each the mark of one edge
// end (graph/detail/edge_marks.hpp); an entry not stored is 0, no edge.
// Both marks of every stored entry at once, the mark at its column and the
// mark at its row: graph/detail/mark_pairs.hpp.
#pragma once

#include <cstdint>

#include "graph/adjacency.hpp"

namespace graph {

template <class Index>
struct CscMarks {
  CscAdjacency<Index> pattern;
  const double* values;  // values[k]: the mark of stored entry k

  double mark(std::uint64_t k) const { return values[k]; }

  // Entry (r, c): the value stored at row r of column c, or 0 when none is.
  // Found by bisection, for the host stores each column's rows in increasing
  // order; on rows in another order it finds some stored entry of row r or
  // none, and never reads outside the column.
  double at(std::uint64_t r, std::uint64_t c) const {
    std::uint64_t low = pattern.columnStart(c), high = pattern.columnStart(c + 1);
    while (low < high) {
      const std::uint64_t middle = low + (high - low) / 2;
      const std::uint64_t row = pattern.row(middle);
      if (row == r) return values[middle];
      if (row < r)
        low = middle + 1;
      else
        high = middle;
    }
    return 0.0;
  }
};

}  // namespace graph
