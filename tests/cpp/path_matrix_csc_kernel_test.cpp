#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "graph/detail/path_matrix_csc_engines.hpp"
#include "graph/path_matrix.hpp"
#include "graph/path_matrix_csc.hpp"
#include "support/csc_pattern.hpp"
#include "support/graph_classes.hpp"
#include "support/reference/path_matrices.hpp"
#include "support/reference_closure.hpp"
#include "support/small_stack.hpp"

namespace {

template <class Index = std::uint64_t>
std::vector<double> runPathMatrixCsc(const csc::Pattern& g) {
  // -1 everywhere shows any output element the kernel failed to write.
  std::vector<double> out(g.n * g.n, -1.0);
  graph::pathMatrixCsc(csc::retyped<Index>(g.n, g).adjacency(), out.data());
  return out;
}

template <class Index = std::uint64_t>
void expectMatchesOracle(const csc::Pattern& g) {
  const std::size_t n = g.n;
  const auto expected = oracle::closure(n, [&](std::size_t r, std::size_t c) {
    return g.stored(r, c);
  });
  const auto actual = runPathMatrixCsc<Index>(g);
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

// In every index type a host may use, read in place; the fewest entries take
// the lists, the others the packed search.
TEST(PathMatrixCsc, SeededRandomPatternsMatchTheOracleInEveryIndexType) {
  std::mt19937_64 rng(20261223);
  for (std::size_t n : {1, 2, 5, 17, 64, 65, 130, 300}) {
    for (double density : {0.003, 0.01, 0.05, 0.2, 0.6, 1.0}) {
      SCOPED_TRACE(density);
      const csc::Pattern g = csc::fromDense(n, oracle::randomPattern(n, density, rng));
      csc::forEachIndexType([&](auto index) {
        expectMatchesOracle<decltype(index)>(g);
      });
    }
  }
}

// Seeded graphs of every class, in every row order, against the recursive
// transcription, bit for bit: the kernel and each of its two searches where
// it serves. The complete and dense ones end their searches once every node
// with an out-edge is marked, the chains and sparse ones have nodes without
// any.
TEST(PathMatrixCsc, EveryGraphClassAndRowOrderMatchesTheReference) {
  std::mt19937_64 rng(20270103);
  const graphs::GraphClass classes[] = {graphs::GraphClass::OutDegree2, graphs::GraphClass::OutDegree8,
                                        graphs::GraphClass::Density10,  graphs::GraphClass::Density50,
                                        graphs::GraphClass::Complete,   graphs::GraphClass::Chain,
                                        graphs::GraphClass::Cycles};
  const std::pair<csc::RowOrder, const char*> orders[] = {{csc::RowOrder::Sorted, "sorted"},
                                                          {csc::RowOrder::Repeated, "repeated"},
                                                          {csc::RowOrder::Shuffled, "shuffled"}};
  using Kernel = void (*)(const csc::Adjacency&, double*);
  int outOfOrder = 0;
  for (std::size_t n : {1, 2, 3, 17, 64, 65, 200})
    for (graphs::GraphClass graphClass : classes)
      for (const auto& [order, orderName] : orders) {
        SCOPED_TRACE(std::string(graphs::nameOf(graphClass)) + " " + orderName + " n=" + std::to_string(n));
        const graphs::CscPattern structure =
            csc::withRowOrder(graphs::asCsc(graphs::edgePattern(graphClass, n, rng), n), order, rng);
        const csc::Adjacency adjacency{n, structure.jc.data(), structure.ir.data()};
        const bool inOrder = graph::detail::rowsInOrder(adjacency);
        ASSERT_TRUE(inOrder || order == csc::RowOrder::Shuffled);
        outOfOrder += inOrder ? 0 : 1;
        std::vector<double> expected(n * n, -1.0);
        reference::pathMatrixCsc(adjacency, expected.data());
        std::vector<std::pair<Kernel, const char*>> kernels = {
            {graph::pathMatrixCsc, "kernel"}, {graph::detail::pathMatrixCscByLists, "lists"}};
        if (inOrder) kernels.push_back({graph::detail::pathMatrixCscPacked, "packed"});
        for (const auto& [kernel, kernelName] : kernels) {
          SCOPED_TRACE(kernelName);
          std::vector<double> actual(n * n, -1.0);
          kernel(adjacency, actual.data());
          ASSERT_EQ(std::memcmp(expected.data(), actual.data(), n * n * sizeof(double)), 0);
        }
      }
  // The shuffled structures took the lists in an order other than the rows'.
  EXPECT_GT(outOfOrder, 20);
}

TEST(PathMatrixCsc, RowsInOrderAllowsRepeatsOnly) {
  // Three columns; the rows of the middle one vary.
  const std::pair<std::vector<std::uint64_t>, bool> cases[] = {
      {{}, true},           {{1}, true},     {{0, 2}, true},     {{1, 1}, true},
      {{0, 1, 1, 2}, true}, {{2, 0}, false}, {{1, 1, 0}, false}, {{0, 2, 1}, false}};
  for (const auto& [middle, inOrder] : cases) {
    std::vector<std::uint64_t> ir = {2};
    ir.insert(ir.end(), middle.begin(), middle.end());
    const std::vector<std::uint64_t> jc = {0, 1, ir.size(), ir.size() + 1};
    ir.push_back(0);
    EXPECT_EQ(graph::detail::rowsInOrder(csc::Adjacency{3, jc.data(), ir.data()}), inOrder)
        << ::testing::PrintToString(middle);
  }
}

// On rows in order, the sparse path matrix is the dense one of the same graph.
TEST(PathMatrixCsc, SortedRowsGiveTheDensePathMatrix) {
  std::mt19937_64 rng(20271224);
  for (std::size_t n : {5, 64, 129, 300})
    for (double density : {0.002, 0.01, 0.05, 0.3}) {
      SCOPED_TRACE("n=" + std::to_string(n) + " density " + std::to_string(density));
      const graphs::Pattern pattern = graphs::randomPattern(n, density, rng);
      const graphs::CscPattern structure = graphs::asCsc(pattern, n);
      std::vector<double> dense(pattern.begin(), pattern.end());
      std::vector<double> expected(n * n, -1.0), actual(n * n, -1.0);
      graph::pathMatrix({dense.data(), static_cast<graph::NodeIndex>(n)}, expected.data());
      graph::pathMatrixCsc(csc::Adjacency{n, structure.jc.data(), structure.ir.data()}, actual.data());
      ASSERT_EQ(std::memcmp(expected.data(), actual.data(), n * n * sizeof(double)), 0);
    }
}

TEST(PathMatrixCsc, NoNodesReadsNothing) {
  // With n = 0 neither the column starts nor the output may be touched.
  graph::pathMatrixCsc(csc::Adjacency{0, nullptr, nullptr}, nullptr);
}

TEST(PathMatrixCsc, LongChainOnASmallStack) {
  // 0 -> 1 -> ... -> n-1: column s of P lists every node before s.
  const std::size_t n = 3000;
  const csc::Pattern g = csc::chain(n);
  std::vector<double> out;
  smallstack::run([&] {
    out = runPathMatrixCsc(g);
  });
  for (std::size_t s = 0; s < n; ++s)
    for (std::size_t r = 0; r < n; ++r) ASSERT_EQ(out[r + n * s], r < s ? 1.0 : 0.0) << r << "," << s;
}

TEST(PathMatrixCsc, LongCycleFillsEveryElement) {
  // The search from s comes back to s after every other node: the deepest
  // nesting a search can reach, n + 1 frames.
  const std::size_t n = 2000;
  const csc::Pattern g = csc::chain(n, true);
  std::vector<double> out;
  smallstack::run([&] {
    out = runPathMatrixCsc(g);
  });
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
    smallstack::run([&] {
      graph::pathMatrixCscVisit(g.adjacency(), marks.data(), stack.data(), last);
    });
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
