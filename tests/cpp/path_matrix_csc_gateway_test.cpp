#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "host/boundary.hpp"
#include "host/graph_inputs.hpp"
#include "host/messages.hpp"
#include "host/mex_api.hpp"
#include "support/host_fixtures.hpp"
#include "support/reference_closure.hpp"

namespace {

using namespace fixtures;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
const char* const kSparseMessage = "Input must be a noncomplex square sparse matrix.";

// The qualified name reaches the fixture's three-argument function; this one fills in the
// gateway's name.
std::vector<double> pathMatrixOf(const ArrayPtr& g, mwSize n) {
  return fixtures::pathMatrixOf("pathMatrixCsc_mex", g, n);
}

// The pattern says just where entries are stored. The values come from the test, so one case
// serves all the forms.
struct Case {
  const char* name;
  mwSize n;
  std::vector<std::uint8_t> pattern;  // column-major, non-zero = stored
  std::vector<double> expected;       // column-major
};

TEST(PathMatrixCscMex, DocumentedCases) {
  const std::vector<Case> cases = {
      {"empty", 0, {}, {}},
      {"1-by-1 without entries", 1, {0}, {0}},
      {"1-by-1 self-loop", 1, {1}, {1}},
      {"no stored entries", 3, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"chain 1->2->3", 3, {0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 0, 1, 0, 0, 1, 1, 0}},
      {"cycle 1->2->3->1", 3, {0, 0, 1, 1, 0, 0, 0, 1, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"self-loop at 2", 3, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"edge 1->2 only", 2, {0, 0, 1, 0}, {0, 0, 1, 0}},
  };
  // A stored entry is an edge whatever it holds, and logical storage serves
  // alike: every form of a pattern gives the same double result.
  const double storedValues[] = {1.0, 0.0, kNaN, -kInf, 5.0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (double value : storedValues) {
      SCOPED_TRACE(value);
      EXPECT_EQ(pathMatrixOf(sparse(c.n, c.n, c.pattern, false, value), c.n), c.expected);
    }
    EXPECT_EQ(pathMatrixOf(sparse(c.n, c.n, c.pattern, true), c.n), c.expected);
  }
}

TEST(PathMatrixCscMex, SeededRandomPatternsMatchTheOracleInBothClasses) {
  std::mt19937_64 rng(20261225);
  std::uniform_int_distribution<int> pick(0, 3);
  const double values[] = {1.0, 0.0, kNaN, -2.5};
  for (mwSize n : {2, 7, 40, 90}) {
    for (double density : {0.02, 0.1, 0.4}) {
      const auto pattern = oracle::randomPattern(n, density, rng);
      ArrayPtr asDouble = sparse(n, n, pattern);
      auto* stored = static_cast<double*>(standin::valuesOf(asDouble.get()));
      // Values are replaced after the matrix is built, so a 0.0 stays a stored entry and must
      // still count as an edge.
      for (std::size_t k = 0; k < standin::storedCount(asDouble.get()); ++k) stored[k] = values[pick(rng)];
      ArrayPtr asLogical = sparse(n, n, pattern, true);
      // The reference reads the pattern and not the stored values, which is why one expected
      // result holds for both classes.
      const auto reach = oracle::closure(n, [&](std::size_t r, std::size_t c) {
        return pattern[r + n * c] != 0;
      });
      const std::vector<double> expected(reach.begin(), reach.end());
      EXPECT_EQ(pathMatrixOf(asDouble, n), expected) << "n=" << n << " density=" << density;
      EXPECT_EQ(pathMatrixOf(asLogical, n), expected) << "n=" << n << " density=" << density;
    }
  }
}

TEST(PathMatrixCscMex, RefusesWhatIsNotASquareRealSparseMatrix) {
  std::vector<ArrayPtr> refused;
  refused.push_back(doubles(2, 2, {0, 0, 1, 0}));
  refused.push_back(logicals(2, 2));
  refused.push_back(doubles(0, 0));
  refused.push_back(sparse(2, 3, {0, 1, 0, 0, 0, 0}));
  refused.push_back(sparse(0, 3, {}));
  refused.push_back(sparse(2, 2, {0, 1, 0, 0}, false, 1.0, true));
  for (const ArrayPtr& a : refused) expectRaises("pathMatrixCsc_mex", {a.get()}, "notSparse", kSparseMessage);
}

TEST(PathMatrixCscMex, NeedsExactlyOneInput) {
  ArrayPtr g = sparse(2, 2, {0, 1, 0, 0});
  expectRaises("pathMatrixCsc_mex", {}, "inputCount", "1 input required.");
  expectRaises("pathMatrixCsc_mex", args(g, g), "inputCount", "1 input required.");
  // The count is checked before any input is looked at.
  ArrayPtr bad = doubles(2, 3);
  expectRaises("pathMatrixCsc_mex", args(bad, bad), "inputCount", "1 input required.");
}

TEST(PathMatrixCscMex, FillsTheOutputEvenWhenNoneIsRequested) {
  ArrayPtr g = sparse(2, 2, {0, 0, 1, 0});
  standin::CallOptions options;
  options.nlhs = 0;
  standin::CallResult result = call("pathMatrixCsc_mex", args(g), options);
  ASSERT_TRUE(result.output);
  EXPECT_EQ(valuesOfDouble(result.output.get()), (std::vector<double>{0, 0, 1, 0}));
}

// A result the host cannot create says what the call needs and, for a large
// graph, which calls answer without a path matrix; like the documented texts,
// it carries no identifier.
TEST(PathMatrixOutOfMemory, SaysTheBytesNeededAndTheSetQueries) {
  // No edges, and 80 GB of result: past the stand-in's 64 GB.
  ArrayPtr large(standin::createSparse(100000, 100000, std::vector<mwIndex>(100001, 0), {}));
  standin::CallResult result = call("pathMatrixCsc_mex", args(large));
  EXPECT_TRUE(result.raised);
  EXPECT_EQ(
      result.message,
      "Out of memory: no room for the path matrix and its scratch. This call needs 81254900000 bytes (81.3 "
      "GB) for 100000 nodes. pathsFrom_mex(G, nodes) and pathsTo_mex(G, nodes) answer for a set of nodes "
      "without a path matrix.");
  EXPECT_EQ(result.identifier, "");
  EXPECT_FALSE(result.output);

  struct Refused {
    const char* plugin;
    ArrayPtr g;
    const char* text;
  };
  const Refused cases[] = {
      {"pathMatrixBool_mex", logicals(4096, 4096),
       "Out of memory: no room for the path matrix and its scratch. This call needs 19058688 bytes for 4096 "
       "nodes. pathsFrom_mex(G, nodes) and pathsTo_mex(G, nodes) answer for a set of nodes without a path "
       "matrix."},
      {"pathMatrixMarks_mex", doubles(4096, 4096),
       "Out of memory: no room for the path matrix and its scratch. This call needs 136499200 bytes for 4096 "
       "nodes. pathsFromMarks_mex(G, nodes) and pathsToMarks_mex(G, nodes) answer for a set of nodes without "
       "a "
       "path matrix."},
      // Below a few thousand nodes the text says the bytes alone.
      {"pathMatrix_mex", doubles(100, 100),
       "Out of memory: no room for the path matrix and its scratch. This call needs 86100 bytes for 100 "
       "nodes."},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.plugin);
    const std::uint64_t previous = standin::setArrayByteLimit(1000);
    standin::CallResult tooLarge = call(c.plugin, args(c.g));
    standin::setArrayByteLimit(previous);
    EXPECT_TRUE(tooLarge.raised);
    EXPECT_EQ(tooLarge.message, c.text);
    EXPECT_EQ(tooLarge.identifier, "");
  }
}

TEST(SetQueryNodeCount, SaysTheNodeCountReceived) {
  const mwSize most = mwSize{1} << 31;
  ArrayPtr dense = doubles(0, most), sparseBeyond = doubles(0, most + 1);
  try {
    host::getGraphNodeCount(dense.get());
    ADD_FAILURE() << "no refusal";
  } catch (const host::Refusal& refusal) {
    EXPECT_STREQ(refusal.id(), "tooManyNodes");
    EXPECT_EQ(std::string(refusal.what()), std::string(host::kTooManyDenseNodes.text) + " G has 2147483648.");
  }
  try {
    host::getDenseNodeCountSaying(sparseBeyond.get());
    ADD_FAILURE() << "no refusal";
  } catch (const host::Refusal& refusal) {
    EXPECT_EQ(std::string(refusal.what()), std::string(host::kTooManyDenseNodes.text) + " G has 2147483649.");
  }
}

TEST(SparseNodeCount, RefusesMoreNodesThanANodeNumberServes) {
  // The count is read from the column count alone, so an empty array with
  // that many columns shows the bound without a matrix of that size.
  const mwSize most = mwSize{1} << 31;
  ArrayPtr atTheLimit = doubles(0, most);
  EXPECT_EQ(host::getSparseNodeCount(atTheLimit.get()), most);
  ArrayPtr beyond = doubles(0, most + 1);
  try {
    host::getSparseNodeCount(beyond.get());
    ADD_FAILURE() << "no refusal";
  } catch (const host::Refusal& refusal) {
    EXPECT_STREQ(refusal.what(), host::kTooManySparseNodes.text);
  }
}

}  // namespace

namespace {

TEST(ResultSize, RefusesResultsWhoseByteCountWraps) {
  // A sparse graph of 2^30 nodes needs a dense result of 2^63 bytes: a host
  // computing that size in a signed 64-bit integer would wrap it.
  const std::uint64_t limit = (std::uint64_t{1} << 60) - 1;  // elements of at most 2^63 - 8 bytes
  struct Size {
    std::uint64_t m, n;
    bool fits;
  };
  // The pairs sit on both sides of the limit: 2^30 by 2^30 is 2^60 elements, one too many, while
  // one row fewer fits. As 2^60 - 1 is divisible by 3, 3 by limit / 3 meets the limit exactly. A
  // zero factor fits whatever the other one is.
  const Size sizes[] = {
      {0, ~std::uint64_t{0}, true},
      {limit, 1, true},
      {limit + 1, 1, false},
      {1u << 30, 1u << 30, false},
      {(1u << 30) - 1, 1u << 30, true},
      {3, limit / 3, true},
      {3, limit / 3 + 1, false},
  };
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.m) + "-by-" + std::to_string(size.n));
    EXPECT_EQ(host::fitsDoubleMatrix(size.m, size.n), size.fits);
    // Swapping the factors must not change the answer, which also puts the large number first.
    EXPECT_EQ(host::fitsDoubleMatrix(size.n, size.m), size.fits);
  }
}

}  // namespace
