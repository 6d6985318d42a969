#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "host/messages.hpp"
#include "support/double_matrix.hpp"
#include "support/host_fixtures.hpp"

namespace {

using namespace fixtures;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Results stay below this modulus: a partial index of -2 comes out as 2^32 - 2.
constexpr double k2To32 = 4294967296.0;
const char* const kName = "coordsToLinear_mex";
const char* const kNotFullDouble = "Inputs must be full (non-sparse) arrays of type 'double'.";
const char* const kDimsTooShort =
    "dims has fewer elements than its longer side (an empty 0-by-k or k-by-0 array); give a vector of "
    "dimensions.";
const char* const kTooFewColumns = "subs must have a column for every dimension in dims.";

using Matrix = DoubleMatrix;

struct Case {
  const char* name;
  Matrix dims, subs;
  std::vector<double> expected;  // the rowCount-by-1 result
};

TEST(CoordsToLinearMex, DocumentedCases) {
  const Matrix dims342{1, 3, {3, 4, 2}};
  // The values are listed column by column. Row [2 3 1] gives 1 + 1*1 = 2, then 2 + 2*3 = 8, then
  // 8 + 0*12 = 8; row [3 4 2] gives 3, 12 and 24.
  const Matrix threeRows{3, 3, {2, 3, 1, 3, 4, 1, 1, 2, 1}};  // rows [2 3 1; 3 4 2; 1 1 1]
  // Wrapping happens per step, not once at the end. With a NaN subscript the index becomes 0 and
  // the next step still adds 1*3, giving 3; with a NaN dimension the stride becomes 0, so the
  // index stays 2. In the fused-rounding case the rounded product plus 257 is 2^61 + 2^32 - 2^29 +
  // 512, which wraps to 3758096896.
  const Case cases[] = {
      {"three rows", dims342, threeRows, {8, 24, 1}},
      {"dims as a column", {3, 1, {3, 4, 2}}, threeRows, {8, 24, 1}},
      {"dims as a matrix: its first three elements", {2, 3, {3, 4, 2, 9, 9, 9}}, threeRows, {8, 24, 1}},
      {"subscript beyond its dimension", dims342, {1, 3, {1, 1, 5}}, {49}},
      {"negative partial index wraps", dims342, {1, 3, {1, 0, 1}}, {k2To32 - 2}},
      {"sum 2^32 wraps",
       {1, 3, {65536, 65536, 7}},
       {2, 3, {65536, 65535, 65536, 65536, 1, 1}},
       {0, k2To32 - 1}},
      {"extra columns ignored", dims342, {1, 4, {2, 3, 1, 7}}, {8}},
      {"last dimension never used", {1, 3, {3, 4, kNaN}}, threeRows, {8, 24, 1}},
      {"empty dims gives 1", {0, 0, {}}, {1, 2, {2, 3}}, {1}},
      {"no rows", dims342, {0, 3, {}}, {}},
      // With no row nothing is read, so dims and subs of any shape do.
      {"no rows, no columns", dims342, {0, 0, {}}, {}},
      {"no rows, empty dims with a side", {0, 3, {}}, {0, 1, {}}, {}},
      {"NaN subscript", {1, 2, {3, 4}}, {1, 2, {kNaN, 2}}, {3}},
      {"NaN dimension", {1, 2, {kNaN, 4}}, {1, 2, {2, 3}}, {2}},
      {"fractions", {1, 2, {3, 4}}, {3, 2, {1, 1.5, 2.7, 1.5, 1, 1}}, {2, 1, 2}},
      {"fractional dimension", {1, 2, {2.5, 4}}, {1, 2, {1, 2}}, {3}},
      {"the fused-rounding case", {1, 2, {4294967295.0, 1}}, {1, 2, {257, 536870914.0}}, {3758096896.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArrayPtr dims = c.dims.make();
    ArrayPtr subs = c.subs.make();
    standin::CallResult result = call(kName, args(dims, subs));
    ASSERT_FALSE(result.raised) << result.message;
    // The reads below need an array, so a missing output has to end the test here.
    ASSERT_TRUE(result.output);
    EXPECT_EQ(standin::classOf(result.output.get()), ClassId::Double);
    // The row count comes from subs alone, so a subs without rows must still give a 0-by-1 column.
    EXPECT_EQ(standin::dimsOf(result.output.get()), (std::vector<mwSize>{c.subs.m, 1}));
    EXPECT_FALSE(mxIsComplex(result.output.get()));
    EXPECT_EQ(valuesOfDouble(result.output.get()), c.expected);
  }
}

TEST(CoordsToLinearMex, ReadsTheStoredOrderOfAnyNumberOfDimensions) {
  // A 1-by-1-by-3 subs is one row of three subscripts to the host.
  ArrayPtr dims = doubles(1, 3, {3, 4, 2});
  // The second dimension alone is 1; taken as the column count, it would be too few for the three
  // dimensions in dims.
  ArrayPtr subs = dense(ClassId::Double, {1, 1, 3});
  const double row[] = {2, 3, 1};
  std::memcpy(standin::valuesOf(subs.get()), row, sizeof row);
  standin::CallResult result = call(kName, args(dims, subs));
  ASSERT_TRUE(result.output);
  EXPECT_EQ(valuesOfDouble(result.output.get()), std::vector<double>{8});
}

TEST(CoordsToLinearMex, ReadsTheRealPartOfComplexInputs) {
  ArrayPtr dims = dense(ClassId::Double, {1, 3}, true);
  ArrayPtr subs = dense(ClassId::Double, {1, 3}, true);
  // The imaginary parts would give another answer: their last subscript is NaN, which ends the
  // index at 0 instead of 8.
  const double dimsReal[] = {3, 4, 2}, subsReal[] = {2, 3, 1}, imag[] = {5, -1, kNaN};
  std::memcpy(standin::valuesOf(dims.get()), dimsReal, sizeof dimsReal);
  std::memcpy(standin::valuesOf(subs.get()), subsReal, sizeof subsReal);
  std::memcpy(standin::imagOf(dims.get()), imag, sizeof imag);
  std::memcpy(standin::imagOf(subs.get()), imag, sizeof imag);
  standin::CallResult result = call(kName, args(dims, subs));
  ASSERT_TRUE(result.output);
  EXPECT_FALSE(mxIsComplex(result.output.get()));
  EXPECT_EQ(valuesOfDouble(result.output.get()), std::vector<double>{8});
}

TEST(CoordsToLinearMex, NeedsExactlyTwoInputs) {
  ArrayPtr a = doubles(1, 3, {3, 4, 2});
  // An int32 array is refused for its class when the count is right, so three of them show which
  // check comes first.
  ArrayPtr bad = dense(ClassId::Int32, {0, 3});
  expectRaises(kName, {}, "inputCount", "2 inputs required.");
  expectRaises(kName, args(a), "inputCount", "2 inputs required.");
  expectRaises(kName, args(a, a, a), "inputCount", "2 inputs required.");
  // The count is checked before any input is looked at.
  expectRaises(kName, args(bad, bad, bad), "inputCount", "2 inputs required.");
}

TEST(CoordsToLinearMex, RefusesWhatIsNotAFullDoubleArray) {
  std::vector<ArrayPtr> refused;
  refused.push_back(sparse(1, 3, {1, 1, 1}));
  refused.push_back(dense(ClassId::Single, {1, 3}));
  refused.push_back(dense(ClassId::Int32, {1, 3}));
  refused.push_back(dense(ClassId::UInt64, {1, 3}));
  refused.push_back(logicals(1, 3, {1, 1, 1}));
  refused.push_back(dense(ClassId::Char, {1, 3}));
  // Being empty does not excuse the wrong class.
  refused.push_back(dense(ClassId::Single, {0, 0}));
  ArrayPtr good = doubles(1, 3, {1, 1, 1});
  // Each array takes both positions beside a valid partner, so a check that covers only one input
  // is noticed.
  for (const ArrayPtr& a : refused) {
    expectRaises(kName, args(a, good), "notFullDouble", kNotFullDouble);
    expectRaises(kName, args(good, a), "notFullDouble", kNotFullDouble);
  }
}

TEST(CoordsToLinearMex, RefusesShapesItWouldReadOutside) {
  // Three dimensions need three columns in subs. The 2-by-0 subs below has no elements but still
  // claims two rows, so it is refused too.
  ArrayPtr dims342 = doubles(1, 3, {3, 4, 2});
  ArrayPtr oneRow = doubles(1, 3, {1, 1, 1});
  // dims that hold fewer elements than their longer side, with a row to convert.
  for (const ArrayPtr& dims : {doubles(0, 3), doubles(3, 0), doubles(1, 0)})
    expectRaises(kName, args(dims, oneRow), "dimsTooShort", kDimsTooShort);
  // subs with fewer columns than dims has dimensions.
  for (const ArrayPtr& subs : {doubles(1, 2, {1, 1}), doubles(3, 2), doubles(2, 0)})
    expectRaises(kName, args(dims342, subs), "tooFewSubscriptColumns", kTooFewColumns);
  // An empty subs may claim more rows than any result could hold.
  ArrayPtr noDims = doubles(0, 0);
  // With no dimensions, neither shape check applies, which leaves the size of the result: 2^61
  // rows of 8 bytes are 2^64 bytes, one more than a 64-bit size can hold.
  ArrayPtr manyRows = doubles(mwSize{1} << 61, 0);
  expectRaises(kName, args(noDims, manyRows), host::kResultTooLarge);
}

TEST(CoordsToLinearMex, FillsTheOutputEvenWhenNoneIsRequested) {
  ArrayPtr dims = doubles(1, 3, {3, 4, 2});
  ArrayPtr subs = doubles(1, 3, {3, 4, 2});
  standin::CallOptions options;
  // The host offers one output slot even when the caller requests none, and the result must be
  // placed there.
  options.nlhs = 0;
  standin::CallResult result = call(kName, args(dims, subs), options);
  ASSERT_TRUE(result.output);
  EXPECT_EQ(valuesOfDouble(result.output.get()), std::vector<double>{24});
}

}  // namespace
