// Compressed-sparse-column patterns for the sparse kernel tests, built the way
// the host stores them: column starts, then the stored rows of each column in
// increasing order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "graph/adjacency.hpp"
#include "graph/csc_marks.hpp"

namespace csc {

// The index type of the tests' structures; the kernels take the host's own.
using Adjacency = graph::CscAdjacency<std::uint64_t>;

struct Pattern {
  std::uint64_t n = 0;
  std::vector<std::uint64_t> jc{0};
  std::vector<std::uint64_t> ir;

  Adjacency adjacency() const { return {n, jc.data(), ir.data()}; }
  bool stored(std::size_t r, std::size_t c) const {
    for (std::uint64_t k = jc[c]; k < jc[c + 1]; ++k)
      if (ir[k] == r) return true;
    return false;
  }
};

// The entries (r, c) whose column-major pattern value pattern[r + n*c] is non-zero.
inline Pattern fromDense(std::size_t n, const std::vector<std::uint8_t>& pattern) {
  Pattern g;
  g.n = n;
  for (std::size_t c = 0; c < n; ++c) {
    for (std::size_t r = 0; r < n; ++r)
      if (pattern[r + n * c]) g.ir.push_back(r);
    g.jc.push_back(g.ir.size());
  }
  return g;
}

// A sparse edge-mark matrix: the entries of a full one that compare unequal
// to 0 (NaN included) stored with their values, rows increasing, in the
// index type Index.
template <class Index>
struct Marks {
  std::uint64_t n = 0;
  std::vector<Index> jc{0}, ir;
  std::vector<double> values;

  graph::CscMarks<Index> marks() const { return {{n, jc.data(), ir.data()}, values.data()}; }
};

template <class Index>
Marks<Index> marksFromDense(std::size_t n, const std::vector<double>& full) {
  Marks<Index> g;
  g.n = n;
  for (std::size_t c = 0; c < n; ++c) {
    for (std::size_t r = 0; r < n; ++r)
      if (full[r + n * c] != 0.0) {
        g.ir.push_back(static_cast<Index>(r));
        g.values.push_back(full[r + n * c]);
      }
    g.jc.push_back(static_cast<Index>(g.ir.size()));
  }
  return g;
}

// The chain 0 -> 1 -> ... -> n-1: column c stores row c - 1. With `closed`,
// also n-1 -> 0, one cycle through every node.
inline Pattern chain(std::size_t n, bool closed = false) {
  Pattern g;
  g.n = n;
  g.ir.reserve(n);
  for (std::size_t c = 0; c < n; ++c) {
    if (c == 0 && closed && n > 0) g.ir.push_back(n - 1);
    if (c > 0) g.ir.push_back(c - 1);
    g.jc.push_back(g.ir.size());
  }
  return g;
}

// The stored rows of a structure (members jc and ir) as a host stores them,
// with some repeated in place, or shuffled within their columns: the last
// only a hand-built structure can have.
enum class RowOrder { Sorted, Repeated, Shuffled };

template <class Structure>
Structure withRowOrder(const Structure& csc, RowOrder order, std::mt19937_64& rng) {
  if (order == RowOrder::Sorted) return csc;
  Structure out;
  out.jc.assign(1, 0);
  out.ir.clear();
  std::bernoulli_distribution repeat(0.3);
  for (std::size_t c = 0; c + 1 < csc.jc.size(); ++c) {
    std::vector<std::uint64_t> rows(csc.ir.begin() + static_cast<std::ptrdiff_t>(csc.jc[c]),
                                    csc.ir.begin() + static_cast<std::ptrdiff_t>(csc.jc[c + 1]));
    if (order == RowOrder::Shuffled) std::shuffle(rows.begin(), rows.end(), rng);
    for (std::uint64_t r : rows) {
      out.ir.push_back(r);
      if (order == RowOrder::Repeated && repeat(rng)) out.ir.insert(out.ir.end(), 1 + rng() % 2, r);
    }
    out.jc.push_back(out.ir.size());
  }
  return out;
}

// The column starts and rows of a structure (members jc and ir) in another
// index type, the way a host whose mwIndex is Index hands them over.
template <class Index>
struct Retyped {
  std::uint64_t n = 0;
  std::vector<Index> jc, ir;

  graph::CscAdjacency<Index> adjacency() const { return {n, jc.data(), ir.data()}; }
};

template <class Index, class Structure>
Retyped<Index> retyped(std::uint64_t n, const Structure& csc) {
  const auto convert = [](const std::vector<std::uint64_t>& from) {
    std::vector<Index> to(from.size());
    std::transform(from.begin(), from.end(), to.begin(), [](std::uint64_t v) {
      return static_cast<Index>(v);
    });
    return to;
  };
  return {n, convert(csc.jc), convert(csc.ir)};
}

// Calls body(Index{0}) for each index type the kernels are compiled for:
// whichever a host uses (size_t on MATLAB, a signed 64-bit integer on Octave).
template <class Body>
void forEachIndexType(Body body) {
#define CALL_BODY(Index) body(static_cast<Index>(0));
  GRAPH_FOR_EACH_CSC_INDEX(CALL_BODY)
#undef CALL_BODY
}

}  // namespace csc
