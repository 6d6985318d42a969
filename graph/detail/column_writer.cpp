#include "graph/detail/column_writer.hpp"

#include <algorithm>
#include <cstring>

#include "graph/detail/bit_words.hpp"
#include "graph/detail/cpu_features.hpp"
#include "graph/detail/simd.hpp"

#if GRAPHMEX_SSE2()
#include <immintrin.h>
#endif

namespace graph {
namespace detail {
namespace {

#if GRAPHMEX_SSE2()
// Bits r ... r+63 of the bits, those of rows n and on undefined: across two
// words unless r is a multiple of 64, the second only if it holds rows.
GRAPHMEX_ALWAYS_INLINE std::uint64_t wordAt(const std::uint64_t* bits, std::int64_t r, std::int64_t n) {
  const std::uint64_t* word = bits + r / kWordBits;
  const int shift = static_cast<int>(r % kWordBits);
  std::uint64_t value = word[0] >> shift;
  if (shift != 0 && r - shift + kWordBits < n) value |= word[1] << (kWordBits - shift);
  return value;
}

GRAPHMEX_ALWAYS_INLINE bool bitAt(const std::uint64_t* bits, std::int64_t r) {
  return ((bits[r / kWordBits] >> (r % kWordBits)) & 1u) != 0;
}

// The rows of each value of four bits, as doubles: two SSE2 stores of two
// rows, or one AVX2 store of four.
struct QuadTable {
  alignas(32) double rows[16][4];
};

constexpr QuadTable makeQuadTable() {
  QuadTable table{};
  for (int value = 0; value < 16; ++value)
    for (int b = 0; b < 4; ++b) table.rows[value][b] = (value >> b) & 1 ? 1.0 : 0.0;
  return table;
}

constexpr QuadTable kQuads = makeQuadTable();

template <bool kStream>
GRAPHMEX_ALWAYS_INLINE void storePair(double* out, const double* pair) {
  if (kStream)
    _mm_stream_pd(out, _mm_load_pd(pair));
  else
    _mm_store_pd(out, _mm_load_pd(pair));
}

template <bool kStream>
GRAPHMEX_ALWAYS_INLINE void storeOne(double* out, bool one) {
  // A single streaming store takes an integer: the bits of 1.0 or of 0.0.
  [[maybe_unused]] const long long value = one ? 0x3FF0000000000000 : 0;
#if defined(__x86_64__) || defined(_M_X64)
  if (kStream) {
    _mm_stream_si64(reinterpret_cast<long long*>(out), value);
    return;
  }
#endif
  *out = one ? 1.0 : 0.0;
}

// The rows from `first` on, first odd or even, so that every pair store lands
// on a 16-byte boundary of out (which holds 8-byte doubles): a word of rows
// first + 64 w ... is taken across two words of the bits.
template <bool kStream>
void writeAligned(const std::uint64_t* bits, std::int64_t first, std::int64_t count, double* out) {
  const int shift = static_cast<int>(first);  // 0 or 1
  const std::size_t words = wordsFor(count);
  std::int64_t r = first;
  for (std::size_t w = 0; r < count; ++w) {
    std::uint64_t word = bits[w] >> shift;
    if (shift != 0 && w + 1 < words) word |= bits[w + 1] << (kWordBits - shift);
    const std::int64_t rows = std::min<std::int64_t>(kWordBits, count - r);
    std::int64_t b = 0;
    for (; rows - b >= 4; b += 4) {
      const double* quad = kQuads.rows[(word >> b) & 15u];
      storePair<kStream>(out + r + b, quad);
      storePair<kStream>(out + r + b + 2, quad + 2);
    }
    if (rows - b >= 2) {
      storePair<kStream>(out + r + b, kQuads.rows[(word >> b) & 3u]);
      b += 2;
    }
    if (b < rows) storeOne<kStream>(out + r + b, ((word >> b) & 1u) != 0);
    r += rows;
  }
}

template <bool kStream>
void writeColumn(const std::uint64_t* bits, NodeIndex n, double* out) {
  if (n == 0) return;
  const bool odd = (reinterpret_cast<std::uintptr_t>(out) & 15u) != 0;
  if (odd) storeOne<kStream>(out, (bits[0] & 1u) != 0);
  writeAligned<kStream>(bits, odd ? 1 : 0, n, out);
}

#if GRAPHMEX_AVX2()
// Four rows a store, each on a 32-byte boundary of out, from a word of the
// bits taken at any row; the rows before the first boundary and after the
// last whole four one by one.
template <bool kStream>
GRAPHMEX_ALWAYS_INLINE GRAPHMEX_AVX2_FUNCTION void storeQuad(double* out, const double* quad) {
  const __m256d rows = _mm256_load_pd(quad);
  if (kStream)
    _mm256_stream_pd(out, rows);
  else
    _mm256_store_pd(out, rows);
}

template <bool kStream>
GRAPHMEX_AVX2_FUNCTION void writeColumnWide(const std::uint64_t* bits, NodeIndex n, double* out) {
  const auto misalignment = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(out) & 31u);
  const std::int64_t head = std::min<std::int64_t>(n, misalignment == 0 ? 0 : (32 - misalignment) / 8);
  std::int64_t r = 0;
  for (; r < head; ++r) storeOne<kStream>(out + r, bitAt(bits, r));
  while (n - r >= 4) {
    const std::uint64_t word = wordAt(bits, r, n);
    const std::int64_t rows = std::min<std::int64_t>(kWordBits, n - r) & ~std::int64_t{3};
    for (std::int64_t b = 0; b < rows; b += 4)
      storeQuad<kStream>(out + r + b, kQuads.rows[(word >> b) & 15u]);
    r += rows;
  }
  for (; r < n; ++r) storeOne<kStream>(out + r, bitAt(bits, r));
}

#endif
#else
template <bool kStream>
void writeColumn(const std::uint64_t* bits, NodeIndex n, double* out) {
  for (std::int64_t r = 0; r < n; ++r) out[r] = (bits[r / kWordBits] >> (r % kWordBits)) & 1u ? 1.0 : 0.0;
}

#endif

#if GRAPHMEX_SSE2()
// The bytes 1 and 0 of the 16 rows of the low 16 bits of `word`, stored on a
// 16-byte boundary of out: each bit's byte copied over eight bytes by three
// rounds of unpacking, each byte keeping its own bit, made 1 if set. Here and
// below no vector is passed or returned, which would need the stack aligned
// to the vector if the compiler left the call in.
template <bool kStream>
GRAPHMEX_ALWAYS_INLINE void storeSixteenRows(std::uint8_t* out, std::uint64_t word) {
  // A load rather than _mm_cvtsi64_si128, which 32-bit x86 lacks.
  __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&word));
  bytes = _mm_unpacklo_epi8(bytes, bytes);
  bytes = _mm_unpacklo_epi16(bytes, bytes);
  bytes = _mm_unpacklo_epi32(bytes, bytes);
  const __m128i own = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
  bytes = _mm_min_epu8(_mm_and_si128(bytes, own), _mm_set1_epi8(1));
  auto* at = reinterpret_cast<__m128i*>(out);
  if (kStream)
    _mm_stream_si128(at, bytes);
  else
    _mm_store_si128(at, bytes);
}

#if GRAPHMEX_AVX2()
// The same for the 32 rows of the low 32 bits, on a 32-byte boundary.
template <bool kStream>
GRAPHMEX_ALWAYS_INLINE GRAPHMEX_AVX2_FUNCTION void storeThirtyTwoRows(std::uint8_t* out, std::uint64_t word) {
  const __m256i copies =
      _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(word & 0xFFFFFFFFu)),
                          _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2,
                                           2, 2, 3, 3, 3, 3, 3, 3, 3, 3));
  const __m256i own = _mm256_set1_epi64x(static_cast<long long>(0x8040201008040201u));
  const __m256i bytes = _mm256_min_epu8(_mm256_and_si256(copies, own), _mm256_set1_epi8(1));
  auto* at = reinterpret_cast<__m256i*>(out);
  if (kStream)
    _mm256_stream_si256(at, bytes);
  else
    _mm256_store_si256(at, bytes);
}
#endif

// Sixteen rows a store from the first 16-byte boundary of out on, a word of
// the bits for each 64; the rows before the boundary and after the last whole
// sixteen byte by byte.
template <bool kStream>
void writeColumn(const std::uint64_t* bits, NodeIndex n, std::uint8_t* out) {
  const auto misalignment = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(out) & 15u);
  const std::int64_t head = std::min<std::int64_t>(n, misalignment == 0 ? 0 : 16 - misalignment);
  std::int64_t r = 0;
  for (; r < head; ++r) out[r] = bitAt(bits, r) ? 1 : 0;
  for (; n - r >= kWordBits; r += kWordBits) {
    const std::uint64_t word = wordAt(bits, r, n);
    for (int b = 0; b < kWordBits; b += 16) storeSixteenRows<kStream>(out + r + b, word >> b);
  }
  for (; n - r >= 16; r += 16) storeSixteenRows<kStream>(out + r, wordAt(bits, r, n));
  for (; r < n; ++r) out[r] = bitAt(bits, r) ? 1 : 0;
}

#if GRAPHMEX_AVX2()
// The same with 32 rows a store, from the first 32-byte boundary on.
template <bool kStream>
GRAPHMEX_AVX2_FUNCTION void writeColumnWide(const std::uint64_t* bits, NodeIndex n, std::uint8_t* out) {
  const auto misalignment = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(out) & 31u);
  const std::int64_t head = std::min<std::int64_t>(n, misalignment == 0 ? 0 : 32 - misalignment);
  std::int64_t r = 0;
  for (; r < head; ++r) out[r] = bitAt(bits, r) ? 1 : 0;
  for (; n - r >= kWordBits; r += kWordBits) {
    const std::uint64_t word = wordAt(bits, r, n);
    storeThirtyTwoRows<kStream>(out + r, word);
    storeThirtyTwoRows<kStream>(out + r + 32, word >> 32);
  }
  if (n - r >= 32) {
    storeThirtyTwoRows<kStream>(out + r, wordAt(bits, r, n));
    r += 32;
  }
  for (; r < n; ++r) out[r] = bitAt(bits, r) ? 1 : 0;
}
#endif
#else
// The rows of each value of eight bits, as bytes.
struct ByteTable {
  std::uint8_t rows[256][8];
};

constexpr ByteTable makeByteTable() {
  ByteTable table{};
  for (int value = 0; value < 256; ++value)
    for (int b = 0; b < 8; ++b) table.rows[value][b] = static_cast<std::uint8_t>((value >> b) & 1);
  return table;
}

constexpr ByteTable kBytes = makeByteTable();

// Eight rows a copy from the table.
template <bool kStream>
void writeColumn(const std::uint64_t* bits, NodeIndex n, std::uint8_t* out) {
  std::int64_t r = 0;
  for (; n - r >= 8; r += 8)
    std::memcpy(out + r, kBytes.rows[(bits[r / kWordBits] >> (r % kWordBits)) & 255u], 8);
  for (; r < n; ++r) out[r] = static_cast<std::uint8_t>((bits[r / kWordBits] >> (r % kWordBits)) & 1u);
}
#endif

}  // namespace

template <class Element>
ColumnWriter<Element> columnWriter(bool streaming) {
  const ColumnWriter<Element> streams = writeColumn<true>, caches = writeColumn<false>;
#if GRAPHMEX_AVX2()
  const ColumnWriter<Element> wideStreams = writeColumnWide<true>, wideCaches = writeColumnWide<false>;
  if (useWideVectors()) return streaming ? wideStreams : wideCaches;
#endif
  return streaming ? streams : caches;
}

template ColumnWriter<double> columnWriter<double>(bool);
template ColumnWriter<std::uint8_t> columnWriter<std::uint8_t>(bool);

void endStreaming() {
#if GRAPHMEX_SSE2()
  _mm_sfence();
#endif
}

}  // namespace detail
}  // namespace graph
