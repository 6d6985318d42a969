#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "graph/has_path_csc.hpp"
#include "support/csc_pattern.hpp"
#include "support/reference_closure.hpp"
#include "support/small_stack.hpp"

namespace {

using graph::NodeIndex;

struct Outcome {
  double result;
  std::vector<std::int32_t> marks;  // the nodes entered before the search ended
};

// The documented search written another way: a stack of the stored entries
// still to examine instead of frames. Entering a node pushes its column in
// reverse, so its entries come out in stored order, each only after the whole
// search below the entries before it; each is tested target first, then mark.
Outcome referenceSearch(const csc::Pattern& g, NodeIndex x0, NodeIndex y0) {
  Outcome outcome{0.0, std::vector<std::int32_t>(g.n, 0)};
  std::vector<std::uint64_t> pending;
  auto enter = [&](std::uint64_t c) {
    outcome.marks[c] = 1;
    for (std::uint64_t k = g.jc[c + 1]; k-- > g.jc[c];) pending.push_back(g.ir[k]);
  };
  enter(static_cast<std::uint64_t>(y0));
  while (!pending.empty()) {
    const std::uint64_t r = pending.back();
    pending.pop_back();
    if (r == static_cast<std::uint64_t>(x0)) {
      outcome.result = 1.0;
      break;
    }
    if (outcome.marks[r] == 0) enter(r);
  }
  return outcome;
}

template <class Index = std::uint64_t>
Outcome runVisit(const csc::Pattern& g, NodeIndex x0, NodeIndex y0) {
  Outcome outcome{0.0, std::vector<std::int32_t>(g.n, 0)};
  // Exactly n frames, the most the search can nest, so an overrun shows under ASan.
  std::vector<graph::Frame<std::uint64_t>> stack(g.n);
  graph::hasPathCscVisit(csc::retyped<Index>(g.n, g).adjacency(), &outcome.result, outcome.marks.data(),
                         stack.data(), x0, y0);
  return outcome;
}

template <class Index = std::uint64_t>
double runKernel(const csc::Pattern& g, NodeIndex x0, NodeIndex y0) {
  double result = 7.0;  // the kernel must write 0.0 first
  graph::hasPathCsc(csc::retyped<Index>(g.n, g).adjacency(), &result, x0, y0);
  return result;
}

// Every (x, y) pair: the kernel's answer against the closure (its diagonal is
// "lies on a cycle"), and the step's answer and entered nodes against the
// reference search, which pins the depth-first order and the early end.
template <class Index = std::uint64_t>
void expectAllQueriesMatch(const csc::Pattern& g) {
  const std::size_t n = g.n;
  const auto reach = oracle::closure(n, [&](std::size_t r, std::size_t c) {
    return g.stored(r, c);
  });
  for (std::size_t y = 0; y < n; ++y) {
    for (std::size_t x = 0; x < n; ++x) {
      const NodeIndex x0 = static_cast<NodeIndex>(x), y0 = static_cast<NodeIndex>(y);
      const double expected = reach[x + n * y] ? 1.0 : 0.0;
      ASSERT_EQ(runKernel<Index>(g, x0, y0), expected) << "n=" << n << " x0=" << x << " y0=" << y;
      const Outcome reference = referenceSearch(g, x0, y0);
      const Outcome actual = runVisit<Index>(g, x0, y0);
      ASSERT_EQ(actual.result, expected) << "n=" << n << " x0=" << x << " y0=" << y;
      ASSERT_EQ(actual.marks, reference.marks) << "n=" << n << " x0=" << x << " y0=" << y;
    }
  }
}

TEST(HasPathCsc, EveryGraphUpToFourNodesEveryPair) {
  for (std::size_t n = 1; n <= 4; ++n) {
    const unsigned graphs = 1u << (n * n);
    for (unsigned bits = 0; bits < graphs; ++bits) {
      std::vector<std::uint8_t> pattern;
      for (std::size_t k = 0; k < n * n; ++k) pattern.push_back((bits >> k) & 1u);
      expectAllQueriesMatch(csc::fromDense(n, pattern));
    }
  }
}

// In every index type a host may use, read in place.
TEST(HasPathCsc, SeededRandomPatternsMatchTheOracleInEveryIndexType) {
  std::mt19937_64 rng(20261224);
  for (std::size_t n : {5, 17, 40, 90}) {
    for (double density : {0.01, 0.03, 0.08, 0.3, 0.9}) {
      SCOPED_TRACE(density);
      const csc::Pattern g = csc::fromDense(n, oracle::randomPattern(n, density, rng));
      csc::forEachIndexType([&](auto index) {
        expectAllQueriesMatch<decltype(index)>(g);
      });
    }
  }
}

TEST(HasPathCsc, WorkedExampleMeetsTheMarkedStart) {
  // The cycle 0 -> 1 -> 2 -> 0, query (1, 1): enter 1, then 0, then 2, whose
  // column stores row 1, the target, although it is marked.
  const csc::Pattern g = csc::fromDense(3, {0, 0, 1, 1, 0, 0, 0, 1, 0});
  const Outcome outcome = runVisit(g, 1, 1);
  EXPECT_EQ(outcome.result, 1.0);
  EXPECT_EQ(outcome.marks, (std::vector<std::int32_t>{1, 1, 1}));
}

TEST(HasPathCsc, SelfLoopEndsTheSearchAtOnce) {
  // (1, 1) stored, and 0 -> 1: the start's own column is scanned first, and
  // its first stored row is 0, entered before row 1 answers.
  const csc::Pattern g = csc::fromDense(3, {0, 0, 0, 1, 1, 0, 0, 0, 0});
  const Outcome outcome = runVisit(g, 1, 1);
  EXPECT_EQ(outcome.result, 1.0);
  EXPECT_EQ(outcome.marks, (std::vector<std::int32_t>{1, 1, 0}));
  EXPECT_EQ(runKernel(g, 0, 0), 0.0);
  EXPECT_EQ(runKernel(g, 2, 2), 0.0);
}

TEST(HasPathCsc, EndsAsSoonAsTheTargetIsMet) {
  // Column 0 stores rows 1 and 2, column 1 row 3, column 2 row 4.
  std::vector<std::uint8_t> pattern(25, 0);
  pattern[1 + 5 * 0] = pattern[2 + 5 * 0] = pattern[3 + 5 * 1] = pattern[4 + 5 * 2] = 1;
  const csc::Pattern g = csc::fromDense(5, pattern);
  // Target 3 lies below the first stored row: node 2 is never entered.
  Outcome outcome = runVisit(g, 3, 0);
  EXPECT_EQ(outcome.result, 1.0);
  EXPECT_EQ(outcome.marks, (std::vector<std::int32_t>{1, 1, 0, 0, 0}));
  // Target 2 comes after the whole search below row 1 (nodes 1 and 3), and
  // its own predecessor 4 is never entered.
  outcome = runVisit(g, 2, 0);
  EXPECT_EQ(outcome.result, 1.0);
  EXPECT_EQ(outcome.marks, (std::vector<std::int32_t>{1, 1, 0, 1, 0}));
  // No path: every node that reaches the start is entered.
  outcome = runVisit(g, 0, 0);
  EXPECT_EQ(outcome.result, 0.0);
  EXPECT_EQ(outcome.marks, (std::vector<std::int32_t>{1, 1, 1, 1, 1}));
}

TEST(HasPathCsc, TwoMillionNodeChainOnASmallStack) {
  const std::size_t n = 2000000;
  const NodeIndex last = static_cast<NodeIndex>(n - 1);
  const csc::Pattern chain = csc::chain(n);
  const csc::Pattern cycle = csc::chain(n, true);
  struct Query {
    const char* name;
    const csc::Pattern& g;
    NodeIndex x0, y0;
    double expected;
  };
  const Query queries[] = {
      {"first reaches last", chain, 0, last, 1.0},
      {"last does not reach first", chain, last, 0, 0.0},
      {"full depth, no path", chain, last, last - 1, 0.0},
      {"last to itself on a chain", chain, last, last, 0.0},
      {"last to itself on a cycle", cycle, last, last, 1.0},
      {"first reaches last on a cycle", cycle, 0, last, 1.0},
  };
  for (const Query& q : queries) {
    SCOPED_TRACE(q.name);
    double result = -1.0;
    smallstack::run([&] {
      result = runKernel(q.g, q.x0, q.y0);
    });
    EXPECT_EQ(result, q.expected);
  }
  // The step on exactly n frames: the cycle's self-query nests n deep.
  Outcome outcome;
  smallstack::run([&] {
    outcome = runVisit(cycle, last, last);
  });
  EXPECT_EQ(outcome.result, 1.0);
  EXPECT_EQ(outcome.marks, std::vector<std::int32_t>(n, 1));
}

}  // namespace
