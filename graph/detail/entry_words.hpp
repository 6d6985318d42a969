// Up to 64 entries of a dense column tested at once, the answers gathered as
// the bits of a word: bit b is the test on values[b], for b < count.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graph/detail/bit_words.hpp"
#include "graph/detail/simd.hpp"

#if GRAPHMEX_SSE2()
#include <emmintrin.h>
#endif

namespace graph {
namespace detail {

// values[b] != 0.0: true for NaN, false for -0.0.
inline std::uint64_t nonZeroWord(const double* values, int count) {
  std::uint64_t word = 0;
  int b = 0;
#if GRAPHMEX_SSE2()
  const __m128d zero = _mm_setzero_pd();
  for (; b + 2 <= count; b += 2) {
    const __m128d unequal = _mm_cmpneq_pd(_mm_loadu_pd(values + b), zero);  // unordered: NaN is unequal
    word |= static_cast<std::uint64_t>(_mm_movemask_pd(unequal)) << b;
  }
#endif
  for (; b < count; ++b) word |= static_cast<std::uint64_t>(values[b] != 0.0) << b;
  return word;
}

// values[b] == value exactly: false for NaN.
inline std::uint64_t equalWord(const double* values, int count, double value) {
  std::uint64_t word = 0;
  int b = 0;
#if GRAPHMEX_SSE2()
  const __m128d wanted = _mm_set1_pd(value);
  for (; b + 2 <= count; b += 2) {
    const __m128d equal = _mm_cmpeq_pd(_mm_loadu_pd(values + b), wanted);  // ordered: NaN is not equal
    word |= static_cast<std::uint64_t>(_mm_movemask_pd(equal)) << b;
  }
#endif
  for (; b < count; ++b) word |= static_cast<std::uint64_t>(values[b] == value) << b;
  return word;
}

// values[b] equals one of `wanted` exactly: false for NaN.
template <std::size_t K>
std::uint64_t equalAnyWord(const double* values, int count, const double (&wanted)[K]) {
  std::uint64_t word = 0;
  int b = 0;
#if GRAPHMEX_SSE2()
  for (; b + 2 <= count; b += 2) {
    const __m128d pair = _mm_loadu_pd(values + b);
    __m128d equal = _mm_cmpeq_pd(pair, _mm_set1_pd(wanted[0]));
    for (std::size_t k = 1; k < K; ++k) equal = _mm_or_pd(equal, _mm_cmpeq_pd(pair, _mm_set1_pd(wanted[k])));
    word |= static_cast<std::uint64_t>(_mm_movemask_pd(equal)) << b;
  }
#endif
  for (; b < count; ++b) {
    bool any = false;
    for (double w : wanted) any = any || values[b] == w;
    word |= static_cast<std::uint64_t>(any) << b;
  }
  return word;
}

// values[b] != 0 for bytes.
inline std::uint64_t nonZeroWord(const std::uint8_t* values, int count) {
  std::uint64_t word = 0;
  int b = 0;
#if GRAPHMEX_SSE2()
  const __m128i zero = _mm_setzero_si128();
  for (; b + 16 <= count; b += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + b));
    const auto zeros = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)));
    word |= static_cast<std::uint64_t>(~zeros & 0xFFFFu) << b;
  }
#endif
  for (; b < count; ++b) word |= static_cast<std::uint64_t>(values[b] != 0) << b;
  return word;
}

}  // namespace detail
}  // namespace graph
