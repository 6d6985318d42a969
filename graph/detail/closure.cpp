#include "graph/detail/closure.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

#include "graph/detail/bit_words.hpp"
#include "graph/detail/cache_size.hpp"
#include "graph/detail/simd.hpp"

#if GRAPHMEX_SSE2()
#include <emmintrin.h>
#endif

namespace graph {
namespace {

// A result larger than the largest cache is written past the caches: it
// cannot stay in them anyway, and a store that misses would first read the
// line it fills. A smaller one stays where the caller will read it. Up to
// 4 MB, or where the processor does not say, the result counts as cached.
bool streamsPastCaches(std::size_t bytes) {
  return bytes > std::max(std::size_t{4} << 20, detail::largestCacheBytes());
}

// Columns written within this many bytes of the one being written are taken
// to be in the core's own cache still.
constexpr std::size_t kRecentBytes = std::size_t{256} << 10;

// Writes rows 0 ... count-1 of a column, out[r] = bit r of the bits: 1.0 or
// 0.0, or the bytes 1 and 0.
#if GRAPHMEX_SSE2()
// The rows of each value of four bits, as doubles: two stores of two rows.
struct QuadTable {
  alignas(16) double rows[16][4];
};

constexpr QuadTable makeQuadTable() {
  QuadTable table{};
  for (int value = 0; value < 16; ++value)
    for (int b = 0; b < 4; ++b) table.rows[value][b] = (value >> b) & 1 ? 1.0 : 0.0;
  return table;
}

constexpr QuadTable kQuads = makeQuadTable();

template <bool kStream>
void storePair(double* out, const double* pair) {
  if (kStream)
    _mm_stream_pd(out, _mm_load_pd(pair));
  else
    _mm_store_pd(out, _mm_load_pd(pair));
}

template <bool kStream>
void storeOne(double* out, bool one) {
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

void endStreaming() { _mm_sfence(); }
#else
template <bool kStream>
void writeColumn(const std::uint64_t* bits, NodeIndex n, double* out) {
  for (std::int64_t r = 0; r < n; ++r) out[r] = (bits[r / kWordBits] >> (r % kWordBits)) & 1u ? 1.0 : 0.0;
}

void endStreaming() {}
#endif

#if GRAPHMEX_SSE2()
// Bits r ... r+63 of the bits, those of rows n and on undefined: across two
// words unless r is a multiple of 64, the second only if it holds rows.
std::uint64_t wordAt(const std::uint64_t* bits, std::int64_t r, std::int64_t n) {
  const std::uint64_t* word = bits + r / kWordBits;
  const int shift = static_cast<int>(r % kWordBits);
  std::uint64_t value = word[0] >> shift;
  if (shift != 0 && r - shift + kWordBits < n) value |= word[1] << (kWordBits - shift);
  return value;
}

// The bytes 1 and 0 of 16 rows whose bits are copied over the 16 bytes of
// spread, each bit of a byte to one of eight bytes: each byte keeps its own
// bit, made 1 if set.
__m128i rowBytes(__m128i spread) {
  const __m128i own = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
  return _mm_min_epu8(_mm_and_si128(spread, own), _mm_set1_epi8(1));
}

template <bool kStream>
void storeBytes(std::uint8_t* out, __m128i bytes) {
  auto* at = reinterpret_cast<__m128i*>(out);
  if (kStream)
    _mm_stream_si128(at, bytes);
  else
    _mm_store_si128(at, bytes);
}

// Sixty-four rows in four stores, each on a 16-byte boundary of out, the
// bytes of the word spread by three rounds of unpacking; then 16 rows a store;
// the rows before the first boundary and after the last byte by byte.
template <bool kStream>
void writeColumn(const std::uint64_t* bits, NodeIndex n, std::uint8_t* out) {
  const auto bitAt = [bits](std::int64_t r) {
    return static_cast<std::uint8_t>((bits[r / kWordBits] >> (r % kWordBits)) & 1u);
  };
  const auto spreadPairs = [bits, n](std::int64_t r) {
    // A load rather than _mm_cvtsi64_si128, which 32-bit x86 lacks.
    const std::uint64_t value = wordAt(bits, r, n);
    const __m128i word = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&value));
    return _mm_unpacklo_epi8(word, word);
  };
  const auto misalignment = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(out) & 15u);
  const std::int64_t head = std::min<std::int64_t>(n, misalignment == 0 ? 0 : 16 - misalignment);
  std::int64_t r = 0;
  for (; r < head; ++r) out[r] = bitAt(r);
  for (; n - r >= kWordBits; r += kWordBits) {
    const __m128i pairs = spreadPairs(r);
    const __m128i low = _mm_unpacklo_epi16(pairs, pairs), high = _mm_unpackhi_epi16(pairs, pairs);
    storeBytes<kStream>(out + r, rowBytes(_mm_unpacklo_epi32(low, low)));
    storeBytes<kStream>(out + r + 16, rowBytes(_mm_unpackhi_epi32(low, low)));
    storeBytes<kStream>(out + r + 32, rowBytes(_mm_unpacklo_epi32(high, high)));
    storeBytes<kStream>(out + r + 48, rowBytes(_mm_unpackhi_epi32(high, high)));
  }
  for (; n - r >= 16; r += 16) {
    const __m128i pairs = spreadPairs(r);
    const __m128i low = _mm_unpacklo_epi16(pairs, pairs);
    storeBytes<kStream>(out + r, rowBytes(_mm_unpacklo_epi32(low, low)));
  }
  for (; r < n; ++r) out[r] = bitAt(r);
}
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

Closure::Closure(PredecessorBits predecessors)
    : n_(predecessors.nodeCount()),
      words_(predecessors.wordsPerColumn()),
      bits_(std::move(predecessors).releaseWords()),
      index_(static_cast<std::size_t>(n_)),
      low_(static_cast<std::size_t>(n_)),
      component_(static_cast<std::size_t>(n_)),
      holder_(static_cast<std::size_t>(n_)),
      members_(static_cast<std::size_t>(n_)),
      frames_(static_cast<std::size_t>(n_)),
      unvisited_(words_),
      onStack_(words_),
      predecessors_(words_),
      firstSpare_(words_),
      spare_(firstSpare_.get()),
      memberCount_(0),
      componentCount_(0) {}

void Closure::write(double* out) {
  search();
  writeColumns(out);
}

void Closure::write(std::uint8_t* out) {
  search();
  writeColumns(out);
}

// The Tarjan search, on an explicit stack. A node's scan goes word by word
// over its column: a word's first unentered predecessor is entered at once,
// and the scan resumes at that same word when the search comes back; a word
// with none left gives its predecessors on the Tarjan stack to the low link.
// The low link takes their own low links rather than their entry numbers: no
// lower than the root of the component either, since every node on the stack
// that a node reaches lies in its component, and mostly the lowest possible
// at once, which ends the word's scan.
void Closure::search() {
  const NodeIndex n = n_;
  const auto words = static_cast<std::int32_t>(words_);
  std::fill_n(unvisited_.get(), words_, ~std::uint64_t{0});
  if (n % kWordBits != 0) unvisited_[words_ - 1] = ~bitsFrom(n % kWordBits);
  onStack_.clear(words_);
  std::uint64_t* const unvisited = unvisited_.get();
  std::uint64_t* const onStack = onStack_.get();
  std::int32_t* const index = index_.get();
  std::int32_t* const low = low_.get();
  std::int32_t entered = 0;
  const auto enter = [&](NodeIndex v) {
    index[v] = low[v] = ++entered;
    unvisited[v / kWordBits] &= ~bitOf(v);
    onStack[v / kWordBits] |= bitOf(v);
    members_[memberCount_++] = v;
  };
  for (std::int32_t rootWord = 0; rootWord < words; ++rootWord) {
    while (unvisited[rootWord] != 0) {
      NodeIndex v = rootWord * kWordBits + lowestBit(unvisited[rootWord]);
      std::size_t depth = 0;
      std::int32_t w = 0;
      enter(v);
      for (;;) {
        const std::uint64_t* predecessors = column(v);
        // No low link lies below that of the bottom of the Tarjan stack.
        const std::int32_t lowest = index[members_[0]];
        NodeIndex next = -1;
        std::int32_t lowOfV = low[v];
        for (; w < words; ++w) {
          const std::uint64_t fresh = predecessors[w] & unvisited[w];
          if (fresh != 0) {
            next = w * kWordBits + lowestBit(fresh);
            break;
          }
          for (std::uint64_t held = predecessors[w] & onStack[w]; held != 0 && lowOfV > lowest;
               held &= held - 1)
            lowOfV = std::min(lowOfV, low[w * kWordBits + lowestBit(held)]);
        }
        low[v] = lowOfV;
        if (next >= 0) {
          frames_[depth++] = {v, w};
          v = next;
          w = 0;
          enter(v);
          continue;
        }
        if (low[v] == index[v]) emit(v);
        if (depth == 0) break;
        const std::int32_t childLow = low[v];
        --depth;
        v = frames_[depth].node;
        w = frames_[depth].next;
        low[v] = std::min(low[v], childLow);
      }
    }
  }
}

// Emits the component whose root is v: the nodes above it on the Tarjan
// stack. Its ancestor set is built in the spare column, from the members'
// predecessors: the components they lie in are taken latest emitted first, as
// far as one sampled predecessor per word tells, since a later component
// tends to hold the earlier ones; the first is copied in, the others joined,
// and a predecessor already inside the set is skipped, since then so is its
// whole ancestor set. The set is column s of P for every member s: a root
// alone in its component and without a self-loop is left out of its own set,
// and a set that takes in such a node's set takes in the node too. The
// root's column is never read again and becomes the spare one.
void Closure::emit(NodeIndex root) {
  const std::size_t words = words_;
  std::size_t first = memberCount_;
  do --first;
  while (members_[first] != root);
  const NodeIndex* members = members_.get() + first;
  const std::size_t count = memberCount_ - first;
  memberCount_ = first;
  std::uint64_t* const rootColumn = column(root);
  const auto has = [](const std::uint64_t* bits, NodeIndex v) {
    return (bits[static_cast<std::size_t>(v) / kWordBits] & bitOf(v)) != 0;
  };
  // Alone and without a self-loop, the root does not reach itself, and its
  // own column holds its predecessors; else they are gathered aside, less
  // the members themselves.
  const bool lone = count == 1 && !has(rootColumn, root);
  const std::uint64_t* gathered = rootColumn;
  if (!lone) {
    std::uint64_t* const all = predecessors_.get();
    std::copy_n(rootColumn, words, all);
    for (std::size_t k = 1; k < count; ++k) {
      const std::uint64_t* predecessors = column(members[k]);
      for (std::size_t w = 0; w < words; ++w) all[w] |= predecessors[w];
    }
    for (std::size_t k = 0; k < count; ++k)
      all[static_cast<std::size_t>(members[k]) / kWordBits] &= ~bitOf(members[k]);
    gathered = all;
  }
  std::int32_t* const component = component_.get();
  const std::int32_t id = componentCount_++;
  for (std::size_t k = 0; k < count; ++k) {
    const NodeIndex m = members[k];
    component[m] = id;
    onStack_[static_cast<std::size_t>(m) / kWordBits] &= ~bitOf(m);
  }
  NodeIndex latest = -1;
  for (std::size_t w = 0; w < words; ++w) {
    if (gathered[w] == 0) continue;
    const auto p = static_cast<NodeIndex>(w * kWordBits + static_cast<std::size_t>(lowestBit(gathered[w])));
    if (latest < 0 || component[p] > component[latest]) latest = p;
  }
  std::uint64_t* const ancestors = spare_;
  if (latest >= 0)
    std::copy_n(holder_[static_cast<std::size_t>(component[latest])], words, ancestors);
  else
    std::fill_n(ancestors, words, std::uint64_t{0});
  const auto add = [ancestors](NodeIndex v) {
    ancestors[static_cast<std::size_t>(v) / kWordBits] |= bitOf(v);
  };
  if (latest >= 0) add(latest);
  if (!lone)
    for (std::size_t k = 0; k < count; ++k) add(members[k]);
  for (std::size_t w = 0; w < words; ++w)
    for (std::uint64_t outside = gathered[w] & ~ancestors[w]; outside != 0;
         outside = gathered[w] & ~ancestors[w]) {
      const auto p = static_cast<NodeIndex>(w * kWordBits + static_cast<std::size_t>(lowestBit(outside)));
      const std::uint64_t* theirs = holder_[static_cast<std::size_t>(component[p])];
      for (std::size_t v = 0; v < words; ++v) ancestors[v] |= theirs[v];
      add(p);
    }
  holder_[static_cast<std::size_t>(id)] = ancestors;
  spare_ = rootColumn;
}

// Once the search is done every set is final: the columns of P in the order
// in which they lie in memory, each from the set of its node's component.
template <class Element>
void Closure::writeColumns(Element* out) {
  const std::size_t n = static_cast<std::size_t>(n_);
  const bool stream = streamsPastCaches(n * n * sizeof(Element));
  // Per component, the last column written from its set (-1: none yet). The
  // low links are done with.
  std::int32_t* const written = low_.get();
  std::fill_n(written, n, -1);
  for (NodeIndex s = 0; s < n_; ++s) {
    const std::int32_t id = component_[static_cast<std::size_t>(s)];
    const std::uint64_t* ancestors = holder_[static_cast<std::size_t>(id)];
    Element* column = out + static_cast<std::size_t>(s) * n;
    const std::int32_t earlier = written[id];
    written[id] = s;
    if (stream)
      writeColumn<true>(ancestors, n_, column);
    else if (earlier >= 0 && static_cast<std::size_t>(s - earlier) * n * sizeof(Element) <= kRecentBytes)
      // A column of another member, just written, holds the same set: a copy
      // from the core's own cache moves it faster than the bits are spread.
      std::memcpy(column, out + static_cast<std::size_t>(earlier) * n, n * sizeof(Element));
    else
      writeColumn<false>(ancestors, n_, column);
  }
  endStreaming();
}

}  // namespace graph
