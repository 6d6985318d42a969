// The depth-first search of the dense path matrices over packed predecessor
// bits, in the documented order: from a node v, candidates r = 0, 1, ..., n-1
// in increasing order; an unmarked r with an edge r -> v is marked and searched
// from at once, and the scan of v resumes at r + 1 when that search returns.
// Each step is cheap instead of a scan of n entries:
//  - the next candidate of a node is one AND of its predecessor bits with the
//    unmarked nodes per word, found by counting trailing zeros, and a summary
//    of the words that still hold an unmarked node skips the spent ones;
//  - a column with few edges keeps them as a list of rows instead of bits;
//  - nodes with no out-edge can never be marked and are left out, so that a
//    search ends at once when every node that could be marked is: no later
//    step of the documented search would mark anything.
#pragma once

#include <cstddef>
#include <cstdint>

#include "adjacency.hpp"
#include "bit_words.hpp"
#include "predecessor_bits.hpp"
#include "scratch.hpp"

namespace graph {

class PathSearch {
 public:
  // Takes the bits over; columns with few edges become lists in place.
  explicit PathSearch(PredecessorBits predecessors);

  NodeIndex nodeCount() const { return n_; }

  // Every node unmarked: the state before the search from a start column.
  void clearMarks();
  // Marks kept as doubles by the caller: a node is unmarked when its mark is
  // 0.0. storeMarks sets the mark of every node marked since to 1.0.
  void loadMarks(const double* marks);
  void storeMarks(double* marks) const;
  // The marked nodes as bits, wordsFor(n) words.
  void markedNodes(std::uint64_t* bits) const;

  // Marks, depth-first in the documented order, every unmarked node that
  // reaches v; v itself is not marked first. onMark(r) is told each node as it
  // is marked, before the search descends into it. stack holds n + 1 frames.
  template <class OnMark>
  void visit(Frame<NodeIndex>* stack, NodeIndex v, OnMark onMark);
  void visit(Frame<NodeIndex>* stack, NodeIndex v) {
    visit(stack, v, [](NodeIndex) {});
  }

 private:
  // How column v holds its edges: as a list of listLength rows (packed two
  // to a word) or, when listLength is -1, as bits whose non-zero words all lie
  // below endWord.
  struct ColumnShape {
    std::int32_t listLength;
    std::int32_t endWord;
  };

  NodeIndex nextCandidate(Frame<NodeIndex>& frame) const;
  NodeIndex nextInList(const std::uint64_t* list, std::int32_t length, Frame<NodeIndex>& frame) const;
  NodeIndex nextInBits(const std::uint64_t* column, std::int32_t endWord, NodeIndex from) const;
  bool isUnmarked(NodeIndex r) const { return (unmarked_[r / kWordBits] & bitOf(r)) != 0; }
  void mark(NodeIndex r);
  void summarize();

  NodeIndex n_;
  std::size_t words_;
  std::size_t liveWords_;
  PredecessorBits columns_;
  Scratch<ColumnShape> shapes_;
  // Nodes with an out-edge: the only ones a search can mark.
  Scratch<std::uint64_t> candidates_;
  std::int64_t candidateCount_;
  // The candidates not marked yet, how many there are, and which words of
  // them are not 0 (bit w of live_ for word w).
  Scratch<std::uint64_t> unmarked_;
  std::int64_t remaining_;
  Scratch<std::uint64_t> live_;
};

// Fills the n-by-n column-major path matrix: for each start column s in
// increasing order, clear the marks, search from s, write the marked nodes as
// column s.
void writePathMatrix(PathSearch& search, double* out);
void writePathMatrix(PathSearch& search, std::uint8_t* out);

template <class OnMark>
void PathSearch::visit(Frame<NodeIndex>* stack, NodeIndex v, OnMark onMark) {
  // The explicit stack replays the recursion exactly: each frame resumes its
  // scan where the descent left it, and sees the marks set deeper.
  if (remaining_ == 0) return;
  std::size_t depth = 0;
  stack[depth++] = {v, 0};
  while (depth > 0) {
    Frame<NodeIndex>& frame = stack[depth - 1];
    const NodeIndex r = nextCandidate(frame);
    if (r == n_) {
      --depth;
      continue;
    }
    mark(r);
    onMark(r);
    if (remaining_ == 0) return;
    stack[depth++] = {r, 0};
  }
}

inline NodeIndex PathSearch::nextCandidate(Frame<NodeIndex>& frame) const {
  const ColumnShape shape = shapes_[static_cast<std::size_t>(frame.node)];
  const std::uint64_t* column = columns_.column(frame.node);
  if (shape.listLength >= 0) return nextInList(column, shape.listLength, frame);
  const NodeIndex r = nextInBits(column, shape.endWord, frame.next);
  frame.next = r + 1;
  return r;
}

// A list frame's next is a position in the list, not a row.
inline NodeIndex PathSearch::nextInList(const std::uint64_t* list, std::int32_t length,
                                        Frame<NodeIndex>& frame) const {
  for (std::int32_t k = frame.next; k < length; ++k) {
    const auto r = static_cast<NodeIndex>(static_cast<std::uint32_t>(list[k / 2] >> (32 * (k % 2))));
    if (isUnmarked(r)) {
      frame.next = k + 1;
      return r;
    }
  }
  frame.next = length;
  return n_;
}

inline NodeIndex PathSearch::nextInBits(const std::uint64_t* column, std::int32_t endWord,
                                        NodeIndex from) const {
  std::size_t w = static_cast<std::size_t>(from) / kWordBits;
  const auto end = static_cast<std::size_t>(endWord);
  if (w >= end) return n_;
  std::uint64_t hit = unmarked_[w] & column[w] & bitsFrom(from % kWordBits);
  while (hit == 0) {
    // On to the next word that still holds an unmarked node.
    if (++w >= end) return n_;
    std::size_t summary = w / kWordBits;
    std::uint64_t live = live_[summary] & bitsFrom(static_cast<int>(w % kWordBits));
    while (live == 0) {
      if (++summary >= liveWords_) return n_;
      live = live_[summary];
    }
    w = summary * kWordBits + static_cast<std::size_t>(lowestBit(live));
    if (w >= end) return n_;
    hit = unmarked_[w] & column[w];
  }
  return static_cast<NodeIndex>(w * kWordBits + static_cast<std::size_t>(lowestBit(hit)));
}

inline void PathSearch::mark(NodeIndex r) {
  const std::size_t w = static_cast<std::size_t>(r) / kWordBits;
  unmarked_[w] &= ~bitOf(r);
  if (unmarked_[w] == 0) live_[w / kWordBits] &= ~bitOf(static_cast<std::int64_t>(w));
  --remaining_;
}

}  // namespace graph
