// The graph views of the frontier search (graph/detail/frontier_search.hpp
// says what a view to push or to pull with provides): each kind of stored
// graph read in the direction its storage serves in sequence, and one view per
// kind against that direction for when a search must go the other way. Edge
// r -> c throughout; a dense column c holds the entries (r, c), the edges into
// c.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graph/adjacency.hpp"
#include "graph/detail/edge_marks.hpp"
#include "graph/detail/entry_words.hpp"
#include "graph/detail/frontier_search.hpp"
#include "graph/detail/scratch.hpp"

namespace graph {
namespace detail {

// The edge tests of a dense graph. A few candidates are tested one by one,
// many a word at a time; bit b of the answer: values[b] holds an edge.
struct NonZero {
  template <class Element>
  bool at(const Element* values, NodeIndex r) const {
    return isNonZero(values[r]);
  }
  std::uint64_t word(const double* values, int rows) const { return nonZeroWord(values, rows); }
  std::uint64_t word(const std::uint8_t* values, int rows) const { return nonZeroWord(values, rows); }
};

struct Equal {
  double value;
  bool at(const double* values, NodeIndex r) const { return isExactly(values[r], value); }
  std::uint64_t word(const double* values, int rows) const { return equalWord(values, rows, value); }
};

// A word with at most this many candidates is tested entry by entry: a whole
// word's test reads 64 entries, a lone one reads one.
constexpr int kFewCandidates = 4;

// The candidates among rows 64 w ... of a column whose entries pass `test`.
template <class Element, class Test>
std::uint64_t passing(const Element* column, NodeIndex n, std::size_t w, std::uint64_t candidates,
                      Test test) {
  const Element* values = column + w * kWordBits;
  if (bitCount(candidates) > kFewCandidates)
    return test.word(values, rowsInWord(static_cast<std::uint64_t>(n), w)) & candidates;
  std::uint64_t pass = 0;
  for (std::uint64_t rest = candidates; rest != 0; rest &= rest - 1) {
    const int b = lowestBit(rest);
    if (test.at(values, b)) pass |= std::uint64_t{1} << b;
  }
  return pass;
}

// A pull's look at the words of `seen` in turn, each that holds a candidate
// read by found(w, candidates), up to the first that finds a seen neighbour;
// counts a read per word and 64 per word looked into.
template <class Found>
Lookup anySeenWord(const NodeBits& seen, Found found) {
  std::uint64_t reads = 0;
  for (std::size_t w = 0; w < seen.wordCount(); ++w) {
    const std::uint64_t candidates = seen.word(w);
    ++reads;
    if (candidates == 0) continue;
    reads += kWordBits;
    if (found(w, candidates)) return {true, reads};
  }
  return {false, reads};
}

// The entries of a dense n-by-n matrix.
inline std::uint64_t squareOf(NodeIndex n) {
  const auto nodes = static_cast<std::uint64_t>(n);
  return nodes * nodes;
}

// The bits of word w that stand for nodes of a dense graph.
inline std::uint64_t nodesInWord(NodeIndex n, std::size_t w) {
  return nodesInWord(static_cast<std::uint64_t>(n), w);
}

// ---- Dense graphs whose edge is one entry: double (not 0, NaN included) or logical. ----

// Columns: the edges into a node, read in sequence. As successors they serve
// a search that walks edges backwards.
template <class Element>
struct DenseColumns {
  DenseAdjacency<Element> adjacency;
  static constexpr bool kPushBuildsRows = false;

  std::uint64_t entries() const { return squareOf(adjacency.n); }

  Lookup anySeen(NodeIndex v, const NodeBits& seen) const {
    const Element* column = adjacency.column(v);
    return anySeenWord(seen, [&](std::size_t w, std::uint64_t candidates) {
      return passing(column, adjacency.n, w, candidates, NonZero{}) != 0;
    });
  }

  void expand(NodeIndex c, FrontierSearch& search) const {
    const Element* column = adjacency.column(c);
    const NodeBits& reached = search.reached();
    for (std::size_t w = 0; w < reached.wordCount(); ++w) {
      const std::uint64_t open = ~reached.word(w) & nodesInWord(adjacency.n, w);
      if (open == 0) continue;
      forEachBit(passing(column, adjacency.n, w, open, NonZero{}), w, [&](NodeIndex r) {
        search.reach(r);
      });
    }
  }
};

// Rows: the edges out of a node, each entry a stride of n apart; only the
// entries of unreached nodes are read.
template <class Element>
struct DenseRows {
  DenseAdjacency<Element> adjacency;

  void expand(NodeIndex u, FrontierSearch& search) const {
    const NodeBits& reached = search.reached();
    for (std::size_t w = 0; w < reached.wordCount(); ++w)
      forEachBit(~reached.word(w) & nodesInWord(adjacency.n, w), w, [&](NodeIndex c) {
        if (isNonZero(adjacency.at(u, c))) search.reach(c);
      });
  }
};

// ---- Edge-mark matrices: r -> c when G(r, c) is an arrowhead and G(c, r) a tail. ----

// Into v: the arrowheads of column v, each confirmed by its tail in row v.
struct MarkColumns {
  DenseAdjacency<double> adjacency;
  static constexpr bool kPushBuildsRows = false;

  std::uint64_t entries() const { return squareOf(adjacency.n); }

  Lookup anySeen(NodeIndex v, const NodeBits& seen) const {
    const double* column = adjacency.column(v);
    return anySeenWord(seen, [&](std::size_t w, std::uint64_t candidates) {
      bool found = false;
      forEachBit(passing(column, adjacency.n, w, candidates, Equal{kArrowhead}), w, [&](NodeIndex r) {
        found = found || isExactly(adjacency.at(v, r), kTail);
      });
      return found;
    });
  }

  void expand(NodeIndex c, FrontierSearch& search) const {
    const double* column = adjacency.column(c);
    const NodeBits& reached = search.reached();
    for (std::size_t w = 0; w < reached.wordCount(); ++w) {
      const std::uint64_t open = ~reached.word(w) & nodesInWord(adjacency.n, w);
      if (open == 0) continue;
      forEachBit(passing(column, adjacency.n, w, open, Equal{kArrowhead}), w, [&](NodeIndex r) {
        if (isExactly(adjacency.at(c, r), kTail)) search.reach(r);
      });
    }
  }
};

// Out of u: the tails of column u, each confirmed by its arrowhead in row u.
struct MarkRows {
  DenseAdjacency<double> adjacency;

  void expand(NodeIndex u, FrontierSearch& search) const {
    const double* column = adjacency.column(u);
    const NodeBits& reached = search.reached();
    for (std::size_t w = 0; w < reached.wordCount(); ++w) {
      const std::uint64_t open = ~reached.word(w) & nodesInWord(adjacency.n, w);
      if (open == 0) continue;
      forEachBit(passing(column, adjacency.n, w, open, Equal{kTail}), w, [&](NodeIndex c) {
        if (isExactly(adjacency.at(u, c), kArrowhead)) search.reach(c);
      });
    }
  }
};

// ---- Sparse graphs: every stored entry is an edge; no value is read. ----

// Compressed columns: the stored rows of column v are the edges into v. Csc
// is a CscAdjacency of the host's index type; n may be 2^31.
template <class Csc>
struct CscColumns {
  Csc adjacency;
  static constexpr bool kPushBuildsRows = true;

  std::uint64_t entries() const { return adjacency.entryCount(); }

  Lookup anySeen(NodeIndex v, const NodeBits& seen) const {
    const std::uint64_t begin = adjacency.columnBegin(v), end = adjacency.columnEnd(v);
    for (std::uint64_t k = begin; k < end; ++k)
      if (seen.has(static_cast<NodeIndex>(adjacency.row(k)))) return {true, k - begin + 1};
    return {false, end - begin};
  }

  void expand(NodeIndex c, FrontierSearch& search) const {
    const std::uint64_t end = adjacency.columnEnd(c);
    for (std::uint64_t k = adjacency.columnBegin(c); k < end; ++k)
      search.reach(static_cast<NodeIndex>(adjacency.row(k)));
  }
};

// The compressed rows of a sparse pattern, built once from its columns in two
// passes: the edges out of each node, in column order. 8 (n + 1) + 4 m bytes.
class CscRows {
 public:
  template <class Csc>
  explicit CscRows(const Csc& adjacency)
      : starts_(static_cast<std::size_t>(adjacency.n) + 1),
        columns_(static_cast<std::size_t>(adjacency.entryCount())) {
    const auto n = static_cast<std::size_t>(adjacency.n);
    const std::uint64_t m = adjacency.entryCount();
    starts_.clear(n + 1);
    for (std::uint64_t k = 0; k < m; ++k) ++starts_[static_cast<std::size_t>(adjacency.row(k)) + 1];
    for (std::size_t r = 0; r < n; ++r) starts_[r + 1] += starts_[r];
    // Each row's start moves past its entries as they are placed, ending at
    // the next row's start; one shift puts the starts back.
    for (std::size_t c = 0; c < n; ++c) {
      const std::uint64_t end = adjacency.columnStart(c + 1);
      for (std::uint64_t k = adjacency.columnStart(c); k < end; ++k)
        columns_[starts_[static_cast<std::size_t>(adjacency.row(k))]++] = static_cast<NodeIndex>(c);
    }
    for (std::size_t r = n; r > 0; --r) starts_[r] = starts_[r - 1];
    starts_[0] = 0;
  }

  void expand(NodeIndex u, FrontierSearch& search) const {
    const std::uint64_t end = starts_[static_cast<std::size_t>(u) + 1];
    for (std::uint64_t k = starts_[static_cast<std::size_t>(u)]; k < end; ++k)
      search.reach(columns_[static_cast<std::size_t>(k)]);
  }

 private:
  Scratch<std::uint64_t> starts_;
  Scratch<NodeIndex> columns_;
};

}  // namespace detail
}  // namespace graph
