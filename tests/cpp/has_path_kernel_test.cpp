#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "graph/has_path.hpp"
#include "support/reference_closure.hpp"
#include "support/small_stack.hpp"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

double runHasPath(const std::vector<double>& g, int n, int x0, int y0) {
  double result = -1.0;  // the kernel writes 0.0 before it searches
  graph::hasPath({g.data(), n}, &result, x0, y0);
  return result;
}

// Every query x0, y0 of g against the closure of its entries equal to 1; a
// node never reaches itself here, cycle or not.
void expectEveryQueryMatchesOracle(const std::vector<double>& g, int n) {
  const auto reach = oracle::closure(n, [&](std::size_t r, std::size_t c) {
    return g[r + n * c] == 1.0;
  });
  for (int y0 = 0; y0 < n; ++y0)
    for (int x0 = 0; x0 < n; ++x0) {
      const double expected = x0 != y0 && reach[x0 + static_cast<std::size_t>(n) * y0] ? 1.0 : 0.0;
      ASSERT_EQ(runHasPath(g, n, x0, y0), expected) << "n=" << n << " x0=" << x0 << " y0=" << y0;
    }
}

TEST(HasPath, EveryQueryOnEveryGraphUpToFourNodes) {
  // Only an entry exactly equal to 1 is an edge; the other entries take values
  // that are edges for the path matrix, or lie next to 1.
  const double nonEdges[] = {0.0, -0.0, 2.0, 0.5, -1.0, kInf, kNaN, std::nextafter(1.0, 2.0)};
  for (int n = 1; n <= 4; ++n) {
    const unsigned graphs = 1u << (n * n);
    for (unsigned bits = 0; bits < graphs; ++bits) {
      std::vector<double> g(static_cast<std::size_t>(n) * n);
      for (int k = 0; k < n * n; ++k) g[k] = (bits >> k) & 1u ? 1.0 : nonEdges[(bits + k) % 8];
      expectEveryQueryMatchesOracle(g, n);
    }
  }
}

TEST(HasPath, SeededRandomGraphsMatchTheOracle) {
  std::mt19937_64 rng(20261225);
  std::uniform_real_distribution<double> noise(-2.0, 3.0);
  for (int n : {5, 17, 40, 64}) {
    for (double density : {0.01, 0.05, 0.2, 0.6}) {
      const auto pattern = oracle::randomPattern(n, density, rng);
      std::vector<double> g(pattern.size());
      for (std::size_t k = 0; k < g.size(); ++k) g[k] = pattern[k] ? 1.0 : (k % 3 ? 0.0 : noise(rng));
      expectEveryQueryMatchesOracle(g, n);
    }
  }
}

// The predecessors of node 0 are 1 and 3; the one of node 1 is 2. A search
// from 0 enters its candidates in increasing order and ends at the target.
struct Entered {
  const char* name;
  int x0;
  double answer;
  std::vector<std::int32_t> marks;  // the nodes entered
};

TEST(HasPath, EntersCandidatesInOrderAndStopsAtTheTarget) {
  const int n = 4;
  std::vector<double> g(n * n, 0.0);
  g[1 + n * 0] = g[3 + n * 0] = g[2 + n * 1] = 1.0;
  const std::vector<Entered> cases = {
      // 1 and 2 are entered and left before 3 is met as a candidate of 0.
      {"target after a dead branch", 3, 1.0, {1, 1, 1, 0}},
      // Met as a candidate of 1: the search ends and never enters 3.
      {"target deep in the first branch", 2, 1.0, {1, 1, 0, 0}},
      // The start is marked on entry, so it is never met as a candidate.
      {"target is the start", 0, 0.0, {1, 1, 1, 1}},
  };
  for (const Entered& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::int32_t> marks(n, 0);
    std::vector<graph::Frame<graph::NodeIndex>> stack(n);
    double result = 0.0;
    graph::hasPathVisit({g.data(), n}, &result, marks.data(), stack.data(), c.x0, 0);
    EXPECT_EQ(result, c.answer);
    EXPECT_EQ(marks, c.marks);
  }
}

TEST(HasPath, SelfLoopsAndCyclesNeverAnswerANodeItself) {
  // 0 -> 1 -> 2 -> 0, and a self-loop at every node.
  const int n = 3;
  std::vector<double> g = {1, 0, 1, 1, 1, 0, 0, 1, 1};
  for (int v = 0; v < n; ++v) EXPECT_EQ(runHasPath(g, n, v, v), 0.0) << v;
  for (int x0 = 0; x0 < n; ++x0)
    for (int y0 = 0; y0 < n; ++y0) {
      if (x0 == y0) continue;
      EXPECT_EQ(runHasPath(g, n, x0, y0), 1.0) << x0 << "," << y0;
    }
}

TEST(HasPath, DeepChainNeedsNoCallStack) {
  // 0 -> 1 -> ... -> n-1: the search from the end walks back through all nodes.
  const int n = 6000;
  std::vector<double> g(static_cast<std::size_t>(n) * n, 0.0);
  for (int r = 0; r + 1 < n; ++r) g[r + static_cast<std::size_t>(n) * (r + 1)] = 1.0;
  double found = -1.0, notFound = -1.0;
  smallstack::run([&] {
    found = runHasPath(g, n, 0, n - 1);
    notFound = runHasPath(g, n, n - 1, n - 2);  // as deep, and never meets its target
  });
  EXPECT_EQ(found, 1.0);
  EXPECT_EQ(notFound, 0.0);
}

}  // namespace
