/*
 * Compares the path kernel for double matrices with a reference closure, over all graphs of up to
 * four nodes and over seeded random larger ones. An element that differs from zero is an edge from
 * its row to its column, so the small graphs mix NaN, infinities and a denormal among the edges.
 * Long chains and cycles then run on a small stack to show that the search depth does not use up
 * the call stack.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "graph/path_matrix.hpp"
#include "support/reference_closure.hpp"
#include "support/small_stack.hpp"
#include "support/vector_paths.hpp"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<double> runPathMatrix(const std::vector<double>& g, int n) {
  // Neither 0 nor 1, so an element that was never written shows up as a mismatch.
  std::vector<double> out(static_cast<std::size_t>(n) * n, -1.0);
  graph::pathMatrix({g.data(), n}, out.data());
  return out;
}

void expectMatchesOracle(const std::vector<double>& g, int n) {
  const auto expected = oracle::closure(n, [&](std::size_t r, std::size_t c) {
    // This comparison is true for NaN and false for -0.0, the same rule the kernel must follow.
    return g[r + n * c] != 0.0;
  });
  const auto actual = runPathMatrix(g, n);
  for (std::size_t k = 0; k < expected.size(); ++k)
    ASSERT_EQ(actual[k], expected[k] ? 1.0 : 0.0) << "n=" << n << " at " << k % n << "," << k / n;
}

TEST(PathMatrix, EveryGraphUpToFourNodes) {
  // Edges take the unusual non-zero values too, non-edges both zeros.
  const double edgeValues[] = {1.0, -3.0, kNaN, kInf, 0.5, -kInf, std::numeric_limits<double>::denorm_min()};
  for (int n = 0; n <= 4; ++n) {
    const unsigned graphs = 1u << (n * n);
    for (unsigned bits = 0; bits < graphs; ++bits) {
      std::vector<double> g(static_cast<std::size_t>(n) * n);
      // For n = 2 and bits = 5, elements 0 and 2 become edges with edgeValues[5] = -kInf and
      // edgeValues[0] = 1.0, and the odd elements 1 and 3 hold -0.0.
      for (int k = 0; k < n * n; ++k)
        g[k] = (bits >> k) & 1u ? edgeValues[(bits + k) % 7] : (k % 2 ? -0.0 : 0.0);
      expectMatchesOracle(g, n);
    }
  }
}

TEST(PathMatrix, SeededRandomGraphsMatchTheOracle) {
  std::mt19937_64 rng(20261222);
  for (int n : {5, 17, 64, 65, 130}) {
    for (double density : {0.01, 0.05, 0.2, 0.6}) {
      const auto pattern = oracle::randomPattern(n, density, rng);
      std::vector<double> g(pattern.begin(), pattern.end());
      expectMatchesOracle(g, n);
    }
  }
}

TEST(PathMatrix, DeepGraphsNeedNoCallStack) {
  // 0 -> 1 -> ... -> n-1, and closed into a cycle: the search nests n levels
  // deep, and the cycle puts every node on its stack at once.
  const int n = 3000;
  const auto size = static_cast<std::size_t>(n);
  vectors::onEveryPath([&](const char* path) {
    for (bool closed : {false, true}) {
      SCOPED_TRACE(std::string(closed ? "cycle, " : "chain, ") + path);
      std::vector<double> g(size * size, 0.0);
      for (std::size_t r = 0; r + 1 < size; ++r) g[r + size * (r + 1)] = 1.0;
      if (closed) g[size - 1] = 1.0;
      std::vector<double> out;
      // The output vector is created inside the small-stack call, but its 72,000,000 bytes of
      // elements live on the heap and take no stack.
      smallstack::run([&] {
        out = runPathMatrix(g, n);
      });
      for (std::size_t s = 0; s < size; ++s)
        for (std::size_t r = 0; r < size; ++r)
          ASSERT_EQ(out[r + size * s], closed || r < s ? 1.0 : 0.0) << r << "," << s;
    }
  });
}

}  // namespace
