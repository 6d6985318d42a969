/*
 * Drives the pathMatrixMarks_mex gateway through shared host fixtures, from input checks to the
 * returned matrix. A table pairs small edge-mark matrices with their expected path matrices, and
 * one loop runs them all. The other tests cover refused matrices, wrong input counts and a call
 * that requests no output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/host_fixtures.hpp"

namespace {

using namespace fixtures;

// Compares unequal to everything, so a NaN mark can match neither 2 nor 3.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const char* const kDoubleMessage = "Input must be a noncomplex square non-sparse matrix of type 'double'.";

struct Case {
  const char* name;
  mwSize n;
  // Entry (r, c) is the mark at c: r -> c needs 2 at (r, c) and 3 at (c, r).
  std::vector<double> g;         // column-major
  // Entry (r, c) is 1 when a directed path leads from r to c, so the diagonal is 1 only on a
  // cycle.
  std::vector<double> expected;  // column-major
};

TEST(PathMatrixMarksMex, DocumentedCases) {
  // The doubles next to 2 and 3: a comparison with any tolerance would turn these cases into
  // edges.
  const double above2 = std::nextafter(2.0, 3.0), below3 = std::nextafter(3.0, 2.0);
  const std::vector<Case> cases = {
      {"empty", 0, {}, {}},
      {"1-by-1 holding 0", 1, {0}, {0}},
      {"1-by-1 holding 2", 1, {2}, {0}},
      {"1-by-1 holding 3", 1, {3}, {0}},
      {"1-by-1 holding NaN", 1, {kNaN}, {0}},
      // 1 -> 2, and between 2 and 3 an arrowhead at 3 and a circle at 2.
      {"worked example", 3, {0, 3, 0, 2, 0, 1, 0, 2, 0}, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
      // A tail in place of the circle: 1 -> 2 -> 3.
      {"worked example, directed", 3, {0, 3, 0, 2, 0, 3, 0, 2, 0}, {0, 0, 0, 1, 0, 0, 1, 1, 0}},
      {"arrowheads at both ends", 2, {0, 2, 2, 0}, {0, 0, 0, 0}},
      {"tails at both ends", 2, {0, 3, 3, 0}, {0, 0, 0, 0}},
      {"directed 1 -> 2", 2, {0, 3, 2, 0}, {0, 0, 1, 0}},
      {"directed 2 -> 1", 2, {0, 2, 3, 0}, {0, 1, 0, 0}},
      {"NaN for the arrowhead", 2, {0, 3, kNaN, 0}, {0, 0, 0, 0}},
      {"NaN for the tail", 2, {0, kNaN, 2, 0}, {0, 0, 0, 0}},
      {"arrowhead off by a rounding error", 2, {0, 3, above2, 0}, {0, 0, 0, 0}},
      {"tail off by a rounding error", 2, {0, below3, 2, 0}, {0, 0, 0, 0}},
      // 1 -> 2 -> 3 -> 1; the diagonal values never matter.
      {"directed cycle", 3, {2, 3, 2, 2, 3, 3, 3, 2, kNaN}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pathMatrixOf("pathMatrixMarks_mex", doubles(c.n, c.n, c.g), c.n), c.expected);
  }
}

TEST(PathMatrixMarksMex, RefusesWhatIsNotASquareRealDoubleMatrix) {
  const std::vector<ArrayPtr> refused = notSquareRealDenseDouble();
  for (const ArrayPtr& a : refused)
    expectRaises("pathMatrixMarks_mex", {a.get()}, "notDenseDouble", kDoubleMessage);
}

TEST(PathMatrixMarksMex, NeedsExactlyOneInput) {
  ArrayPtr g = doubles(2, 2);
  expectRaises("pathMatrixMarks_mex", {}, "inputCount", "1 input required.");
  // Both matrices are valid, so only the count can cause the refusal.
  expectRaises("pathMatrixMarks_mex", args(g, g), "inputCount", "1 input required.");
  // The count is checked before any input is looked at.
  ArrayPtr bad = doubles(2, 3);
  expectRaises("pathMatrixMarks_mex", args(bad, bad), "inputCount", "1 input required.");
}

TEST(PathMatrixMarksMex, FillsTheOutputEvenWhenNoneIsRequested) {
  ArrayPtr g = doubles(2, 2, {0, 3, 2, 0});
  standin::CallOptions options;
  options.nlhs = 0;
  standin::CallResult result = call("pathMatrixMarks_mex", args(g), options);
  // Stops here on a null output, which the next line would read.
  ASSERT_TRUE(result.output);
  // For n = 2, index 2 is row 1, column 2: the path 1 -> 2.
  EXPECT_EQ(valuesOfDouble(result.output.get()), (std::vector<double>{0, 0, 1, 0}));
}

}  // namespace
