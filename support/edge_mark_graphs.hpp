// Edge-mark matrices for the tests: every small one over an alphabet of marks,
// every orientation of a small graph, and seeded random ones full of near
// misses. The oracle's edge rule is restated here on its own: r -> c is
// directed when entry (r, c) is exactly 2 and entry (c, r) exactly 3.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <vector>

namespace edgemarks {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline bool isDirectedEdge(const std::vector<double>& g, std::size_t n, std::size_t r, std::size_t c) {
  return g[r + n * c] == 2.0 && g[c + n * r] == 3.0;
}

// A possibly directed step r -> c: entry (r, c) is exactly 1, 2 or 3 and
// entry (c, r) exactly 1 or 3.
inline bool isPossibleStep(const std::vector<double>& g, std::size_t n, std::size_t r, std::size_t c) {
  const double atC = g[r + n * c], atR = g[c + n * r];
  return (atC == 1.0 || atC == 2.0 || atC == 3.0) && (atR == 1.0 || atR == 3.0);
}

// The directed graph of the steps a rule allows, with every edge into or out
// of a node of `avoid` removed: edge r -> c at r + n*c.
template <class Step>
std::vector<std::uint8_t> stepGraph(const std::vector<double>& g, std::size_t n,
                                    const std::vector<std::uint8_t>& avoid, Step step) {
  std::vector<std::uint8_t> edges(n * n, 0);
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t r = 0; r < n; ++r)
      edges[r + n * c] = r != c && avoid[r] == 0 && avoid[c] == 0 && step(g, n, r, c) ? 1 : 0;
  return edges;
}

// Marks, near misses of the two that count, and values that are never marks.
inline const std::vector<double>& alphabet() {
  static const std::vector<double> values = {
      0.0, 1.0, 2.0, 3.0, kNaN, std::nextafter(2.0, 3.0), std::nextafter(3.0, 2.0),
  };
  return values;
}

// Calls visit(g) for every n-by-n matrix whose off-diagonal entries range over
// `values`. Diagonal entries never form an edge; they cycle through the values
// so that a kernel that read them would be caught.
template <class Visit>
void forEveryMatrix(std::size_t n, const std::vector<double>& values, Visit visit) {
  const std::size_t offDiagonal = n * (n - 1);
  std::vector<std::size_t> digits(offDiagonal, 0);
  std::vector<double> g(n * n);
  for (std::size_t count = 0;; ++count) {
    std::size_t k = 0;
    for (std::size_t c = 0; c < n; ++c)
      for (std::size_t r = 0; r < n; ++r)
        g[r + n * c] = r == c ? values[(count + r) % values.size()] : values[digits[k++]];
    visit(g);
    std::size_t d = 0;
    while (d < offDiagonal && ++digits[d] == values.size()) digits[d++] = 0;
    if (d == offDiagonal) return;
  }
}

// Calls visit(g) for every orientation of every n-node graph: each pair of
// nodes is unlinked, directed one way or the other, or bidirected (arrowheads
// at both ends).
template <class Visit>
void forEveryOrientation(std::size_t n, Visit visit) {
  std::vector<std::size_t> pairs;  // r + n*c for each r < c
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t r = 0; r < c; ++r) pairs.push_back(r + n * c);
  const double ends[4][2] = {{0.0, 0.0}, {2.0, 3.0}, {3.0, 2.0}, {2.0, 2.0}};  // (r, c) and (c, r)
  std::vector<std::size_t> digits(pairs.size(), 0);
  std::vector<double> g(n * n, 0.0);
  for (;;) {
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      const std::size_t r = pairs[k] % n, c = pairs[k] / n;
      g[r + n * c] = ends[digits[k]][0];
      g[c + n * r] = ends[digits[k]][1];
    }
    visit(g);
    std::size_t d = 0;
    while (d < pairs.size() && ++digits[d] == 4) digits[d++] = 0;
    if (d == pairs.size()) return;
  }
}

// A random n-by-n edge-mark matrix. Each pair of nodes is directed (either
// way) with probability `directed`, a near miss (a circle, two arrowheads, a
// NaN or a rounding error in place of a mark) with probability `nearMiss`,
// and unlinked otherwise; the diagonal holds arbitrary values.
inline std::vector<double> randomEdgeMarks(std::size_t n, double directed, double nearMiss,
                                           std::mt19937_64& rng) {
  const double above2 = std::nextafter(2.0, 3.0), below3 = std::nextafter(3.0, 2.0);
  const double misses[][2] = {{2.0, 1.0},  {1.0, 3.0},    {2.0, 2.0},    {3.0, 3.0}, {kNaN, 3.0},
                              {2.0, kNaN}, {above2, 3.0}, {2.0, below3}, {1.0, 1.0}};
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<std::size_t> pickMiss(0, sizeof misses / sizeof misses[0] - 1);
  std::vector<double> g(n * n, 0.0);
  for (std::size_t c = 0; c < n; ++c) {
    g[c + n * c] = alphabet()[c % alphabet().size()];
    for (std::size_t r = 0; r < c; ++r) {
      double rc = 0.0, cr = 0.0;  // entries (r, c) and (c, r)
      const double u = unit(rng);
      if (u < directed) {
        rc = 2.0, cr = 3.0;
      } else if (u < directed + nearMiss) {
        const double* miss = misses[pickMiss(rng)];
        rc = miss[0], cr = miss[1];
      }
      if (unit(rng) < 0.5) std::swap(rc, cr);
      g[r + n * c] = rc;
      g[c + n * r] = cr;
    }
  }
  return g;
}

// A random PAG-like matrix on the edges of a pattern (either direction makes
// an edge): each end of an edge bears a circle, an arrowhead or a tail, and
// with probability `nearMiss` an end bears instead 0, NaN, 4 or a value a
// rounding error off a mark; the diagonal holds arbitrary values.
inline std::vector<double> randomMarks(const std::vector<std::uint8_t>& pattern, std::size_t n,
                                       double nearMiss, std::mt19937_64& rng) {
  const double misses[] = {
      0.0, kNaN, 4.0, std::nextafter(1.0, 2.0), std::nextafter(2.0, 3.0), std::nextafter(3.0, 2.0), -1.0};
  std::uniform_int_distribution<int> mark(1, 3);
  std::uniform_int_distribution<std::size_t> pickMiss(0, sizeof misses / sizeof misses[0] - 1);
  std::bernoulli_distribution missed(nearMiss);
  std::vector<double> g(n * n, 0.0);
  for (std::size_t c = 0; c < n; ++c) {
    g[c + n * c] = alphabet()[c % alphabet().size()];
    for (std::size_t r = 0; r < c; ++r) {
      if (pattern[r + n * c] == 0 && pattern[c + n * r] == 0) continue;
      for (std::size_t k : {r + n * c, c + n * r}) g[k] = missed(rng) ? misses[pickMiss(rng)] : mark(rng);
    }
  }
  return g;
}

}  // namespace edgemarks
