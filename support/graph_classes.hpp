// Seeded graphs of the classes the benchmarks and the differential tests run
// on, as 0/1 edge patterns (pattern[r + n*c] = 1 for an edge r -> c), and the
// matrices each kernel family takes: doubles, logical bytes, edge marks, and
// the compressed sparse columns.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace graphs {

enum class GraphClass {
  OutDegree2,
  OutDegree8,
  Density10,
  Density50,
  Complete,
  Chain,
  Cycles,
  Dag50,
  Blocks
};

// Every class, for the tests' tables.
constexpr GraphClass kEveryClass[] = {GraphClass::OutDegree2, GraphClass::OutDegree8, GraphClass::Density10,
                                      GraphClass::Density50,  GraphClass::Complete,   GraphClass::Chain,
                                      GraphClass::Cycles,     GraphClass::Dag50,      GraphClass::Blocks};

inline const char* nameOf(GraphClass graphClass) {
  switch (graphClass) {
    case GraphClass::OutDegree2:
      return "degree2";
    case GraphClass::OutDegree8:
      return "degree8";
    case GraphClass::Density10:
      return "density10";
    case GraphClass::Density50:
      return "density50";
    case GraphClass::Complete:
      return "complete";
    case GraphClass::Chain:
      return "chain";
    case GraphClass::Cycles:
      return "cycles";
    case GraphClass::Dag50:
      return "dag50";
    case GraphClass::Blocks:
      return "blocks";
  }
  return "?";
}

using Pattern = std::vector<std::uint8_t>;

inline Pattern randomPattern(std::size_t n, double density, std::mt19937_64& rng) {
  std::bernoulli_distribution edge(density);
  Pattern pattern(n * n);
  for (auto& e : pattern) e = edge(rng) ? 1 : 0;
  return pattern;
}

inline std::vector<std::size_t> shuffledNodes(std::size_t n, std::mt19937_64& rng) {
  std::vector<std::size_t> order(n);
  for (std::size_t k = 0; k < n; ++k) order[k] = k;
  std::shuffle(order.begin(), order.end(), rng);
  return order;
}

// Random graphs draw every ordered pair (self-loops included) independently:
// out-degree d means each pair is an edge with probability d / n. Chain is
// 0 -> 1 -> ... -> n-1. Cycles: a few disjoint directed cycles through random
// nodes, joined by sparse random edges. Dag50: nodes in a random order, each
// pair an edge from the earlier to the later with probability 1/2: every
// component a single node, n * n / 4 edges. Blocks: the nodes dealt at random
// into 200 blocks (fewer for n < 200), each block a random graph of density
// 1/2 and so, nearly always, one component; block b reaches block b + 1 by
// one edge between random members.
inline Pattern edgePattern(GraphClass graphClass, std::size_t n, std::mt19937_64& rng) {
  const double nodes = n == 0 ? 1.0 : static_cast<double>(n);
  switch (graphClass) {
    case GraphClass::OutDegree2:
      return randomPattern(n, std::min(1.0, 2.0 / nodes), rng);
    case GraphClass::OutDegree8:
      return randomPattern(n, std::min(1.0, 8.0 / nodes), rng);
    case GraphClass::Density10:
      return randomPattern(n, 0.1, rng);
    case GraphClass::Density50:
      return randomPattern(n, 0.5, rng);
    case GraphClass::Complete:
      return Pattern(n * n, 1);
    case GraphClass::Chain: {
      Pattern pattern(n * n, 0);
      for (std::size_t r = 0; r + 1 < n; ++r) pattern[r + n * (r + 1)] = 1;
      return pattern;
    }
    case GraphClass::Cycles: {
      Pattern pattern = randomPattern(n, std::min(1.0, 0.5 / nodes), rng);
      std::vector<std::size_t> order(n);
      for (std::size_t k = 0; k < n; ++k) order[k] = k;
      std::shuffle(order.begin(), order.end(), rng);
      std::uniform_int_distribution<std::size_t> length(1, 12);
      for (std::size_t first = 0; first < n;) {
        const std::size_t last = std::min(n, first + length(rng));
        for (std::size_t k = first; k < last; ++k) {
          const std::size_t from = order[k], to = order[k + 1 < last ? k + 1 : first];
          pattern[from + n * to] = 1;
        }
        first = last;
      }
      return pattern;
    }
    case GraphClass::Dag50: {
      Pattern pattern(n * n, 0);
      const std::vector<std::size_t> order = shuffledNodes(n, rng);
      std::bernoulli_distribution edge(0.5);
      for (std::size_t j = 0; j < n; ++j)
        for (std::size_t i = 0; i < j; ++i)
          if (edge(rng)) pattern[order[i] + n * order[j]] = 1;
      return pattern;
    }
    case GraphClass::Blocks: {
      Pattern pattern(n * n, 0);
      const std::vector<std::size_t> order = shuffledNodes(n, rng);
      const std::size_t blocks = std::min<std::size_t>(200, n);
      // Block b holds order[first(b)] ... order[first(b + 1) - 1].
      const auto first = [&](std::size_t b) {
        return b * n / blocks;
      };
      std::bernoulli_distribution edge(0.5);
      for (std::size_t b = 0; b < blocks; ++b) {
        for (std::size_t i = first(b); i < first(b + 1); ++i)
          for (std::size_t j = first(b); j < first(b + 1); ++j)
            if (edge(rng)) pattern[order[i] + n * order[j]] = 1;
        if (b + 1 < blocks) {
          std::uniform_int_distribution<std::size_t> from(first(b), first(b + 1) - 1),
              to(first(b + 1), first(b + 2) - 1);
          pattern[order[from(rng)] + n * order[to(rng)]] = 1;
        }
      }
      return pattern;
    }
  }
  return Pattern(n * n, 0);
}

inline std::vector<double> asDoubles(const Pattern& pattern) {
  return std::vector<double>(pattern.begin(), pattern.end());
}

// A directed edge r -> c of an edge-mark matrix is G(r, c) = 2 with
// G(c, r) = 3. Where the pattern has both r -> c and c -> r only one, drawn at
// random, becomes directed; other entries stay 0.
inline std::vector<double> asEdgeMarks(const Pattern& pattern, std::size_t n, std::mt19937_64& rng) {
  std::vector<double> g(n * n, 0.0);
  std::bernoulli_distribution coin(0.5);
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t r = c + 1; r < n; ++r) {
      bool forward = pattern[r + n * c] != 0, backward = pattern[c + n * r] != 0;
      if (forward && backward) (coin(rng) ? forward : backward) = false;
      if (forward) g[r + n * c] = 2.0, g[c + n * r] = 3.0;
      if (backward) g[c + n * r] = 2.0, g[r + n * c] = 3.0;
    }
  return g;
}

// The compressed sparse columns of a pattern, rows increasing in each column.
struct CscPattern {
  std::vector<std::uint64_t> jc, ir;
};

inline CscPattern asCsc(const Pattern& pattern, std::size_t n) {
  CscPattern csc;
  csc.jc.push_back(0);
  for (std::size_t c = 0; c < n; ++c) {
    for (std::size_t r = 0; r < n; ++r)
      if (pattern[r + n * c]) csc.ir.push_back(r);
    csc.jc.push_back(csc.ir.size());
  }
  return csc;
}

}  // namespace graphs
