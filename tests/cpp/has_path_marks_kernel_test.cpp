#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "graph/has_path_marks.hpp"
#include "support/edge_mark_graphs.hpp"
#include "support/reference_closure.hpp"
#include "support/small_stack.hpp"

namespace {

double runHasPathMarks(const std::vector<double>& g, int n, int x0, int y0) {
  double result = -1.0;  // the kernel writes 0.0 before it searches
  graph::hasPathMarks({g.data(), n}, &result, x0, y0);
  return result;
}

// Every query x0, y0 of g against the closure of its directed edges; a node
// never reaches itself here, directed cycle or not.
void expectEveryQueryMatchesOracle(const std::vector<double>& g, int n) {
  const auto reach = oracle::closure(n, [&](std::size_t r, std::size_t c) {
    return edgemarks::isDirectedEdge(g, n, r, c);
  });
  for (int y0 = 0; y0 < n; ++y0)
    for (int x0 = 0; x0 < n; ++x0) {
      const double expected = x0 != y0 && reach[x0 + static_cast<std::size_t>(n) * y0] ? 1.0 : 0.0;
      ASSERT_EQ(runHasPathMarks(g, n, x0, y0), expected) << "n=" << n << " x0=" << x0 << " y0=" << y0;
    }
}

TEST(HasPathMarks, EveryQueryOnEveryMatrixUpToThreeNodesOverMarksAndNearMisses) {
  for (int n = 1; n <= 3; ++n)
    edgemarks::forEveryMatrix(n, edgemarks::alphabet(), [&](const std::vector<double>& g) {
      expectEveryQueryMatchesOracle(g, n);
    });
}

TEST(HasPathMarks, EveryQueryOnEveryOrientationOfFourNodes) {
  edgemarks::forEveryOrientation(4, [](const std::vector<double>& g) {
    expectEveryQueryMatchesOracle(g, 4);
  });
}

TEST(HasPathMarks, SeededRandomGraphsMatchTheOracle) {
  std::mt19937_64 rng(20261226);
  for (int n : {5, 17, 40, 64}) {
    for (double directed : {0.02, 0.1, 0.4, 0.9}) {
      const auto g = edgemarks::randomEdgeMarks(n, directed, 0.3 * (1.0 - directed), rng);
      expectEveryQueryMatchesOracle(g, n);
    }
  }
}

// Directed edges 1 -> 0, 3 -> 0 and 2 -> 1, with near misses beside them: a
// search from 0 enters its candidates in increasing order and ends at the target.
struct Entered {
  const char* name;
  int x0;
  double answer;
  std::vector<std::int32_t> marks;  // the nodes entered
};

TEST(HasPathMarks, EntersCandidatesInOrderAndStopsAtTheTarget) {
  const int n = 5;
  std::vector<double> g(n * n, 0.0);
  auto directed = [&](int r, int c) {
    g[r + n * c] = 2.0, g[c + n * r] = 3.0;
  };
  directed(1, 0);
  directed(3, 0);
  directed(2, 1);
  g[4 + n * 0] = 2.0, g[0 + n * 4] = 1.0;  // 4 -o> 0: a circle blocks the step
  g[4 + n * 1] = 2.0, g[1 + n * 4] = 2.0;  // 4 <-> 1: arrowheads at both ends
  const std::vector<Entered> cases = {
      {"target after a dead branch", 3, 1.0, {1, 1, 1, 0, 0}},
      {"target deep in the first branch", 2, 1.0, {1, 1, 0, 0, 0}},
      {"target behind no directed edge", 4, 0.0, {1, 1, 1, 1, 0}},
      {"target is the start", 0, 0.0, {1, 1, 1, 1, 0}},
  };
  for (const Entered& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::int32_t> marks(n, 0);
    std::vector<graph::Frame<graph::NodeIndex>> stack(n);
    double result = 0.0;
    graph::hasPathMarksVisit({g.data(), n}, &result, marks.data(), stack.data(), c.x0, 0);
    EXPECT_EQ(result, c.answer);
    EXPECT_EQ(marks, c.marks);
  }
}

TEST(HasPathMarks, DeepChainNeedsNoCallStack) {
  // 0 -> 1 -> ... -> n-1 as directed edges: the search from the end walks
  // back through all nodes.
  const int n = 6000;
  std::vector<double> g(static_cast<std::size_t>(n) * n, 0.0);
  for (int r = 0; r + 1 < n; ++r) {
    g[r + static_cast<std::size_t>(n) * (r + 1)] = 2.0;
    g[(r + 1) + static_cast<std::size_t>(n) * r] = 3.0;
  }
  double found = -1.0, notFound = -1.0;
  smallstack::run([&] {
    found = runHasPathMarks(g, n, 0, n - 1);
    notFound = runHasPathMarks(g, n, n - 1, n - 2);  // as deep, and never meets its target
  });
  EXPECT_EQ(found, 1.0);
  EXPECT_EQ(notFound, 0.0);
}

}  // namespace
