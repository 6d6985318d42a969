/*
 * Turns packed predecessor bits into a search state and uses it to fill a path matrix column by
 * column. The constructor fixes each column's layout and the set of candidates; the marks are then
 * kept inverted, as the candidates still unmarked, with a count and a summary of non-zero words
 * that must agree with them. Every reset or load of marks therefore rebuilds all three before the
 * next visit.
 */
#include "path_search.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

#include "column_writer.hpp"

namespace graph {
namespace {

// A column with at most this many edges per word of its bits is walked as a
// list: fewer rows to test than words to scan. A list of up to two entries
// per word fits in the room of the bits.
constexpr std::size_t kListEdgesPerWord = 1;

// Packs row numbers two to a word, the even entry in the low half: rows 3, 70 and 130 give room[0]
// = 3 | 70 << 32 and room[1] = 130. An even entry assigns the whole word, which wipes what the
// room held before. bits must not overlap room, since entries can be written ahead of the word
// being read.
void writeList(std::uint64_t* room, const std::uint64_t* bits, std::size_t words) {
  std::size_t k = 0;
  for (std::size_t w = 0; w < words; ++w)
    for (std::uint64_t word = bits[w]; word != 0; word &= word - 1, ++k) {
      const std::uint64_t r = w * kWordBits + static_cast<std::size_t>(lowestBit(word));
      if (k % 2 == 0)
        room[k / 2] = r;
      else
        room[k / 2] |= r << 32;
    }
}

template <class Element>
void writeEveryColumn(PathSearch& search, Element* out) {
  const NodeIndex n = search.nodeCount();
  Scratch<Frame<NodeIndex>> stack(static_cast<std::size_t>(n) + 1);
  Scratch<std::uint64_t> marked(wordsFor(n));
  // The 64-bit s keeps the offset s * n from overflowing: 49999 * 50000 is already past 2^31.
  for (std::int64_t s = 0; s < n; ++s) {
    search.clearMarks();
    search.visit(stack.get(), static_cast<NodeIndex>(s));
    search.markedNodes(marked.get());
    writeColumn(marked.get(), n, out + s * n);
  }
}

}  // namespace

// The node and word counts are read before the move empties the argument, which relies on the
// members' declaration order.
PathSearch::PathSearch(PredecessorBits predecessors)
    : n_(predecessors.nodeCount()),
      words_(predecessors.wordsPerColumn()),
      liveWords_(wordsFor(static_cast<std::int64_t>(words_))),
      columns_(std::move(predecessors)),
      shapes_(static_cast<std::size_t>(n_)),
      candidates_(words_),
      candidateCount_(0),
      unmarked_(words_),
      remaining_(0),
      live_(liveWords_) {
  candidates_.clear(words_);
  Scratch<std::uint64_t> bits(words_);
  for (NodeIndex v = 0; v < n_; ++v) {
    std::uint64_t* column = columns_.column(v);
    std::int64_t degree = 0;
    std::int32_t endWord = 0;
    for (std::size_t w = 0; w < words_; ++w) {
      candidates_[w] |= column[w];
      degree += bitCount(column[w]);
      if (column[w] != 0) endWord = static_cast<std::int32_t>(w + 1);
    }
    if (static_cast<std::size_t>(degree) <= kListEdgesPerWord * words_) {
      std::copy_n(column, words_, bits.get());
      writeList(column, bits.get(), words_);
      shapes_[static_cast<std::size_t>(v)] = {static_cast<std::int32_t>(degree), 0};
    } else {
      // endWord is one past the last non-zero word: edges in words 0 and 2 only give 3.
      shapes_[static_cast<std::size_t>(v)] = {-1, endWord};
    }
  }
  for (std::size_t w = 0; w < words_; ++w) candidateCount_ += bitCount(candidates_[w]);
  clearMarks();
}

void PathSearch::summarize() {
  live_.clear(liveWords_);
  for (std::size_t w = 0; w < words_; ++w)
    if (unmarked_[w] != 0) live_[w / kWordBits] |= bitOf(static_cast<std::int64_t>(w));
}

void PathSearch::clearMarks() {
  std::copy_n(candidates_.get(), words_, unmarked_.get());
  remaining_ = candidateCount_;
  summarize();
}

// Any mark other than 0.0, NaN included, counts as marked.
void PathSearch::loadMarks(const double* marks) {
  remaining_ = 0;
  for (std::size_t w = 0; w < words_; ++w) {
    std::uint64_t unmarked = 0;
    const std::int64_t first = static_cast<std::int64_t>(w) * kWordBits;
    const std::int64_t last = std::min<std::int64_t>(n_, first + kWordBits);
    for (std::int64_t r = first; r < last; ++r)
      if (marks[r] == 0.0) unmarked |= bitOf(r);
    unmarked_[w] = candidates_[w] & unmarked;
    remaining_ += bitCount(unmarked_[w]);
  }
  summarize();
}

void PathSearch::storeMarks(double* marks) const {
  for (NodeIndex r = 0; r < n_; ++r) {
    const std::size_t w = static_cast<std::size_t>(r) / kWordBits;
    const bool marked = (candidates_[w] & ~unmarked_[w] & bitOf(r)) != 0;
    // A non-zero mark keeps the caller's own value, so 2.0 stays 2.0.
    if (marked && marks[r] == 0.0) marks[r] = 1.0;
  }
}

void PathSearch::markedNodes(std::uint64_t* bits) const {
  for (std::size_t w = 0; w < words_; ++w) bits[w] = candidates_[w] & ~unmarked_[w];
}

void writePathMatrix(PathSearch& search, double* out) { writeEveryColumn(search, out); }

void writePathMatrix(PathSearch& search, std::uint8_t* out) { writeEveryColumn(search, out); }

}  // namespace graph
