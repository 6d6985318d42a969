#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "graph/path_matrix_csc.hpp"
#include "support/csc_pattern.hpp"
#include "support/graph_classes.hpp"
#include "support/reference/path_matrices.hpp"
#include "support/reference_closure.hpp"
#include "support/small_stack.hpp"

namespace {

std::vector<double> runPathMatrixCsc(const csc::Pattern& g) {
  // -1 everywhere shows any output element the kernel failed to write.
  std::vector<double> out(g.n * g.n, -1.0);
  graph::pathMatrixCsc(g.adjacency(), out.data());
  return out;
}

void expectMatchesOracle(const csc::Pattern& g) {
  const std::size_t n = g.n;
  const auto expected = oracle::closure(n, [&](std::size_t r, std::size_t c) { return g.stored(r, c); });
  const auto actual = runPathMatrixCsc(g);
  for (std::size_t k = 0; k < expected.size(); ++k)
    ASSERT_EQ(actual[k], expected[k] ? 1.0 : 0.0) << "n=" << n << " at " << k % n << "," << k / n;
}

TEST(PathMatrixCsc, EveryGraphUpToFourNodes) {
  for (std::size_t n = 0; n <= 4; ++n) {
    const unsigned graphs = 1u << (n * n);
    for (unsigned bits = 0; bits < graphs; ++bits) {
      std::vector<std::uint8_t> pattern;
      for (std::size_t k = 0; k < n * n; ++k) pattern.push_back((bits >> k) & 1u);
      expectMatchesOracle(csc::fromDense(n, pattern));
    }
  }
}

TEST(PathMatrixCsc, SeededRandomPatternsMatchTheOracle) {
  std::mt19937_64 rng(20261223);
  for (std::size_t n : {1, 2, 5, 17, 64, 65, 130, 300}) {
    for (double density : {0.003, 0.01, 0.05, 0.2, 0.6, 1.0}) {
      SCOPED_TRACE(density);
      expectMatchesOracle(csc::fromDense(n, oracle::randomPattern(n, density, rng)));
    }
  }
}

// Seeded graphs of every class against the recursive transcription, bit for
// bit: the complete and dense ones end their searches once every node with an
// out-edge is marked, the chains and sparse ones have nodes without any.
TEST(PathMatrixCsc, EveryGraphClassMatchesTheReference) {
  std::mt19937_64 rng(20270103);
  const graphs::GraphClass classes[] = {graphs::GraphClass::OutDegree2, graphs::GraphClass::OutDegree8,
                                        graphs::GraphClass::Density10,  graphs::GraphClass::Density50,
                                        graphs::GraphClass::Complete,   graphs::GraphClass::Chain,
                                        graphs::GraphClass::Cycles};
  for (std::size_t n : {1, 2, 3, 17, 64, 65, 200})
    for (graphs::GraphClass graphClass : classes) {
      SCOPED_TRACE(std::string(graphs::nameOf(graphClass)) + " n=" + std::to_string(n));
      const graphs::CscPattern csc = graphs::asCsc(graphs::edgePattern(graphClass, n, rng), n);
      const graph::CscAdjacency adjacency{n, csc.jc.data(), csc.ir.data()};
      std::vector<double> expected(n * n, -1.0), actual(n * n, -1.0);
      reference::pathMatrixCsc(adjacency, expected.data());
      graph::pathMatrixCsc(adjacency, actual.data());
      ASSERT_EQ(std::memcmp(expected.data(), actual.data(), n * n * sizeof(double)), 0);
    }
}

TEST(PathMatrixCsc, NoNodesReadsNothing) {
  // With n = 0 neither the column starts nor the output may be touched.
  graph::pathMatrixCsc({0, nullptr, nullptr}, nullptr);
}

TEST(PathMatrixCsc, LongChainOnASmallStack) {
  // 0 -> 1 -> ... -> n-1: column s of P lists every node before s.
  const std::size_t n = 3000;
  const csc::Pattern g = csc::chain(n);
  std::vector<double> out;
  smallstack::run([&] { out = runPathMatrixCsc(g); });
  for (std::size_t s = 0; s < n; ++s)
    for (std::size_t r = 0; r < n; ++r) ASSERT_EQ(out[r + n * s], r < s ? 1.0 : 0.0) << r << "," << s;
}

TEST(PathMatrixCsc, LongCycleFillsEveryElement) {
  // The search from s comes back to s after every other node: the deepest
  // nesting a search can reach, n + 1 frames.
  const std::size_t n = 2000;
  const csc::Pattern g = csc::chain(n, true);
  std::vector<double> out;
  smallstack::run([&] { out = runPathMatrixCsc(g); });
  for (std::size_t k = 0; k < n * n; ++k) ASSERT_EQ(out[k], 1.0) << k;
}

TEST(PathMatrixCscVisit, TwoMillionNodeSearchesNeedNoCallStack) {
  const std::size_t n = 2000000;
  for (bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "cycle" : "chain");
    const csc::Pattern g = csc::chain(n, closed);
    std::vector<double> marks(n, 0.0);
    // Exactly the n + 1 frames the kernel takes, so an overrun shows under ASan.
    std::vector<graph::Frame<std::uint64_t>> stack(n + 1);
    const graph::NodeIndex last = static_cast<graph::NodeIndex>(n - 1);
    smallstack::run([&] { graph::pathMatrixCscVisit(g.adjacency(), marks.data(), stack.data(), last); });
    for (std::size_t r = 0; r + 1 < n; ++r) ASSERT_EQ(marks[r], 1.0) << r;
    // The start is marked only when the search comes back to it.
    EXPECT_EQ(marks[n - 1], closed ? 1.0 : 0.0);
  }
}

TEST(PathMatrixCscVisit, MarksSetBeforeTheSearchAreNotEntered) {
  // 0 -> 1 -> 2 -> 3: with node 1 already marked, the search from 3 enters 2
  // but stops there, so node 0 stays unmarked.
  const csc::Pattern g = csc::chain(4);
  std::vector<double> marks = {0.0, 1.0, 0.0, 0.0};
  std::vector<graph::Frame<std::uint64_t>> stack(5);
  graph::pathMatrixCscVisit(g.adjacency(), marks.data(), stack.data(), 3);
  EXPECT_EQ(marks, (std::vector<double>{0.0, 1.0, 1.0, 0.0}));
}

}  // namespace
