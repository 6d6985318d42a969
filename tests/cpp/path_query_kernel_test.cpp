// The three path queries against the plain recursive transcriptions of their
// algorithms, on seeded graphs of every class, and the vector scan of the
// dense queries against the loop it replaces.
//
// A query ends just before it would enter its target, so with target t the
// marks it leaves are the nodes the full search enters before t. Equal marks
// and answers for every target of a start therefore mean the same nodes
// entered in the same order, and the same early end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "graph/detail/column_scan.hpp"
#include "graph/has_path.hpp"
#include "graph/has_path_csc.hpp"
#include "graph/has_path_marks.hpp"
#include "support/graph_classes.hpp"
#include "support/reference/path_queries.hpp"

namespace {

using graph::NodeIndex;
using graphs::GraphClass;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Around the blocks of eight entries the scan compares at once.
const int kSizes[] = {0, 1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 64, 65, 100};

struct Outcome {
  double result;
  std::vector<std::int32_t> marks;
  bool operator==(const Outcome& other) const {
    return std::memcmp(&result, &other.result, sizeof result) == 0 && marks == other.marks;
  }
};

// Runs visit(result, marks, stack, x0, y0) from fresh marks and a result of 0.
template <class Position, class Visit>
Outcome run(int n, NodeIndex x0, NodeIndex y0, Visit visit) {
  Outcome outcome{0.0, std::vector<std::int32_t>(static_cast<std::size_t>(n), 0)};
  std::vector<graph::Frame<Position>> stack(static_cast<std::size_t>(n));
  visit(&outcome.result, outcome.marks.data(), stack.data(), x0, y0);
  return outcome;
}

// Each class at each size, a few starts each, every target of each start.
template <class Check>
void forEveryQuery(std::uint64_t seed, Check check) {
  std::mt19937_64 rng(seed);
  for (int n : kSizes)
    for (GraphClass graphClass : graphs::kEveryClass) {
      SCOPED_TRACE(std::string(graphs::nameOf(graphClass)) + " n=" + std::to_string(n));
      const graphs::Pattern pattern = graphs::edgePattern(graphClass, static_cast<std::size_t>(n), rng);
      std::uniform_int_distribution<NodeIndex> node(0, n == 0 ? 0 : n - 1);
      for (int start = 0; start < 3 && n > 0; ++start) {
        const NodeIndex y0 = start == 0 ? 0 : node(rng);
        for (NodeIndex x0 = 0; x0 < n; ++x0) check(pattern, n, x0, y0, rng);
      }
    }
}

TEST(PathQueries, DenseQueryEntersWhatTheReferenceEntersInOrder) {
  forEveryQuery(
      20261230, [](const graphs::Pattern& pattern, int n, NodeIndex x0, NodeIndex y0, std::mt19937_64&) {
        const std::vector<double> g = graphs::asDoubles(pattern);
        const graph::DenseAdjacency<double> adjacency{g.data(), n};
        const Outcome expected =
            run<NodeIndex>(n, x0, y0, [&](double* h, std::int32_t* marks, auto*, NodeIndex x, NodeIndex y) {
              reference::NoTrace trace;
              reference::hasPathVisit(adjacency, h, marks, x, y, trace);
            });
        const Outcome actual = run<NodeIndex>(
            n, x0, y0, [&](double* h, std::int32_t* marks, auto* stack, NodeIndex x, NodeIndex y) {
              graph::hasPathVisit(adjacency, h, marks, stack, x, y);
            });
        ASSERT_TRUE(actual == expected) << "x0=" << x0 << " y0=" << y0;
      });
}

TEST(PathQueries, EdgeMarkQueryEntersWhatTheReferenceEntersInOrder) {
  forEveryQuery(
      20261231, [](const graphs::Pattern& pattern, int n, NodeIndex x0, NodeIndex y0, std::mt19937_64& rng) {
        std::vector<double> g = graphs::asEdgeMarks(pattern, static_cast<std::size_t>(n), rng);
        // Near misses: lone heads and tails, NaN, values a rounding error off.
        const double noise[] = {1.0, 2.0, 3.0, kNaN, std::nextafter(2.0, 3.0), std::nextafter(3.0, 2.0)};
        std::uniform_int_distribution<int> pick(0, 5);
        std::bernoulli_distribution touched(0.05);
        for (auto& entry : g)
          if (touched(rng)) entry = noise[pick(rng)];
        const graph::DenseAdjacency<double> adjacency{g.data(), n};
        const Outcome expected =
            run<NodeIndex>(n, x0, y0, [&](double* h, std::int32_t* marks, auto*, NodeIndex x, NodeIndex y) {
              reference::NoTrace trace;
              reference::hasPathMarksVisit(adjacency, h, marks, x, y, trace);
            });
        const Outcome actual = run<NodeIndex>(
            n, x0, y0, [&](double* h, std::int32_t* marks, auto* stack, NodeIndex x, NodeIndex y) {
              graph::hasPathMarksVisit(adjacency, h, marks, stack, x, y);
            });
        ASSERT_TRUE(actual == expected) << "x0=" << x0 << " y0=" << y0;
      });
}

TEST(PathQueries, SparseQueryEntersWhatTheReferenceEntersInOrder) {
  forEveryQuery(20270101,
                [](const graphs::Pattern& pattern, int n, NodeIndex x0, NodeIndex y0, std::mt19937_64&) {
                  const graphs::CscPattern structure = graphs::asCsc(pattern, static_cast<std::size_t>(n));
                  const graph::CscAdjacency<std::uint64_t> adjacency{
                      static_cast<std::uint64_t>(n), structure.jc.data(), structure.ir.data()};
                  const Outcome expected = run<std::uint64_t>(
                      n, x0, y0, [&](double* h, std::int32_t* marks, auto*, NodeIndex x, NodeIndex y) {
                        reference::NoTrace trace;
                        reference::hasPathCscVisit(adjacency, h, marks, x, y, trace);
                      });
                  const Outcome actual = run<std::uint64_t>(
                      n, x0, y0, [&](double* h, std::int32_t* marks, auto* stack, NodeIndex x, NodeIndex y) {
                        graph::hasPathCscVisit(adjacency, h, marks, stack, x, y);
                      });
                  ASSERT_TRUE(actual == expected) << "x0=" << x0 << " y0=" << y0;
                });
}

// The scan finds what the plain loop finds, from every start row, on columns
// of every length up to a few blocks, with matches of every density, values
// next to the wanted one, NaN and both zeros, marks of every density, and a
// further test that rejects some rows.
TEST(ColumnScan, FindsWhatThePlainLoopFinds) {
  std::mt19937_64 rng(20270102);
  const double wanted[] = {1.0, 2.0};
  for (double value : wanted)
    for (double share : {0.0, 0.05, 0.3, 1.0})
      for (double marked : {0.0, 0.5, 0.9})
        for (int n = 0; n <= 40; ++n) {
          SCOPED_TRACE("value=" + std::to_string(value) + " share=" + std::to_string(share) +
                       " marked=" + std::to_string(marked) + " n=" + std::to_string(n));
          const double others[] = {0.0,   -0.0, kNaN, std::nextafter(value, 0.0), std::nextafter(value, 9.0),
                                   -value};
          std::bernoulli_distribution match(share), isMarked(marked), rejected(0.3);
          std::uniform_int_distribution<int> pick(0, 5);
          std::vector<double> column(static_cast<std::size_t>(n));
          std::vector<std::int32_t> marks(static_cast<std::size_t>(n));
          std::vector<char> accepted(static_cast<std::size_t>(n));
          for (int i = 0; i < n; ++i) {
            column[i] = match(rng) ? value : others[pick(rng)];
            // Any non-zero mark counts as marked.
            marks[i] = isMarked(rng) ? (i % 2 ? 1 : -7) : 0;
            accepted[i] = !rejected(rng);
          }
          const auto accept = [&](NodeIndex i) {
            return accepted[i] != 0;
          };
          for (NodeIndex from = 0; from <= n; ++from) {
            NodeIndex expected = from;
            while (expected < n && !(marks[expected] == 0 && column[expected] == value && accepted[expected]))
              ++expected;
            ASSERT_EQ(graph::firstUnmarkedEqual(column.data(), marks.data(), from, n, value, accept),
                      expected)
                << "from=" << from;
          }
        }
}

}  // namespace
