#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/host_fixtures.hpp"
#include "support/query_fixtures.hpp"

namespace {

using namespace fixtures;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Both refusal calls below expect this same text, whatever the node arguments hold.
const char* const kDoubleMessage = "Input must be a noncomplex square non-sparse matrix of type 'double'.";

// Column-major 3-by-3 edge-mark matrices, nodes 1-based as the caller sees them.
// A directed edge 1 -> 2; between 2 and 3 an arrowhead at 3 and a circle at 2.
const std::vector<double> kWorked = {0, 3, 0, 2, 0, 1, 0, 2, 0};
// The same with a tail at 2: 1 -> 2 -> 3.
const std::vector<double> kWorkedDirected = {0, 3, 0, 2, 0, 3, 0, 2, 0};
// 1 -> 2 -> 3 -> 1, with diagonal values that never matter.
const std::vector<double> kCycle = {2, 3, 2, 2, 3, 3, 3, 2, kNaN};

struct Query {
  // Passed to SCOPED_TRACE, so a failing row is reported by its name and not only by its values.
  const char* name;
  mwSize n;
  std::vector<double> g;  // column-major
  std::vector<double> x, y;
  double expected;
};

// In kWorked, offset 3 holds (1, 2) = 2 and offset 1 holds (2, 1) = 3, which gives 1 -> 2. Offset
// 7 holds (2, 3) = 2 but offset 5 holds (3, 2) = 1, so the path to 3 stops at node 2.
TEST(HasPathMarksMex, DocumentedCases) {
  // The closest doubles to 2 and 3 on the side facing the other mark, each 2^-51 away. They fail
  // if the marks are compared with a tolerance.
  const double above2 = std::nextafter(2.0, 3.0), below3 = std::nextafter(3.0, 2.0);
  const std::vector<Query> cases = {
      {"worked 1 to 2", 3, kWorked, {1}, {2}, 1},
      {"worked 2 to 1", 3, kWorked, {2}, {1}, 0},
      {"worked 1 to 3, blocked by the circle", 3, kWorked, {1}, {3}, 0},
      {"worked 2 to 3, blocked by the circle", 3, kWorked, {2}, {3}, 0},
      {"tail in place of the circle, 1 to 3", 3, kWorkedDirected, {1}, {3}, 1},
      {"tail in place of the circle, 3 to 1", 3, kWorkedDirected, {3}, {1}, 0},
      {"arrowheads at both ends, 1 to 2", 2, {0, 2, 2, 0}, {1}, {2}, 0},
      {"arrowheads at both ends, 2 to 1", 2, {0, 2, 2, 0}, {2}, {1}, 0},
      {"directed 1 to 2", 2, {0, 3, 2, 0}, {1}, {2}, 1},
      {"NaN for the arrowhead", 2, {0, 3, kNaN, 0}, {1}, {2}, 0},
      {"NaN for the tail", 2, {0, kNaN, 2, 0}, {1}, {2}, 0},
      {"arrowhead off by a rounding error", 2, {0, 3, above2, 0}, {1}, {2}, 0},
      {"tail off by a rounding error", 2, {0, below3, 2, 0}, {1}, {2}, 0},
      {"cycle 1 to 3", 3, kCycle, {1}, {3}, 1},
      {"cycle 3 to 1", 3, kCycle, {3}, {1}, 1},
      {"cycle 3 to 2", 3, kCycle, {3}, {2}, 1},
      {"cycle 2 to 2", 3, kCycle, {2}, {2}, 0},
      {"1-by-1 holding 2", 1, {2}, {1}, {1}, 0},
      {"1-by-1 holding 3", 1, {3}, {1}, {1}, 0},
      {"1-by-1 holding NaN", 1, {kNaN}, {1}, {1}, 0},
      // Node numbers are truncated toward zero, and only the first element counts.
      {"x = 1.9 asks for node 1", 3, kWorked, {1.9}, {2}, 1},
      {"y = 2.5 asks for node 2", 3, kWorked, {1}, {2.5}, 1},
      {"x = [1 3] asks for node 1", 3, kWorkedDirected, {1, 3}, {3}, 1},
      {"y = [2 1] asks for node 2", 3, kWorked, {1}, {2, 1}, 1},
  };
  for (const Query& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ask("hasPathMarks_mex", doubles(c.n, c.n, c.g), row(c.x), row(c.y)), c.expected);
  }
}

TEST(HasPathMarksMex, RefusesWhatIsNotASquareRealDoubleMatrix) {
  const std::vector<ArrayPtr> refused = notSquareRealDenseDouble();
  ArrayPtr one = scalar(1), nan = scalar(kNaN);
  for (const ArrayPtr& g : refused) {
    expectRaises("hasPathMarks_mex", args(g, one, one), "notDenseDouble", kDoubleMessage);
    // G is checked before the nodes.
    expectRaises("hasPathMarks_mex", args(g, nan, nan), "notDenseDouble", kDoubleMessage);
  }
}

}  // namespace
