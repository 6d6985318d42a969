// The tests of one entry of a dense matrix, and of up to 64 entries of a
// column at once, the answers gathered as the bits of a word: bit b is the
// test on values[b], for b < count. Every test reads the bits of a double,
// never compares it as a floating-point number: a compiler told that there
// are no NaNs (clang's -fno-honor-nans, which graph/ieee_floats.hpp cannot
// see) may turn x != 0 into a test that NaN fails. An entry is no edge when
// its bits are those of +0.0 or -0.0; it is a mark when its bits are the
// mark's, which no NaN has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "graph/detail/bit_words.hpp"
#include "graph/detail/simd.hpp"

#if GRAPHMEX_SSE2()
#include <emmintrin.h>
#endif

namespace graph {
namespace detail {

inline std::uint64_t bitsOf(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
#if defined(__clang__)
  // clang 18 and later see through the copy: a test of these bits becomes a
  // comparison of the double again, which a build without NaNs may then
  // answer wrongly for NaN. An empty asm hides where the bits came from.
  __asm__("" : "+r"(bits));
#endif
  return bits;
}

// Not +0.0 or -0.0: the bits below the sign are not all 0. True for NaN.
inline bool isNonZero(double x) { return (bitsOf(x) << 1) != 0; }
inline bool isNonZero(std::uint8_t x) { return x != 0; }

// The same double: the same bits. False for NaN, whose bits no mark has.
inline bool isExactly(double x, double value) { return bitsOf(x) == bitsOf(value); }

#if GRAPHMEX_SSE2()
// Four entries at a time, in SSE2, which compares 32 bits at most: the low
// and the high halves of their bits gathered into one register each (a
// shuffle, which reads no value as a number), then compared as integers. Bit
// k of each answer is the test on values[k].
struct Halves {
  __m128i low, high;
};

inline Halves halvesOf(const double* values) {
  const __m128 first = _mm_loadu_ps(reinterpret_cast<const float*>(values));
  const __m128 second = _mm_loadu_ps(reinterpret_cast<const float*>(values + 2));
  return {_mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0))),
          _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)))};
}

inline int maskOf(__m128i lanes) { return _mm_movemask_ps(_mm_castsi128_ps(lanes)); }

// The entries that are +0.0 or -0.0: every bit but the sign is 0.
inline int zeroQuad(const double* values) {
  const Halves halves = halvesOf(values);
  const __m128i rest = _mm_or_si128(halves.low, _mm_and_si128(halves.high, _mm_set1_epi32(0x7FFFFFFF)));
  return maskOf(_mm_cmpeq_epi32(rest, _mm_setzero_si128()));
}

// The halves of a value's bits, for exactQuad.
inline Halves wantedHalves(double value) {
  const std::uint64_t bits = bitsOf(value);
  return {_mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(bits))),
          _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(bits >> 32)))};
}

// isExactly on four entries; `wanted` holds the value's halves.
inline int exactQuad(const double* values, const Halves& wanted) {
  const Halves halves = halvesOf(values);
  return maskOf(
      _mm_and_si128(_mm_cmpeq_epi32(halves.low, wanted.low), _mm_cmpeq_epi32(halves.high, wanted.high)));
}

// A first filter, two entries at a time: bit k when the high half of
// values[k] is the value's, from one comparison of 32-bit halves (whose high
// results give the bits). An entry that passes may still differ in its low
// half: isExactly decides.
inline __m128i wantedBits(double value) { return _mm_set1_epi64x(static_cast<std::int64_t>(bitsOf(value))); }

inline int highHalfPair(const double* values, __m128i wanted) {
  const __m128i pair = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values));
  return _mm_movemask_pd(_mm_castsi128_pd(_mm_cmpeq_epi32(pair, wanted)));
}
#endif

// isNonZero on each entry.
inline std::uint64_t nonZeroWord(const double* values, int count) {
  std::uint64_t word = 0;
  int b = 0;
#if GRAPHMEX_SSE2()
  std::uint64_t zeros = 0;
  for (; b + 4 <= count; b += 4) zeros |= static_cast<std::uint64_t>(zeroQuad(values + b)) << b;
  if (b > 0) word = ~zeros & (~std::uint64_t{0} >> (kWordBits - b));
#endif
  for (; b < count; ++b) word |= static_cast<std::uint64_t>(isNonZero(values[b])) << b;
  return word;
}

// isExactly(values[b], value) on each entry.
inline std::uint64_t equalWord(const double* values, int count, double value) {
  std::uint64_t word = 0;
  int b = 0;
#if GRAPHMEX_SSE2()
  const Halves wanted = wantedHalves(value);
  for (; b + 4 <= count; b += 4) word |= static_cast<std::uint64_t>(exactQuad(values + b, wanted)) << b;
#endif
  for (; b < count; ++b) word |= static_cast<std::uint64_t>(isExactly(values[b], value)) << b;
  return word;
}

// values[b] equals one of `wanted` exactly, on the bits as equalWord.
template <std::size_t K>
std::uint64_t equalAnyWord(const double* values, int count, const double (&wanted)[K]) {
  std::uint64_t word = 0;
  for (double value : wanted) word |= equalWord(values, count, value);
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
