#include <gtest/gtest.h>

#include <limits>

#include "support/host_fixtures.hpp"

namespace {

using namespace fixtures;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
const char* const kDoubleMessage = "Input must be a noncomplex square non-sparse matrix of type 'double'.";

struct Case {
  const char* name;
  mwSize n;
  std::vector<double> g;         // column-major
  std::vector<double> expected;  // column-major
};

TEST(PathMatrixMex, DocumentedCases) {
  // NaN and infinity count as edges because they differ from zero, while -0.0 equals zero and
  // counts as none. In the last case -3 is the edge 2->1 and 0.5 is 1->2, so the two nodes form a
  // cycle and all four elements become 1.
  const std::vector<Case> cases = {
      {"empty", 0, {}, {}},
      {"zero", 1, {0.0}, {0.0}},
      {"negative zero", 1, {-0.0}, {0.0}},
      {"seven", 1, {7.0}, {1.0}},
      {"minus two", 1, {-2.0}, {1.0}},
      {"infinity", 1, {kInf}, {1.0}},
      {"NaN", 1, {kNaN}, {1.0}},
      {"chain 1->2->3", 3, {0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 0, 1, 0, 0, 1, 1, 0}},
      {"cycle 1->2->3->1", 3, {0, 0, 1, 1, 0, 0, 0, 1, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"self-loop at 2", 3, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"NaN edge 1->2", 2, {0, 0, kNaN, 0}, {0, 0, 1, 0}},
      {"fractional and negative edges", 2, {0, -3, 0.5, 0}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pathMatrixOf("pathMatrix_mex", doubles(c.n, c.n, c.g), c.n), c.expected);
  }
}

TEST(PathMatrixMex, RefusesWhatIsNotASquareRealDoubleMatrix) {
  const std::vector<ArrayPtr> refused = notSquareRealDenseDouble();
  for (const ArrayPtr& a : refused)
    expectRaises("pathMatrix_mex", {a.get()}, "notDenseDouble", kDoubleMessage);
}

TEST(PathMatrixMex, NeedsExactlyOneInput) {
  ArrayPtr g = doubles(2, 2);
  expectRaises("pathMatrix_mex", {}, "inputCount", "1 input required.");
  expectRaises("pathMatrix_mex", args(g, g), "inputCount", "1 input required.");
  // The count is checked before any input is looked at.
  ArrayPtr bad = doubles(2, 3);
  expectRaises("pathMatrix_mex", args(bad, bad), "inputCount", "1 input required.");
}

TEST(PathMatrixMex, FillsTheOutputEvenWhenNoneIsRequested) {
  ArrayPtr g = doubles(2, 2, {0, 0, 1, 0});
  standin::CallOptions options;
  options.nlhs = 0;
  standin::CallResult result = call("pathMatrix_mex", args(g), options);
  ASSERT_TRUE(result.output);
  // The single edge 1->2 offers no longer path, so the result equals the input.
  EXPECT_EQ(valuesOfDouble(result.output.get()), (std::vector<double>{0, 0, 1, 0}));
}

}  // namespace
