#include <gtest/gtest.h>

#include "support/host_fixtures.hpp"

namespace {

using namespace fixtures;

const char* const kLogicalMessage = "Input must be a noncomplex square non-sparse matrix of type 'logical'.";

// Element r + n * c stands for the edge from node r to node c, counted from 0. In the 3-node
// chain, element 3 is row 0 of column 1 and so the edge 1->2. The result's diagonal is 1 just for
// nodes on a cycle or with a self-loop.
struct Case {
  const char* name;
  mwSize n;
  std::vector<std::uint8_t> g;         // column-major
  std::vector<std::uint8_t> expected;  // column-major
};

TEST(PathMatrixBoolMex, DocumentedCases) {
  const std::vector<Case> cases = {
      {"empty", 0, {}, {}},
      {"false", 1, {0}, {0}},
      {"true", 1, {1}, {1}},
      {"chain 1->2->3", 3, {0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 0, 1, 0, 0, 1, 1, 0}},
      {"cycle 1->2->3->1", 3, {0, 0, 1, 1, 0, 0, 0, 1, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"self-loop at 2", 3, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"edge 2->1 only", 2, {0, 1, 0, 0}, {0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArrayPtr g = logicals(c.n, c.n, c.g);
    standin::CallResult result = call("pathMatrixBool_mex", args(g));
    // A fatal assertion leaves the test, so a raised error or an absent output never reaches the
    // queries below.
    ASSERT_FALSE(result.raised) << result.message;
    ASSERT_TRUE(result.output);
    EXPECT_EQ(standin::classOf(result.output.get()), ClassId::Logical);
    EXPECT_EQ(standin::dimsOf(result.output.get()), (std::vector<mwSize>{c.n, c.n}));
    EXPECT_EQ(valuesOfLogical(result.output.get()), c.expected);
  }
}

TEST(PathMatrixBoolMex, RefusesWhatIsNotASquareDenseLogicalMatrix) {
  std::vector<ArrayPtr> refused;
  refused.push_back(doubles(2, 2, {0, 1, 1, 0}));  // only 0 and 1, but double
  refused.push_back(sparse(2, 2, {0, 1, 0, 0}, true));
  refused.push_back(logicals(2, 3));
  refused.push_back(dense(ClassId::Int8, {2, 2}));
  refused.push_back(dense(ClassId::UInt8, {2, 2}));
  refused.push_back(dense(ClassId::Char, {2, 2}));
  refused.push_back(dense(ClassId::Logical, {2, 2, 2}));  // 2-by-4 as the host sees it
  refused.push_back(logicals(0, 3));
  for (const ArrayPtr& a : refused)
    expectRaises("pathMatrixBool_mex", {a.get()}, "notDenseLogical", kLogicalMessage);
}

TEST(PathMatrixBoolMex, NeedsExactlyOneInput) {
  ArrayPtr g = logicals(2, 2);
  expectRaises("pathMatrixBool_mex", {}, "inputCount", "1 input required.");
  expectRaises("pathMatrixBool_mex", args(g, g), "inputCount", "1 input required.");
  // The count is checked before any input is looked at.
  ArrayPtr bad = doubles(2, 3);
  expectRaises("pathMatrixBool_mex", args(bad, bad), "inputCount", "1 input required.");
}

TEST(PathMatrixBoolMex, FillsTheOutputEvenWhenNoneIsRequested) {
  ArrayPtr g = logicals(2, 2, {0, 0, 1, 0});
  standin::CallOptions options;
  // A host may call with no requested outputs and still take the first one, as MATLAB does for
  // ans.
  options.nlhs = 0;
  standin::CallResult result = call("pathMatrixBool_mex", args(g), options);
  ASSERT_TRUE(result.output);
  EXPECT_EQ(valuesOfLogical(result.output.get()), (std::vector<std::uint8_t>{0, 0, 1, 0}));
}

}  // namespace
