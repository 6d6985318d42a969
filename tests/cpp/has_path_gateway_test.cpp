#include <gtest/gtest.h>

#include <limits>

#include "support/host_fixtures.hpp"
#include "support/query_fixtures.hpp"

namespace {

using namespace fixtures;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
const char* const kDoubleMessage = "Input must be a noncomplex square non-sparse matrix of type 'double'.";

// Column-major 3-by-3 graphs, nodes 1-based as the caller sees them.
const std::vector<double> kChain = {0, 0, 0, 1, 0, 0, 0, 1, 0};  // 1 -> 2 -> 3
// Row r, column c sits at offset (r - 1) + 3 * (c - 1) and means r -> c. The 1 at offset 2 is
// therefore row 3, column 1, the edge 3 -> 1 that closes the cycle.
const std::vector<double> kCycle = {0, 0, 1, 1, 0, 0, 0, 1, 0};  // 1 -> 2 -> 3 -> 1
const std::vector<double> kSelfLoop = {0, 0, 0, 0, 1, 0, 0, 0, 0};

struct Query {
  const char* name;
  mwSize n;
  std::vector<double> g;  // column-major
  // Vectors rather than single numbers, so that a case can pass extra elements and show that they
  // do not change the answer.
  std::vector<double> x, y;
  double expected;
};

// A node does not count as reaching itself: 2 to 2 is 0 on the cycle and with a self-loop alike.
TEST(HasPathMex, DocumentedCases) {
  const std::vector<Query> cases = {
      {"chain 1 to 3", 3, kChain, {1}, {3}, 1},
      {"chain 1 to 2", 3, kChain, {1}, {2}, 1},
      {"chain 2 to 3", 3, kChain, {2}, {3}, 1},
      {"chain 3 to 1", 3, kChain, {3}, {1}, 0},
      {"chain 2 to 1", 3, kChain, {2}, {1}, 0},
      {"chain 3 to 2", 3, kChain, {3}, {2}, 0},
      {"cycle 1 to 3", 3, kCycle, {1}, {3}, 1},
      {"cycle 3 to 1", 3, kCycle, {3}, {1}, 1},
      {"cycle 2 to 1", 3, kCycle, {2}, {1}, 1},
      {"cycle 2 to 2", 3, kCycle, {2}, {2}, 0},
      {"self-loop 2 to 2", 3, kSelfLoop, {2}, {2}, 0},
      {"self-loop 1 to 2", 3, kSelfLoop, {1}, {2}, 0},
      {"self-loop 2 to 3", 3, kSelfLoop, {2}, {3}, 0},
      {"edge of 1", 2, {0, 0, 1, 0}, {1}, {2}, 1},
      {"edge of 1, backwards", 2, {0, 0, 1, 0}, {2}, {1}, 0},
      {"2 is no edge", 2, {0, 0, 2, 0}, {1}, {2}, 0},
      {"0.5 is no edge", 2, {0, 0, 0.5, 0}, {1}, {2}, 0},
      {"-1 is no edge", 2, {0, 0, -1, 0}, {1}, {2}, 0},
      {"Inf is no edge", 2, {0, 0, kInf, 0}, {1}, {2}, 0},
      {"NaN is no edge", 2, {0, 0, kNaN, 0}, {1}, {2}, 0},
      {"1-by-1 holding 0", 1, {0}, {1}, {1}, 0},
      {"1-by-1 holding 1", 1, {1}, {1}, {1}, 0},
      {"1-by-1 holding NaN", 1, {kNaN}, {1}, {1}, 0},
      // Node numbers are truncated toward zero, and only the first element counts.
      {"x = 1.9 asks for node 1", 3, kChain, {1.9}, {3}, 1},
      {"y = 3.99 asks for node 3", 3, kChain, {1}, {3.99}, 1},
      {"x = 2.5 asks for node 2", 3, kChain, {2.5}, {1}, 0},
      {"x = [1 2] asks for node 1", 3, kChain, {1, 2}, {3}, 1},
      {"y = [3 1] asks for node 3", 3, kChain, {1}, {3, 1}, 1},
      {"later elements are never read", 3, kChain, {1, kNaN}, {3, -7}, 1},
  };
  for (const Query& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ask("hasPath_mex", doubles(c.n, c.n, c.g), row(c.x), row(c.y)), c.expected);
  }
}

TEST(HasPathMex, RefusesWhatIsNotASquareRealDoubleMatrix) {
  const std::vector<ArrayPtr> refused = notSquareRealDenseDouble();
  ArrayPtr one = scalar(1), nan = scalar(kNaN);
  for (const ArrayPtr& g : refused) {
    expectRaises("hasPath_mex", args(g, one, one), "notDenseDouble", kDoubleMessage);
    // G is checked before the nodes.
    expectRaises("hasPath_mex", args(g, nan, nan), "notDenseDouble", kDoubleMessage);
  }
}

}  // namespace
