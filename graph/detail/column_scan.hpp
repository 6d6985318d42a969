// The candidate scan of the dense path queries: the first row i >= from of a
// column that is unmarked, whose entry equals a given value, and that passes
// the caller's further tests. Eight rows are tested at once, mark and entry
// alike, without a branch per row (the entry's high half only: its low half
// is tested with the further tests); the further tests (the mirrored entry)
// run only for the rows that passed both, in increasing row order, so the row
// found is the one a plain loop over the rows would find. Nothing past the
// block of eight that holds it is read: the search keeps its early end.
#pragma once

#include <cstdint>

#include "graph/adjacency.hpp"
#include "graph/detail/bit_words.hpp"
#include "graph/detail/entry_words.hpp"
#include "graph/detail/simd.hpp"

#if GRAPHMEX_SSE2()
#include <emmintrin.h>
#endif

namespace graph {

// The first i in [from, n) with marks[i] == 0, column[i] == value and
// accept(i), or n. The entry must have the value's bits (detail::isExactly:
// NaN equals nothing). None of the tests has an effect, so their order
// changes nothing.
template <class Accept>
NodeIndex firstUnmarkedEqual(const double* column, const std::int32_t* marks, NodeIndex from, NodeIndex n,
                             double value, Accept accept) {
  NodeIndex i = from;
#if GRAPHMEX_SSE2()
  const __m128i wanted = detail::wantedBits(value);
  const __m128i unmarked = _mm_setzero_si128();
  for (; n - i >= 8; i += 8) {
    const double* entries = column + i;
    const auto* markWords = reinterpret_cast<const __m128i*>(marks + i);
    // Bit k: the high half of entries[k] is the value's, and marks[i + k] == 0.
    const int high = detail::highHalfPair(entries, wanted) | detail::highHalfPair(entries + 2, wanted) << 2 |
                     detail::highHalfPair(entries + 4, wanted) << 4 |
                     detail::highHalfPair(entries + 6, wanted) << 6;
    const int fresh =
        _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_loadu_si128(markWords), unmarked))) |
        _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_loadu_si128(markWords + 1), unmarked))) << 4;
    auto hits = static_cast<std::uint64_t>(high & fresh);
    while (hits != 0) {
      const NodeIndex r = i + lowestBit(hits);
      if (detail::isExactly(column[r], value) && accept(r)) return r;
      hits &= hits - 1;
    }
  }
#endif
  for (; i < n; ++i)
    if (marks[i] == 0 && detail::isExactly(column[i], value) && accept(i)) return i;
  return n;
}

}  // namespace graph
