// The predecessor relation of a dense graph packed into bits, once per call:
// bit r of column v is set when there is an edge r -> v. The path matrices
// differ only in how they build it, one builder per edge rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "graph/adjacency.hpp"
#include "graph/detail/bit_words.hpp"
#include "graph/detail/scratch.hpp"

namespace graph {

class PredecessorBits {
 public:
  // n columns of no edges: about n * n / 64 words, one sixty-fourth of a
  // double path matrix.
  explicit PredecessorBits(NodeIndex n);

  NodeIndex nodeCount() const { return n_; }
  std::size_t wordsPerColumn() const { return words_; }
  std::uint64_t* column(NodeIndex v) { return bits_.get() + static_cast<std::size_t>(v) * words_; }
  const std::uint64_t* column(NodeIndex v) const {
    return bits_.get() + static_cast<std::size_t>(v) * words_;
  }
  // Hands the words over to a search that keeps its own sets in them.
  Scratch<std::uint64_t> releaseWords() && { return std::move(bits_); }

 private:
  NodeIndex n_;
  std::size_t words_;
  Scratch<std::uint64_t> bits_;
};

// Edge r -> v when the double G(r, v) is neither +0.0 nor -0.0 (NaN included).
PredecessorBits predecessorBits(const DenseAdjacency<double>& adjacency);

// Edge r -> v when the byte G(r, v) is not 0.
PredecessorBits predecessorBits(const DenseAdjacency<std::uint8_t>& adjacency);

// Edge r -> v when G(r, v) equals 2 and G(v, r) equals 3: a directed edge of an
// edge-mark matrix. G is read once, in column order.
PredecessorBits directedPredecessorBits(const DenseAdjacency<double>& adjacency);

// Edge r -> v when row r is stored in column v, read once from the column
// starts and rows; no stored value is read. n must fit a NodeIndex.
template <class Index>
PredecessorBits predecessorBits(const CscAdjacency<Index>& adjacency);

}  // namespace graph
