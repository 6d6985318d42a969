// Both marks of each stored entry's edge of a sparse edge-mark matrix, one
// byte an entry, so that a search reads a node's neighbours and both ends of
// their edges along its own column, with no look-up in another column.
// The code of entry (r, c): bits 0-1 the mark at its column (its own value,
// nearCode), bits 2-3 the mark at its row (the value of its mirror, entry
// (c, r), farCode); each 0 for no mark (0, not stored, or a value that is no
// mark), 1 circle, 2 arrowhead, 3 tail; kOnDiagonal for r = c.
// pairMarks() writes them, by one pass over the columns when the pattern is
// symmetric with each column's rows increasing, as hosts store them, and
// otherwise from the rows, made by a counting sort.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "graph/csc_marks.hpp"
#include "graph/detail/edge_marks.hpp"
#include "graph/detail/entry_words.hpp"
#include "graph/detail/scratch.hpp"

namespace graph {
namespace detail {

// Asks for the cache line at p ahead of its use; nothing else changes.
inline void prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p);
#elif defined(_M_X64)
  _mm_prefetch(static_cast<const char*>(p), _MM_HINT_T0);
#else
  (void)p;
#endif
}

constexpr std::uint8_t kCircleCode = 1, kArrowheadCode = 2, kTailCode = 3;
constexpr int kFarShift = 2;
constexpr std::uint8_t kNearBits = 3;

// An entry on the diagonal, its own mirror.
constexpr std::uint8_t kOnDiagonal = 16;

constexpr std::uint8_t nearCode(std::uint8_t pair) { return pair & kNearBits; }
constexpr std::uint8_t farCode(std::uint8_t pair) {
  return static_cast<std::uint8_t>(pair >> kFarShift & kNearBits);
}

// The code of one value: its bits are those of a mark, or it is no mark.
// Marks differ in their top 16 bits alone (1, 2 and 3 are 0x3FF0, 0x4000 and
// 0x4008 there, the rest 0), so a table of 32 codes decides, and no branch:
// the marks of a matrix follow no pattern.
inline std::uint8_t markCode(double value) {
  static constexpr std::uint8_t kCodes[32] = {
      kCircleCode,    0, 0, 0, 0, 0, 0, 0, 0,         0, 0, 0, 0, 0, 0, 0,
      kArrowheadCode, 0, 0, 0, 0, 0, 0, 0, kTailCode, 0, 0, 0, 0, 0, 0, 0};
  const std::uint64_t bits = bitsOf(value);
  const std::uint64_t place = (bits >> 48) - 0x3FF0;
  const bool inTable = place < 32 && (bits << 16) == 0;
  return static_cast<std::uint8_t>(kCodes[place & 31] & (inTable ? 0xFF : 0));
}

// The pass for a symmetric pattern. Column c's entries above the diagonal
// are the mirrors of the entries below the diagonal of earlier columns, met
// in increasing order of those columns; so each column keeps a cursor on its
// next such entry, and an entry (r, c) below the diagonal finds its mirror
// (c, r) at the cursor of column r. Taken in column order, those cursors
// read rows and codes at random over the whole matrix; so the columns of the
// mirrors are taken a block at a time, whose rows and codes stay in cache:
// the entries below the diagonal are first sorted, by one sequential pass,
// into one bucket per block of the columns their mirrors lie in, each bucket
// in column order; each bucket then meets its block's cursors, and last the
// entries below the diagonal read their mirrors' marks from the buckets'
// answers in the order they were sorted in. Both of those walks skip the
// entries that open each column on or above the diagonal, counted by the
// first pass. False, with the near codes written and the far ones partly,
// when a row repeats or comes out of order, a mirror is not at its cursor,
// or a column keeps an entry above the diagonal no mirror met. Scratch: 4 m
// bytes for the buckets, over which their answers are written, n bytes for
// the counts, and 8 bytes for each column of a block.
// About kBlockEntries stored entries a block: its rows, codes and cursors
// fit a core's nearest caches with room to spare.
constexpr std::uint64_t kBlockEntries = std::uint64_t{1} << 14;

template <class Index>
bool pairSymmetric(const CscMarks<Index>& marks, std::uint8_t* codes,
                   std::uint64_t blockEntries = kBlockEntries) {
  // The arrays as locals: the writes of codes could reach anything a
  // member points to, as far as the compiler knows.
  const auto n = static_cast<std::size_t>(marks.pattern.n);
  const Index* const jc = marks.pattern.jc;
  const Index* const ir = marks.pattern.ir;
  const double* const values = marks.values;
  const std::uint64_t m = static_cast<std::uint64_t>(jc[n]);
  const std::uint64_t wanted = m == 0 ? n : blockEntries * n / m;
  int shift = 0;
  while (shift < 31 && (std::uint64_t{1} << shift) < wanted) ++shift;
  const std::size_t blocks = (n >> shift) + 1;
  // The near codes; each column's rows strictly increasing; the entries
  // below the diagonal counted by block of their row; a diagonal entry is
  // its own mirror. The loops choose without branches: which side of the
  // diagonal an entry lies on follows no pattern.
  Scratch<std::uint64_t> bucketStart(blocks + 1);
  bucketStart.clear(blocks + 1);
  // The entries on or above the diagonal that open each column, up to 255:
  // the buckets are filled from the entries past them.
  Scratch<std::uint8_t> above(n);
  bool ordered = true;
  for (std::size_t c = 0; c < n; ++c) {
    std::uint64_t previous = 0, notBelow = 0;
    bool first = true;
    for (std::uint64_t k = static_cast<std::uint64_t>(jc[c]); k < static_cast<std::uint64_t>(jc[c + 1]);
         ++k) {
      const std::uint64_t r = static_cast<std::uint64_t>(ir[k]);
      ordered = ordered && r < n && (first || r > previous);
      first = false;
      previous = r;
      bucketStart[((r < n ? r : 0) >> shift) + 1] += r > c ? 1 : 0;
      notBelow += r > c ? 0 : 1;
      const std::uint8_t near = markCode(values[k]);
      codes[k] = static_cast<std::uint8_t>(near | (r == c ? near << kFarShift | kOnDiagonal : 0));
    }
    above[c] = static_cast<std::uint8_t>(std::min<std::uint64_t>(notBelow, 255));
  }
  if (!ordered) return false;
  for (std::size_t b = 0; b < blocks; ++b) bucketStart[b + 1] += bucketStart[b];
  const auto lowerCount = static_cast<std::size_t>(bucketStart[blocks]);
  // A bucket's entry: its column (31 bits), its row (31) and its near code
  // (2). The answer: its mirror's near code.
  Scratch<std::uint64_t> bucket(lowerCount + 1);
  // next[b]: the place of bucket b's next entry, then of its next answer.
  Scratch<std::uint64_t> next(blocks);
  // visit(k, r, c) for each stored entry k, at (r, c), below the diagonal, in
  // column order: as each column's rows increase, the entries past those
  // counted in `above`, and past any more on or above the diagonal when the
  // count was cut at 255. Sorting into the buckets and reading their answers
  // back walk the entries alike.
  const auto belowDiagonal = [&](auto visit) {
    std::memcpy(next.get(), bucketStart.get(), blocks * sizeof(std::uint64_t));
    for (std::size_t c = 0; c < n; ++c) {
      const auto end = static_cast<std::uint64_t>(jc[c + 1]);
      auto k = static_cast<std::uint64_t>(jc[c]) + above[c];
      if (above[c] == 255)
        while (k < end && static_cast<std::uint64_t>(ir[k]) <= c) ++k;
      for (; k < end; ++k) visit(k, static_cast<std::uint64_t>(ir[k]), std::uint64_t{c});
    }
  };
  belowDiagonal([&](std::uint64_t k, std::uint64_t r, std::uint64_t c) {
    bucket[static_cast<std::size_t>(next[r >> shift]++)] = c << 33 | r << 2 | nearCode(codes[k]);
  });
  // The answers are written over the buckets, a byte each: answer e lies in
  // entry e / 8, which has been read when entry e is.
  unsigned char* const answer = reinterpret_cast<unsigned char*>(bucket.get());
  Scratch<std::uint64_t> cursor(std::min(n, std::size_t{1} << shift));
  // Where the sequential reads of a block's rows and codes go, so that they
  // are made.
  volatile std::uint64_t streamed = 0;
  for (std::size_t b = 0; b < blocks; ++b) {
    const std::size_t first = b << shift, last = std::min(n, (b + 1) << shift);
    if (first >= last) break;
    const auto begin = static_cast<std::uint64_t>(jc[first]), end = static_cast<std::uint64_t>(jc[last]);
    // The block's rows and codes read in order, at the speed of a stream,
    // before the cursors read them in the order of the bucket.
    std::uint64_t read = 0;
    for (std::uint64_t k = begin; k < end; k += 64 / sizeof(Index)) read += static_cast<std::uint64_t>(ir[k]);
    for (std::uint64_t k = begin; k < end; k += 64) read += codes[k];
    streamed = streamed + read;
    for (std::size_t r = first; r < last; ++r) cursor[r - first] = static_cast<std::uint64_t>(jc[r]);
    // A cursor may run past its column's end into the block's next columns
    // here; that is found out below, as cursors only move on.
    for (auto e = static_cast<std::size_t>(bucketStart[b]); e < bucketStart[b + 1]; ++e) {
      const std::uint64_t entry = bucket[e];
      const std::uint64_t c = entry >> 33, r = entry >> 2 & 0x7FFFFFFFu;
      const std::uint64_t j = cursor[r - first]++;
      if (j >= end || static_cast<std::uint64_t>(ir[j]) != c) return false;
      const std::uint8_t mirror = codes[j];
      codes[j] = static_cast<std::uint8_t>(mirror | (entry & kNearBits) << kFarShift);
      answer[e] = nearCode(mirror);
    }
    // Every cursor within its column, and every entry above the diagonal of
    // the block's columns met its mirror.
    for (std::size_t r = first; r < last; ++r) {
      const std::uint64_t j = cursor[r - first], columnEnd = static_cast<std::uint64_t>(jc[r + 1]);
      if (j > columnEnd || (j < columnEnd && static_cast<std::uint64_t>(ir[j]) < r)) return false;
    }
  }
  // The entries below the diagonal read their answers, each bucket's in the
  // order it was filled in.
  belowDiagonal([&](std::uint64_t k, std::uint64_t r, std::uint64_t) {
    codes[k] = static_cast<std::uint8_t>(codes[k] | answer[static_cast<std::size_t>(next[r >> shift]++)]
                                                        << kFarShift);
  });
  return true;
}

// Any order: row c's marks, laid out by a counting sort, are scattered over
// n bytes by column, and column c's entries read their mirrors there. A
// mirror stored twice gives the mark stored last.
template <class Index>
void pairByRows(const CscMarks<Index>& marks, std::uint8_t* codes) {
  const CscAdjacency<Index>& p = marks.pattern;
  const auto n = static_cast<std::size_t>(p.n);
  const std::uint64_t m = p.entryCount();
  for (std::uint64_t k = 0; k < m; ++k)
    codes[k] = static_cast<std::uint8_t>(codes[k] & (kNearBits | kOnDiagonal));
  // Row r's marks: columns[starts[r]] .. columns[starts[r + 1] - 1], with
  // their codes.
  Scratch<std::uint64_t> starts(n + 1);
  starts.clear(n + 1);
  for (std::uint64_t k = 0; k < m; ++k)
    if (nearCode(codes[k]) != 0) ++starts[p.row(k) + 1];
  for (std::size_t r = 0; r < n; ++r) starts[r + 1] += starts[r];
  Scratch<std::uint32_t> columns(static_cast<std::size_t>(starts[n]));
  Scratch<std::uint8_t> rowCodes(static_cast<std::size_t>(starts[n]));
  {
    Scratch<std::uint64_t> next(n);
    std::memcpy(next.get(), starts.get(), n * sizeof(std::uint64_t));
    for (std::size_t c = 0; c < n; ++c)
      for (std::uint64_t k = p.columnStart(c); k < p.columnStart(c + 1); ++k) {
        if (nearCode(codes[k]) == 0) continue;
        const auto slot = static_cast<std::size_t>(next[p.row(k)]++);
        columns[slot] = static_cast<std::uint32_t>(c);
        rowCodes[slot] = nearCode(codes[k]);
      }
  }
  Scratch<std::uint8_t> mirror(n);
  mirror.clear(n);
  for (std::size_t c = 0; c < n; ++c) {
    const auto rowBegin = static_cast<std::size_t>(starts[c]),
               rowEnd = static_cast<std::size_t>(starts[c + 1]);
    for (std::size_t j = rowBegin; j < rowEnd; ++j) mirror[columns[j]] = rowCodes[j];
    for (std::uint64_t k = p.columnStart(c); k < p.columnStart(c + 1); ++k)
      codes[k] = static_cast<std::uint8_t>(codes[k] | mirror[p.row(k)] << kFarShift);
    for (std::size_t j = rowBegin; j < rowEnd; ++j) mirror[columns[j]] = 0;
  }
}

// Both codes of every stored entry, and kOnDiagonal on the diagonal's.
// Scratch: pairSymmetric's; should it fail, 17 n + 5 m bytes more at most
// for the rows.
template <class Index>
void pairMarks(const CscMarks<Index>& marks, std::uint8_t* codes,
               std::uint64_t blockEntries = kBlockEntries) {
  if (!pairSymmetric(marks, codes, blockEntries)) pairByRows(marks, codes);
}

}  // namespace detail
}  // namespace graph
