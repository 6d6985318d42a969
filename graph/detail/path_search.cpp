#include "graph/detail/path_search.hpp"

#include "graph/detail/simd.hpp"

#if GRAPHMEX_SSE2()
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <utility>

namespace graph {
namespace {

// A group of 64 columns whose edges average at most this many per word of a
// column's bits is walked as lists: few rows to test, side by side, instead
// of words to scan, one cache line each. Two 32-bit entries fit in a word, so
// the lists fit in the room of the bits.
constexpr std::int64_t kListEdgesPerWord = 2;

template <class Element>
void writeEveryColumn(PathSearch& search, Element* out) {
  const NodeIndex n = search.nodeCount();
  Scratch<Frame<NodeIndex>> stack(static_cast<std::size_t>(n) + 1);
  for (std::int64_t s = 0; s < n; ++s) {
    search.clearMarks();
    search.visit(stack.get(), static_cast<NodeIndex>(s));
    search.writeMarks(out + s * n);
  }
}

// out[r] = 1 for a marked node: a candidate whose unmarked byte is 0.
template <class Element>
void writeMarksOneByOne(const std::uint8_t* candidates, const std::uint8_t* unmarked, NodeIndex from,
                        NodeIndex n, Element* out) {
  for (NodeIndex r = from; r < n; ++r) out[r] = static_cast<Element>(candidates[r] & (unmarked[r] ^ 1u));
}

void writeMarksAs(const std::uint8_t* candidates, const std::uint8_t* unmarked, NodeIndex n,
                  std::uint8_t* out) {
  writeMarksOneByOne(candidates, unmarked, 0, n, out);
}

// Sixteen marks at a time: each byte widened to a 64-bit lane of all ones or
// all zeros, which selects the bits of 1.0. The compiler does not find this at
// the optimization level the host's build tools use.
void writeMarksAs(const std::uint8_t* candidates, const std::uint8_t* unmarked, NodeIndex n, double* out) {
  NodeIndex r = 0;
#if GRAPHMEX_SSE2()
  const __m128d one = _mm_set1_pd(1.0);
  const __m128i zero = _mm_setzero_si128();
  for (; r + 16 <= n; r += 16) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(candidates + r));
    const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(unmarked + r));
    const __m128i marked = _mm_cmpgt_epi8(_mm_andnot_si128(u, c), zero);  // 0xFF or 0x00 per node
    const __m128i halves[2] = {_mm_unpacklo_epi8(marked, marked), _mm_unpackhi_epi8(marked, marked)};
    for (int h = 0; h < 2; ++h) {
      const __m128i quarters[2] = {_mm_unpacklo_epi16(halves[h], halves[h]),
                                   _mm_unpackhi_epi16(halves[h], halves[h])};
      for (int q = 0; q < 2; ++q) {
        const __m128i lanes[2] = {_mm_unpacklo_epi32(quarters[q], quarters[q]),
                                  _mm_unpackhi_epi32(quarters[q], quarters[q])};
        for (int l = 0; l < 2; ++l)
          _mm_storeu_pd(out + r + 8 * h + 4 * q + 2 * l, _mm_and_pd(_mm_castsi128_pd(lanes[l]), one));
      }
    }
  }
#endif
  writeMarksOneByOne(candidates, unmarked, r, n, out);
}

}  // namespace

PathSearch::PathSearch(PredecessorBits predecessors)
    : n_(predecessors.nodeCount()),
      words_(predecessors.wordsPerColumn()),
      liveWords_(wordsFor(static_cast<std::int64_t>(words_))),
      edges_(std::move(predecessors).releaseWords()),
      columns_(static_cast<std::size_t>(n_)),
      anyBits_(false),
      candidates_(words_),
      candidateCount_(0),
      candidateBytes_(static_cast<std::size_t>(n_)),
      unmarkedBytes_(static_cast<std::size_t>(n_)),
      unmarked_(words_),
      live_(liveWords_),
      remaining_(0) {
  candidates_.clear(words_);
  Scratch<std::uint64_t> spare(kWordBits * words_);
  for (std::size_t group = 0; group < words_; ++group) layOutGroup(group, spare.get());
  for (std::size_t w = 0; w < words_; ++w) candidateCount_ += bitCount(candidates_[w]);
  for (NodeIndex r = 0; r < n_; ++r) candidateBytes_[static_cast<std::size_t>(r)] = isCandidate(r) ? 1 : 0;
  clearMarks();
}

// The columns 64 g ... 64 g + 63 come packed one after the other. A group of
// few edges becomes their lists, one after the other; any other group is
// turned so that word w of its columns lie side by side. A search that enters
// node after node mostly reads the same word of neighbouring columns, which
// then share cache lines.
void PathSearch::layOutGroup(std::size_t group, std::uint64_t* spare) {
  const NodeIndex first = static_cast<NodeIndex>(group * kWordBits);
  const std::int64_t width = std::min<std::int64_t>(kWordBits, n_ - first);
  const std::int64_t base = static_cast<std::int64_t>(first) * static_cast<std::int64_t>(words_);
  std::uint64_t* room = edges_.get() + base;
  const auto words = static_cast<std::int64_t>(words_);
  std::copy_n(room, width * words, spare);
  std::int64_t edges = 0;
  for (std::int64_t k = 0; k < width * words; ++k) {
    candidates_[static_cast<std::size_t>(k % words)] |= spare[k];
    edges += bitCount(spare[k]);
  }
  const bool lists = edges <= kListEdgesPerWord * width * words;
  if (!lists) anyBits_ = true;
  std::uint32_t entry = 0;
  for (std::int64_t i = 0; i < width; ++i) {
    const std::uint64_t* bits = spare + i * words;
    Column& column = columns_[static_cast<std::size_t>(first + i)];
    if (lists) {
      column.start = entry;
      for (std::int64_t w = 0; w < words; ++w)
        for (std::uint64_t word = bits[w]; word != 0; word &= word - 1, ++entry) {
          const auto r = static_cast<std::uint32_t>(w * kWordBits + lowestBit(word));
          std::memcpy(reinterpret_cast<unsigned char*>(room) + sizeof r * entry, &r, sizeof r);
        }
      column.length = static_cast<std::int32_t>(entry - column.start);
    } else {
      std::uint32_t endWord = 0;
      for (std::int64_t w = 0; w < words; ++w) {
        room[w * kWordBits + i] = bits[w];
        if (bits[w] != 0) endWord = static_cast<std::uint32_t>(w + 1);
      }
      column = {endWord, -1};
    }
  }
}

void PathSearch::summarize() {
  live_.clear(liveWords_);
  for (std::size_t w = 0; w < words_; ++w)
    if (unmarked_[w] != 0) live_[w / kWordBits] |= bitOf(static_cast<std::int64_t>(w));
}

void PathSearch::clearMarks() {
  std::copy_n(candidateBytes_.get(), n_, unmarkedBytes_.get());
  std::copy_n(candidates_.get(), words_, unmarked_.get());
  remaining_ = candidateCount_;
  summarize();
}

template <class Mark>
void PathSearch::loadMarksFrom(const Mark* marks) {
  remaining_ = 0;
  for (NodeIndex r = 0; r < n_; ++r) {
    const bool unmarked = isCandidate(r) && marks[r] == Mark{0};
    unmarkedBytes_[static_cast<std::size_t>(r)] = unmarked ? 1 : 0;
    remaining_ += unmarked ? 1 : 0;
  }
  syncBits();
}

template <class Mark>
void PathSearch::storeMarksInto(Mark* marks) const {
  for (NodeIndex r = 0; r < n_; ++r)
    if (isMarked(r) && marks[r] == Mark{0}) marks[r] = Mark{1};
}

void PathSearch::loadMarks(const double* marks) { loadMarksFrom(marks); }
void PathSearch::loadMarks(const std::uint8_t* marks) { loadMarksFrom(marks); }
void PathSearch::storeMarks(double* marks) const { storeMarksInto(marks); }
void PathSearch::storeMarks(std::uint8_t* marks) const { storeMarksInto(marks); }

void PathSearch::writeMarks(double* out) const {
  writeMarksAs(candidateBytes_.get(), unmarkedBytes_.get(), n_, out);
}

void PathSearch::writeMarks(std::uint8_t* out) const {
  writeMarksAs(candidateBytes_.get(), unmarkedBytes_.get(), n_, out);
}

void PathSearch::syncBits() {
  std::fill_n(unmarked_.get(), words_, std::uint64_t{0});
  for (NodeIndex r = 0; r < n_; ++r)
    if (unmarkedBytes_[static_cast<std::size_t>(r)] != 0)
      unmarked_[static_cast<std::size_t>(r) / kWordBits] |= bitOf(r);
  summarize();
}

void writePathMatrix(PathSearch& search, double* out) { writeEveryColumn(search, out); }

void writePathMatrix(PathSearch& search, std::uint8_t* out) { writeEveryColumn(search, out); }

namespace {

template <class Mark>
void visitWithMarksOf(PredecessorBits predecessors, Mark* marks, Frame<NodeIndex>* stack, NodeIndex v) {
  PathSearch search(std::move(predecessors));
  search.loadMarks(marks);
  search.visit(stack, v);
  search.storeMarks(marks);
}

}  // namespace

void visitWithMarks(PredecessorBits predecessors, double* marks, Frame<NodeIndex>* stack, NodeIndex v) {
  visitWithMarksOf(std::move(predecessors), marks, stack, v);
}

void visitWithMarks(PredecessorBits predecessors, std::uint8_t* marks, Frame<NodeIndex>* stack, NodeIndex v) {
  visitWithMarksOf(std::move(predecessors), marks, stack, v);
}

}  // namespace graph
