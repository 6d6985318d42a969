// The depth-first search of the dense path matrices over packed predecessor
// bits, in the order the path matrices define: from a node v, candidates
// r = 0, 1, ..., n-1 in increasing order; an unmarked r with an edge r -> v is
// marked and searched from at once, and the scan of v resumes at r + 1 when
// that search returns. Each step is cheap instead of a scan of n entries:
//  - the next candidate of a node is one AND of its predecessor bits with the
//    unmarked nodes per word, found by counting trailing zeros, and a summary
//    of the words that still hold an unmarked node skips the spent ones;
//  - groups of 64 columns with few edges keep them as lists of rows instead;
//  - nodes with no out-edge can never be marked and are left out, so that a
//    search ends at once when every node that could be marked is: no later
//    step of the search would mark anything.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "graph/adjacency.hpp"
#include "graph/detail/bit_words.hpp"
#include "graph/detail/depth_first.hpp"
#include "graph/detail/predecessor_bits.hpp"
#include "graph/detail/scratch.hpp"

namespace graph {

class PathSearch {
 public:
  // Takes the bits over and lays them out anew in the same room.
  explicit PathSearch(PredecessorBits predecessors);

  NodeIndex nodeCount() const { return n_; }

  // Every node unmarked: the state before the search from a start column.
  void clearMarks();
  // Marks kept by the caller, doubles or bytes: a node is unmarked when its
  // mark is 0. storeMarks sets the mark of every node marked since to 1.
  void loadMarks(const double* marks);
  void loadMarks(const std::uint8_t* marks);
  void storeMarks(double* marks) const;
  void storeMarks(std::uint8_t* marks) const;
  // The marks as a column of the path matrix: out[r] is 1 for a marked node
  // r and 0 for any other, r = 0 ... n-1.
  void writeMarks(double* out) const;
  void writeMarks(std::uint8_t* out) const;

  // Marks, depth-first in the defined order, every unmarked node that
  // reaches v; v itself is not marked first. onMark(r) is told each node as it
  // is marked, before the search descends into it. stack holds n + 1 frames.
  template <class OnMark>
  void visit(Frame<NodeIndex>* stack, NodeIndex v, OnMark onMark);
  void visit(Frame<NodeIndex>* stack, NodeIndex v) {
    visit(stack, v, [](NodeIndex) {});
  }

 private:
  // Where column v keeps its edges, in 8 bytes so that the search's most read
  // table stays small. Column v lies in the room of its group of 64 columns,
  // 64 * wordsFor(n) words from word (v - v % 64) * wordsFor(n) on. A list:
  // `length` 32-bit rows from entry `start` of the room on, two to a word.
  // Bits (length -1): word w of the column at word 64 * w + v % 64 of the
  // room; words from `start` (its end word) on are all 0.
  struct Column {
    std::uint32_t start;
    std::int32_t length;
  };

  template <bool kAnyBits, class OnMark>
  void search(Frame<NodeIndex>* stack, NodeIndex v, OnMark& onMark);
  bool isCandidate(NodeIndex r) const {
    return (candidates_[static_cast<std::size_t>(r) / kWordBits] & bitOf(r)) != 0;
  }
  bool isMarked(NodeIndex r) const {
    return isCandidate(r) && unmarkedBytes_[static_cast<std::size_t>(r)] == 0;
  }
  template <class Mark>
  void loadMarksFrom(const Mark* marks);
  template <class Mark>
  void storeMarksInto(Mark* marks) const;
  // The unmarked bits and their summary from the bytes.
  void syncBits();
  void summarize();
  void layOutGroup(std::size_t group, std::uint64_t* spare);

  NodeIndex n_;
  std::size_t words_;
  std::size_t liveWords_;
  Scratch<std::uint64_t> edges_;
  Scratch<Column> columns_;
  bool anyBits_;
  // Nodes with an out-edge: the only ones a search can mark.
  Scratch<std::uint64_t> candidates_;
  std::int64_t candidateCount_;
  // The candidates not marked yet, one byte each (1 while unmarked) for the
  // lists, whose test is then a single load, and as bits for the bit
  // columns, with a summary of which words of them are not 0 (bit w of live_
  // for word w). The bytes are always current; the bits only while a search
  // over bit columns runs. And how many candidates are unmarked.
  Scratch<std::uint8_t> candidateBytes_;
  Scratch<std::uint8_t> unmarkedBytes_;
  Scratch<std::uint64_t> unmarked_;
  Scratch<std::uint64_t> live_;
  std::int64_t remaining_;
};

// Fills the n-by-n column-major path matrix: for each start column s in
// increasing order, clear the marks, search from s, write the marked nodes as
// column s.
void writePathMatrix(PathSearch& search, double* out);
void writePathMatrix(PathSearch& search, std::uint8_t* out);

// The Visit step of a dense path matrix: one search from v over the caller's
// marks (0 unmarked, 1 marked), the graph packed for this search alone. The
// stack holds n frames.
void visitWithMarks(PredecessorBits predecessors, double* marks, Frame<NodeIndex>* stack, NodeIndex v);
void visitWithMarks(PredecessorBits predecessors, std::uint8_t* marks, Frame<NodeIndex>* stack, NodeIndex v);

namespace search_step {

// Entry k of a list: 32-bit row numbers side by side in the room's bytes.
inline std::uint32_t listEntry(const std::uint64_t* room, std::uint64_t k) {
  std::uint32_t r;
  std::memcpy(&r, reinterpret_cast<const unsigned char*>(room) + sizeof r * k, sizeof r);
  return r;
}

// The first entry at or after `next` of a list whose node is unmarked; `next`
// moves past it. detail::kNoCandidate when there is none.
inline NodeIndex nextInList(const std::uint64_t* room, std::uint32_t start, std::int32_t length,
                            std::int32_t& next, const std::uint8_t* unmarked) {
  const std::uint64_t end = std::uint64_t{start} + static_cast<std::uint32_t>(length);
  for (std::uint64_t k = std::uint64_t{start} + static_cast<std::uint32_t>(next); k < end; ++k) {
    const std::uint32_t r = listEntry(room, k);
    if (unmarked[r] != 0) {
      next = static_cast<std::int32_t>(k - start + 1);
      return static_cast<NodeIndex>(r);
    }
  }
  next = length;
  return detail::kNoCandidate;
}

// The first row r >= next of a bit column (word w at bits[64 w], none from
// word `end` on) that is unmarked; `next` moves past it. The summary `live`
// says which words of `unmarked` are not 0, so that spent words are skipped.
// detail::kNoCandidate when there is none.
inline NodeIndex nextInBits(const std::uint64_t* bits, std::size_t end, std::int32_t& next,
                            const std::uint64_t* unmarked, const std::uint64_t* live, std::size_t liveWords) {
  const auto from = static_cast<std::uint32_t>(next);
  std::size_t w = from / kWordBits;
  if (w >= end) return detail::kNoCandidate;
  std::uint64_t hit = unmarked[w] & bits[kWordBits * w] & bitsFrom(from % kWordBits);
  while (hit == 0) {
    if (++w >= end) return detail::kNoCandidate;
    std::size_t summary = w / kWordBits;
    std::uint64_t words = live[summary] & bitsFrom(static_cast<int>(w % kWordBits));
    while (words == 0) {
      if (++summary >= liveWords) return detail::kNoCandidate;
      words = live[summary];
    }
    w = summary * kWordBits + static_cast<std::size_t>(lowestBit(words));
    if (w >= end) return detail::kNoCandidate;
    hit = unmarked[w] & bits[kWordBits * w];
  }
  const auto r = static_cast<NodeIndex>(w * kWordBits + static_cast<std::size_t>(lowestBit(hit)));
  next = r + 1;  // r < n, so no overflow
  return r;
}

}  // namespace search_step

template <class OnMark>
void PathSearch::visit(Frame<NodeIndex>* stack, NodeIndex v, OnMark onMark) {
  if (remaining_ == 0) return;
  if (anyBits_)
    search<true>(stack, v, onMark);
  else
    search<false>(stack, v, onMark);
}

template <bool kAnyBits, class OnMark>
void PathSearch::search(Frame<NodeIndex>* stack, NodeIndex v, OnMark& onMark) {
  // The hot state is copied into the step. Without bit columns the unmarked
  // bits are never read, so they are not kept.
  struct Step {
    const std::uint64_t* edges;
    const Column* columns;
    std::uint8_t* unmarkedBytes;
    std::uint64_t* unmarked;
    std::uint64_t* live;
    std::size_t liveWords;
    std::size_t groupWords;
    std::int64_t remaining;
    OnMark& onMark;

    NodeIndex start(NodeIndex) const { return 0; }
    NodeIndex nextCandidate(NodeIndex v, std::int32_t& next) {
      const auto u = static_cast<std::uint32_t>(v);
      const Column column = columns[u];
      const std::uint64_t* room = edges + (u / kWordBits) * groupWords;
      if (!kAnyBits || column.length >= 0)
        return search_step::nextInList(room, column.start, column.length, next, unmarkedBytes);
      return search_step::nextInBits(room + u % kWordBits, column.start, next, unmarked, live, liveWords);
    }
    // Marks r; the search ends once no candidate is left unmarked.
    bool discover(NodeIndex r) {
      unmarkedBytes[r] = 0;
      if (kAnyBits) {
        const std::size_t w = static_cast<std::uint32_t>(r) / kWordBits;
        unmarked[w] &= ~bitOf(r);
        if (unmarked[w] == 0) live[w / kWordBits] &= ~bitOf(static_cast<std::int64_t>(w));
      }
      onMark(r);
      return --remaining != 0;
    }
  } step{edges_.get(), columns_.get(),     unmarkedBytes_.get(), unmarked_.get(), live_.get(),
         liveWords_,   kWordBits * words_, remaining_,           onMark};
  // This step is handed by reference and its state read from memory: held in
  // registers, its fields leave too few for the word scan, which then runs
  // 7-16% slower on graphs whose columns are bits.
  remaining_ = detail::depthFirstSearch<std::int32_t, Step&>(v, stack, step).remaining;
}

}  // namespace graph
