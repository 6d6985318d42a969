/*
 * Compares the kernel for edge-mark matrices with a reference closure that takes its edges from
 * edgemarks::isDirectedEdge. Small sizes are covered by enumerating matrices and orientations,
 * larger ones by seeded random graphs. Chains and cycles of 3000 nodes then run on a small stack,
 * where one call per node of depth would not fit.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "graph/path_matrix_marks.hpp"
#include "support/edge_mark_graphs.hpp"
#include "support/reference_closure.hpp"
#include "support/small_stack.hpp"

namespace {

std::vector<double> runPathMatrixMarks(const std::vector<double>& g, int n) {
  std::vector<double> out(static_cast<std::size_t>(n) * n, -1.0);
  graph::pathMatrixMarks({g.data(), n}, out.data());
  return out;
}

void expectMatchesOracle(const std::vector<double>& g, int n) {
  // Whether two marks form an edge is decided outside the kernel, so a mistake in the kernel's own
  // reading of marks shows up as a difference.
  const auto expected = oracle::closure(n, [&](std::size_t r, std::size_t c) {
    return edgemarks::isDirectedEdge(g, n, r, c);
  });
  const auto actual = runPathMatrixMarks(g, n);
  for (std::size_t k = 0; k < expected.size(); ++k)
    ASSERT_EQ(actual[k], expected[k] ? 1.0 : 0.0) << "n=" << n << " at " << k % n << "," << k / n;
}

TEST(PathMatrixMarks, EveryMatrixUpToThreeNodesOverMarksAndNearMisses) {
  for (int n = 0; n <= 3; ++n)
    edgemarks::forEveryMatrix(n, edgemarks::alphabet(), [&](const std::vector<double>& g) {
      expectMatchesOracle(g, n);
    });
}

TEST(PathMatrixMarks, EveryFourNodeMatrixOverZeroArrowheadAndTail) {
  edgemarks::forEveryMatrix(4, {0.0, 2.0, 3.0}, [](const std::vector<double>& g) {
    expectMatchesOracle(g, 4);
  });
}

TEST(PathMatrixMarks, EveryOrientationOfFiveNodes) {
  edgemarks::forEveryOrientation(5, [](const std::vector<double>& g) {
    expectMatchesOracle(g, 5);
  });
}

TEST(PathMatrixMarks, SeededRandomGraphsMatchTheOracle) {
  std::mt19937_64 rng(20261224);
  for (int n : {5, 17, 64, 65, 130}) {
    for (double directed : {0.02, 0.1, 0.4, 0.9}) {
      // The factor shrinks as directed grows, so the two numbers together stay below 1: 0.9 goes
      // with 0.03, and 0.02 with 0.294.
      const auto g = edgemarks::randomEdgeMarks(n, directed, 0.3 * (1.0 - directed), rng);
      expectMatchesOracle(g, n);
    }
  }
}

TEST(PathMatrixMarks, DeepGraphsNeedNoCallStack) {
  // 0 -> 1 -> ... -> n-1 as directed edges, and closed into a cycle: the
  // search nests n levels deep, and the cycle puts every node on its stack at
  // once.
  const int n = 3000;
  const auto size = static_cast<std::size_t>(n);
  for (bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "cycle" : "chain");
    std::vector<double> g(size * size, 0.0);
    // An edge takes two elements: 2 at row r, column r + 1, and 3 at the mirrored place. Either
    // one alone would leave the chain broken.
    for (std::size_t r = 0; r + 1 < size; ++r) {
      g[r + size * (r + 1)] = 2.0;
      g[(r + 1) + size * r] = 3.0;
    }
    // The closing edge n-1 -> 0 has its 2 at row n-1 of column 0, and its 3 at row 0 of the last
    // column.
    if (closed) g[size - 1] = 2.0, g[size * (size - 1)] = 3.0;
    std::vector<double> out(size * size, 7.0);
    // Just the kernel runs on the small stack; the matrices are allocated before it and checked
    // after it.
    smallstack::run([&] {
      graph::pathMatrixMarks({g.data(), n}, out.data());
    });
    for (std::size_t s = 0; s < size; ++s)
      for (std::size_t r = 0; r < size; ++r)
        ASSERT_EQ(out[r + size * s], closed || r < s ? 1.0 : 0.0) << r << "," << s;
  }
}

}  // namespace
