#include "graph/detail/predecessor_bits.hpp"

#include <algorithm>
#include <utility>

#include "graph/detail/cpu_features.hpp"
#include "graph/detail/edge_marks.hpp"
#include "graph/detail/entry_words.hpp"
#include "graph/detail/simd.hpp"

#if GRAPHMEX_AVX2()
#include <immintrin.h>
#endif

namespace graph {
namespace {

// Bit b of the word says whether values[b] passes the test, for b < count. A
// whole word is handed over with its count known, so that the test's loop is
// laid out for 64 entries.
template <class Element, class Test>
GRAPHMEX_ALWAYS_INLINE std::uint64_t packWord(const Element* values, int count, Test test) {
  return count == kWordBits ? test(values, kWordBits) : test(values, count);
}

// The edge tests on up to 64 entries at once.
const auto isNonZero = [](const auto* values, int count) {
  return detail::nonZeroWord(values, count);
};
const auto isArrowhead = [](const double* values, int count) {
  return detail::equalWord(values, count, kArrowhead);
};
const auto isTail = [](const double* values, int count) {
  return detail::equalWord(values, count, kTail);
};

// Column v of the bits is column v of G, one bit per entry.
template <class Element, class IsEdge>
GRAPHMEX_ALWAYS_INLINE PredecessorBits packColumns(const DenseAdjacency<Element>& adjacency, IsEdge isEdge) {
  const NodeIndex n = adjacency.n;
  PredecessorBits bits(n);
  const std::size_t words = bits.wordsPerColumn();
  for (NodeIndex v = 0; v < n; ++v) {
    const Element* column = adjacency.column(v);
    std::uint64_t* packed = bits.column(v);
    for (std::size_t w = 0; w < words; ++w)
      packed[w] = packWord(column + w * kWordBits, rowsInWord(static_cast<std::uint64_t>(n), w), isEdge);
  }
  return bits;
}

#if GRAPHMEX_AVX2()
// The test G != 0 on 64 entries in AVX2: 32 bytes or 4 doubles a comparison.
GRAPHMEX_AVX2_FUNCTION std::uint64_t nonZeroWordWide(const std::uint8_t* values) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values + 32));
  const auto lowZeros = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, zero)));
  const auto highZeros = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, zero)));
  return ~((std::uint64_t{highZeros} << 32) | lowZeros);
}

GRAPHMEX_AVX2_FUNCTION std::uint64_t nonZeroWordWide(const double* values) {
  const __m256i zero = _mm256_setzero_si256();
  std::uint64_t zeros = 0;
  for (int b = 0; b < kWordBits; b += 4) {
    // detail::isNonZero on four entries: their bits, the sign shifted out (x + x), are not all 0.
    const __m256i four = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values + b));
    const __m256i zeroed = _mm256_cmpeq_epi64(_mm256_add_epi64(four, four), zero);
    zeros |= static_cast<std::uint64_t>(_mm256_movemask_pd(_mm256_castsi256_pd(zeroed))) << b;
  }
  return ~zeros;
}

// The edge test G != 0 on a whole word in AVX2, on a shorter one in SSE2; a
// class, since a lambda would not be compiled for AVX2.
struct IsNonZeroWide {
  template <class Element>
  GRAPHMEX_AVX2_FUNCTION std::uint64_t operator()(const Element* values, int count) const {
    return count == kWordBits ? nonZeroWordWide(values) : detail::nonZeroWord(values, count);
  }
};

// packColumns with that test, compiled for AVX2.
template <class Element>
GRAPHMEX_AVX2_FUNCTION PredecessorBits packNonZeroWide(const DenseAdjacency<Element>& adjacency) {
  return packColumns(adjacency, IsNonZeroWide{});
}
#endif

// Calls f(0), f(1), ... for each lane of the sequence, one call after the
// other in the caller's body: the lanes' steps lie side by side, however far
// the compiler would unroll a loop over them (at -O2, not at all).
template <class F, std::size_t... Lane>
void forEachLane(F f, std::index_sequence<Lane...>) {
  (f(Lane), ...);
}

// Transposes a 64-by-64 bit block in place: bit j of word i trades places with
// bit i of word j. Each round swaps the off-diagonal quarters of every block
// half the size of the last.
void transposeBlock(std::uint64_t block[kWordBits]) {
  std::uint64_t low = 0x00000000FFFFFFFFull;
  for (int half = 32; half != 0; half >>= 1, low ^= low << half) {
    for (int k = 0; k < kWordBits; k = ((k | half) + 1) & ~half) {
      const std::uint64_t swap = ((block[k] >> half) ^ block[k | half]) & low;
      block[k] ^= swap << half;
      block[k | half] ^= swap;
    }
  }
}

}  // namespace

PredecessorBits::PredecessorBits(NodeIndex n)
    : n_(n), words_(wordsFor(n)), bits_(static_cast<std::size_t>(n) * words_) {
  bits_.clear(static_cast<std::size_t>(n) * words_);
}

PredecessorBits predecessorBits(const DenseAdjacency<double>& adjacency) {
#if GRAPHMEX_AVX2()
  if (detail::useWideVectors()) return packNonZeroWide(adjacency);
#endif
  return packColumns(adjacency, isNonZero);
}

PredecessorBits predecessorBits(const DenseAdjacency<std::uint8_t>& adjacency) {
#if GRAPHMEX_AVX2()
  if (detail::useWideVectors()) return packNonZeroWide(adjacency);
#endif
  return packColumns(adjacency, isNonZero);
}

// Edge r -> v needs the head mark G(r, v) == 2, in column v, and the tail mark
// G(v, r) == 3, in row v. Reading row v would stride through G, so the pass
// reads whole columns only: for a block of 64 columns it packs their head bits
// in place and their tail bits aside, then turns each 64-by-64 block of tail
// bits over and combines it with the head bits it belongs to. A word is set by
// whichever of its two halves comes first and combined by the second.
PredecessorBits directedPredecessorBits(const DenseAdjacency<double>& adjacency) {
  const NodeIndex n = adjacency.n;
  PredecessorBits bits(n);
  const std::size_t words = bits.wordsPerColumn();
  // tails[i * words + w], bit b: G(64 w + b, first + i) == 3.
  Scratch<std::uint64_t> tails(kWordBits * words);
  std::uint64_t block[kWordBits];
  for (std::size_t blockColumn = 0; blockColumn < words; ++blockColumn) {
    const NodeIndex first = static_cast<NodeIndex>(blockColumn * kWordBits);
    const auto last = static_cast<NodeIndex>(std::min<std::int64_t>(n, std::int64_t{first} + kWordBits));
    for (NodeIndex c = first; c < last; ++c) {
      const double* column = adjacency.column(c);
      std::uint64_t* heads = bits.column(c);
      std::uint64_t* tail = tails.get() + static_cast<std::size_t>(c - first) * words;
      for (std::size_t w = 0; w < words; ++w) {
        const double* values = column + w * kWordBits;
        const int rows = rowsInWord(static_cast<std::uint64_t>(n), w);
        const std::uint64_t head = packWord(values, rows, isArrowhead);
        heads[w] = w < blockColumn ? heads[w] & head : head;
        tail[w] = packWord(values, rows, isTail);
      }
    }
    // A short final block has no columns past n: their tail bits are 0.
    for (NodeIndex i = last - first; i < kWordBits; ++i)
      std::fill_n(tails.get() + static_cast<std::size_t>(i) * words, words, std::uint64_t{0});
    for (std::size_t blockRow = 0; blockRow < words; ++blockRow) {
      for (int i = 0; i < kWordBits; ++i) block[i] = tails[static_cast<std::size_t>(i) * words + blockRow];
      transposeBlock(block);
      // Now bit i of block[b]: G(v, first + i) == 3 for v = 64 blockRow + b.
      const NodeIndex top = static_cast<NodeIndex>(blockRow * kWordBits);
      const int rows = rowsInWord(static_cast<std::uint64_t>(n), blockRow);
      for (int b = 0; b < rows; ++b) {
        std::uint64_t& word = bits.column(top + b)[blockColumn];
        word = blockRow <= blockColumn ? word & block[b] : block[b];
      }
    }
  }
  return bits;
}

// Setting a column's bits one stored row at a time makes each row wait for
// the one before whenever both fall in one word, as the sorted rows of a
// well-filled column mostly do. So a column with more than two rows a word
// deals its rows in turn to eight lanes, each its own copy of the column,
// and joins them once: the eight chains of waits overlap. The copies of a
// word lie side by side.
template <class Index>
PredecessorBits predecessorBits(const CscAdjacency<Index>& adjacency) {
  // Eight lanes: as many chains of waits as a core keeps going at once. A
  // column with at most two rows a word seldom has two in one word, and the
  // join would read each of its words for nothing.
  constexpr std::size_t kLanes = 8, kRowsPerWordForLanes = 2;
  const auto n = static_cast<NodeIndex>(adjacency.n);
  PredecessorBits bits(n);
  const std::size_t words = bits.wordsPerColumn();
  Scratch<std::uint64_t> lanes(kLanes * words);
  lanes.clear(kLanes * words);
  std::uint64_t* const lane = lanes.get();
  const auto bit = [](std::uint64_t r) {
    return std::uint64_t{1} << (r % kWordBits);
  };
  for (NodeIndex v = 0; v < n; ++v) {
    std::uint64_t* column = bits.column(v);
    std::uint64_t k = adjacency.columnBegin(v);
    const std::uint64_t end = adjacency.columnEnd(v);
    if (end - k > kRowsPerWordForLanes * words) {
      for (; end - k >= kLanes; k += kLanes)
        forEachLane(
            [&](std::size_t j) {
              const std::uint64_t r = adjacency.row(k + j);
              lane[r / kWordBits * kLanes + j] |= bit(r);
            },
            std::make_index_sequence<kLanes>{});
      for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t* copies = lane + w * kLanes;
        std::uint64_t word = 0;
        for (std::size_t j = 0; j < kLanes; ++j) word |= copies[j];
        column[w] = word;
        std::fill_n(copies, kLanes, std::uint64_t{0});
      }
    }
    for (; k < end; ++k) {
      const std::uint64_t r = adjacency.row(k);
      column[r / kWordBits] |= bit(r);
    }
  }
  return bits;
}

#define INSTANTIATE(Index) template PredecessorBits predecessorBits(const CscAdjacency<Index>&);
GRAPH_FOR_EACH_CSC_INDEX(INSTANTIATE)
#undef INSTANTIATE

}  // namespace graph
