// The candidate scan of the dense path queries: the first row i >= from of a
// column whose entry equals a given value and that passes the caller's further
// tests. Eight entries are compared at once, and the further tests (the mark,
// the mirrored entry) run only for the entries that matched, in increasing
// row order, so the row found is the one a plain loop over the rows would
// find. Only the rows up to that one are read: the search keeps its early end.
#pragma once

#include <cstdint>

#include "adjacency.hpp"
#include "bit_words.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace graph {

// The first i in [from, n) with column[i] == value and accept(i), or n. The
// comparison is the exact == of doubles (NaN equals nothing).
template <class Accept>
NodeIndex firstAcceptedEqual(const double* column, NodeIndex from, NodeIndex n, double value, Accept accept) {
  NodeIndex i = from;
#if defined(__SSE2__)
  const __m128d wanted = _mm_set1_pd(value);
  for (; n - i >= 8; i += 8) {
    const double* block = column + i;
    // Bit k of hits: block[k] == value.
    auto hits =
        static_cast<std::uint64_t>(_mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(block), wanted)) |
                                   _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(block + 2), wanted)) << 2 |
                                   _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(block + 4), wanted)) << 4 |
                                   _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(block + 6), wanted)) << 6);
    while (hits != 0) {
      const NodeIndex r = i + lowestBit(hits);
      if (accept(r)) return r;
      hits &= hits - 1;
    }
  }
#endif
  for (; i < n; ++i)
    if (column[i] == value && accept(i)) return i;
  return n;
}

}  // namespace graph
