/*
 * Asks hasPathCsc_mex whether node x reaches node y in a graph held as a sparse matrix, where a
 * stored entry (r, c) is an edge from r to c. Nodes are numbered from 1, and a path needs at least
 * one edge, so a node reaches itself only on a cycle or self-loop. The queries go through
 * hasPathOf, which checks the form of the result before handing back its 0 or 1. Answers are
 * compared with a hand-written table, with a separately computed closure on random graphs and with
 * a long chain; refused matrices are checked for their error.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <utility>

#include "host/messages.hpp"
#include "support/host_fixtures.hpp"
#include "support/reference_closure.hpp"

namespace {

using namespace fixtures;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
const char* const kSparseMessage = "Input must be a noncomplex square sparse matrix.";

// Runs hasPathCsc_mex and checks that the result is a real 1-by-1 double.
double hasPathOf(const ArrayPtr& g, const ArrayPtr& x, const ArrayPtr& y) {
  standin::CallResult result = call("hasPathCsc_mex", args(g, x, y));
  EXPECT_FALSE(result.raised) << result.message;
  if (!result.output) {
    // The fatal GoogleTest macros need a function returning void, so this records the failure and
    // returns -1, which matches neither valid answer.
    ADD_FAILURE() << "no output";
    return -1.0;
  }
  EXPECT_EQ(standin::classOf(result.output.get()), ClassId::Double);
  EXPECT_FALSE(mxIsSparse(result.output.get()));
  EXPECT_FALSE(mxIsComplex(result.output.get()));
  EXPECT_EQ(standin::dimsOf(result.output.get()), (std::vector<mwSize>{1, 1}));
  return valuesOfDouble(result.output.get()).at(0);
}

double hasPathOf(const ArrayPtr& g, double x, double y) { return hasPathOf(g, scalar(x), scalar(y)); }

// In column-major order, position 3 is row 1 of column 2 and position 7 is row 2 of column 3.
const std::vector<std::uint8_t> kChain = {0, 0, 0, 1, 0, 0, 0, 1, 0};  // 1->2->3
const std::vector<std::uint8_t> kCycle = {0, 0, 1, 1, 0, 0, 0, 1, 0};  // 1->2->3->1
const std::vector<std::uint8_t> kLoop = {0, 0, 0, 0, 1, 0, 0, 0, 0};   // (2,2) only

struct Case {
  const char* name;
  mwSize n;
  std::vector<std::uint8_t> pattern;  // column-major, non-zero = stored
  double x, y;
  double expected;
};

TEST(HasPathCscMex, DocumentedCases) {
  const std::vector<Case> cases = {
      {"chain 1 to 3", 3, kChain, 1, 3, 1},
      {"chain 1 to 2", 3, kChain, 1, 2, 1},
      {"chain 2 to 3", 3, kChain, 2, 3, 1},
      {"chain 3 to 1", 3, kChain, 3, 1, 0},
      {"chain 2 to 1", 3, kChain, 2, 1, 0},
      {"chain 3 to 2", 3, kChain, 3, 2, 0},
      {"chain 2 to itself", 3, kChain, 2, 2, 0},
      {"cycle 1 to 3", 3, kCycle, 1, 3, 1},
      {"cycle 3 to 1", 3, kCycle, 3, 1, 1},
      {"cycle 2 to 1", 3, kCycle, 2, 1, 1},
      {"cycle 2 to itself", 3, kCycle, 2, 2, 1},
      {"cycle 1 to itself", 3, kCycle, 1, 1, 1},
      {"self-loop 2 to itself", 3, kLoop, 2, 2, 1},
      {"self-loop 1 to itself", 3, kLoop, 1, 1, 0},
      {"self-loop 1 to 2", 3, kLoop, 1, 2, 0},
      {"self-loop 2 to 1", 3, kLoop, 2, 1, 0},
      {"edge 1->2 forwards", 2, {0, 0, 1, 0}, 1, 2, 1},
      {"edge 1->2 backwards", 2, {0, 0, 1, 0}, 2, 1, 0},
      {"1-by-1 without entries", 1, {0}, 1, 1, 0},
      {"1-by-1 self-loop", 1, {1}, 1, 1, 1},
      {"x truncated: 1.9 is node 1", 3, kChain, 1.9, 3, 1},
      {"y truncated: 3.99 is node 3", 3, kChain, 1, 3.99, 1},
      {"x truncated: 2.5 is node 2", 3, kChain, 2.5, 1, 0},
  };
  // A stored entry is an edge whatever it holds, and logical storage serves alike.
  const double storedValues[] = {1.0, 0.0, kNaN, 5.0, -kInf};
  // Each query runs once per stored value and once with logical storage. The value 0.0 matters
  // most: it must remain a stored entry and count as an edge.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (double value : storedValues) {
      SCOPED_TRACE(value);
      EXPECT_EQ(hasPathOf(sparse(c.n, c.n, c.pattern, false, value), c.x, c.y), c.expected);
    }
    EXPECT_EQ(hasPathOf(sparse(c.n, c.n, c.pattern, true), c.x, c.y), c.expected);
  }
}

TEST(HasPathCscMex, OnlyTheFirstElementOfXAndYCounts) {
  ArrayPtr g = sparse(3, 3, kChain);
  // Each answer would flip if a later element were used.
  EXPECT_EQ(hasPathOf(g, doubles(1, 2, {1, 3}), scalar(2)), 1.0);
  EXPECT_EQ(hasPathOf(g, doubles(1, 2, {3, 1}), scalar(2)), 0.0);
  EXPECT_EQ(hasPathOf(g, scalar(1), doubles(2, 1, {2, 1})), 1.0);
  // Node 2 does not reach node 1, the first element in storage order, but it does reach the 3 held
  // in the other elements.
  EXPECT_EQ(hasPathOf(g, scalar(2), doubles(2, 2, {1, 3, 3, 3})), 0.0);
}

TEST(HasPathCscMex, SeededRandomPatternsMatchTheOracleInBothClasses) {
  // The fixed seed makes a failing graph come back on the next run.
  std::mt19937_64 rng(20261226);
  for (mwSize n : {3, 8, 25}) {
    for (double density : {0.05, 0.15, 0.4}) {
      const auto pattern = oracle::randomPattern(n, density, rng);
      ArrayPtr asDouble = sparse(n, n, pattern, false, kNaN);
      ArrayPtr asLogical = sparse(n, n, pattern, true);
      // The closure reads the same pattern that both matrices are built from, so all three
      // describe one graph.
      const auto reach = oracle::closure(n, [&](std::size_t r, std::size_t c) {
        return pattern[r + n * c] != 0;
      });
      for (mwSize y = 0; y < n; ++y)
        for (mwSize x = 0; x < n; ++x) {
          // The closure is column-major and counts nodes from 0, while the gateway counts from 1,
          // hence the + 1 below.
          const double expected = reach[x + n * y];
          const double xNode = static_cast<double>(x + 1);
          const double yNode = static_cast<double>(y + 1);
          ASSERT_EQ(hasPathOf(asDouble, xNode, yNode), expected)
              << "n=" << n << " x=" << x + 1 << " y=" << y + 1;
          ASSERT_EQ(hasPathOf(asLogical, xNode, yNode), expected)
              << "n=" << n << " x=" << x + 1 << " y=" << y + 1;
        }
    }
  }
}

TEST(HasPathCscMex, TwoMillionNodeChain) {
  // Deep enough that a search on the call stack would overflow it.
  const mwSize n = 2000000;
  // Column 1 is empty and each later column stores only the node before it. For n = 3 this gives
  // jc = {0, 0, 1, 2} and ir = {0, 1}, with jc always one longer than the number of columns.
  std::vector<mwIndex> jc{0, 0}, ir;
  for (mwSize c = 1; c < n; ++c) {
    ir.push_back(c - 1);
    jc.push_back(ir.size());
  }
  // Built straight from the index arrays, because a dense pattern of n * n cells would need 4 *
  // 10^12 bytes.
  ArrayPtr g(standin::createSparse(n, n, jc, ir));
  const double last = static_cast<double>(n);
  EXPECT_EQ(hasPathOf(g, 1, last), 1.0);
  EXPECT_EQ(hasPathOf(g, last, 1), 0.0);
  // The search runs backwards from y through its predecessors. This query and the next therefore
  // walk to the start of the chain without meeting x, while the one above stops at once in the
  // empty first column.
  EXPECT_EQ(hasPathOf(g, last, last - 1), 0.0);
  EXPECT_EQ(hasPathOf(g, last, last), 0.0);
}

TEST(HasPathCscMex, RefusesWhatIsNotASquareRealSparseMatrix) {
  // Node 1 exists in every matrix below, so only G can be the reason for the error.
  ArrayPtr one = scalar(1);
  std::vector<ArrayPtr> refused;
  // The same pattern is accepted when it is sparse, so here the full storage alone causes the
  // refusal.
  refused.push_back(doubles(2, 2, {0, 0, 1, 0}));
  refused.push_back(logicals(2, 2));
  refused.push_back(sparse(2, 3, {0, 1, 0, 0, 0, 0}));
  refused.push_back(sparse(2, 2, {0, 1, 0, 0}, false, 1.0, true));
  for (const ArrayPtr& g : refused)
    expectRaises("hasPathCsc_mex", args(g, one, one), "notSparse", kSparseMessage);
  // G is checked before the node numbers.
  ArrayPtr nan = scalar(kNaN);
  expectRaises("hasPathCsc_mex", args(refused[0], nan, nan), "notSparse", kSparseMessage);
}

}  // namespace
