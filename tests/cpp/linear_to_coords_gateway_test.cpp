#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "support/double_matrix.hpp"
#include "support/host_fixtures.hpp"

namespace {

using namespace fixtures;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// A double holds this power of two and its neighbouring integers exactly, so k2To32 + 1 really
// differs from it.
constexpr double k2To32 = 4294967296.0;
const char* const kName = "linearToCoords_mex";
const char* const kNotFullDouble = "Inputs must be full (non-sparse) arrays of type 'double'.";
const char* const kDimsTooShort =
    "dims has fewer elements than its longer side (an empty 0-by-k or k-by-0 array); give a vector of "
    "dimensions.";
// Separate from the dims text, so the shape test also shows which argument was blamed.
const char* const kIndTooShort =
    "ind has fewer elements than its longer side (an empty 0-by-k or k-by-0 array); give a vector of "
    "indices.";
const char* const kZeroDimension =
    "Every dimension must truncate to a nonzero value modulo 2^32 (not 0, NaN, Inf or below 1 in magnitude).";

struct Case {
  const char* name;
  DoubleMatrix dims, ind, expected;  // expected: indexCount-by-dimCount subscripts
};

// Index 8 with dims 3, 4, 2: start from 7; 7 % 3 = 1 gives 2, 7 / 3 = 2 gives 3, and 2 / 4 = 0
// gives 1. An index of 0 starts from 2^32 - 1 and yields 1, 2, 2. For the fractional dimension, 4
// / 2.5 leaves 1 and so subscript 2, while 4 / 2 leaves 2 and so subscript 3.
TEST(LinearToCoordsMex, DocumentedCases) {
  const DoubleMatrix dims342(1, 3, {3, 4, 2});
  const DoubleMatrix threeRows(3, 3, {2, 3, 1, 3, 4, 1, 1, 2, 1});  // rows [2 3 1; 3 4 2; 1 1 1]
  const Case cases[] = {
      {"one index", dims342, {1, 1, {8}}, {1, 3, {2, 3, 1}}},
      {"a column of indices", dims342, {3, 1, {8, 24, 1}}, threeRows},
      {"a row of indices", dims342, {1, 3, {8, 24, 1}}, threeRows},
      {"dims as a column", {3, 1, {3, 4, 2}}, {1, 3, {8, 24, 1}}, threeRows},
      {"ind as a matrix: its first three elements", dims342, {2, 3, {8, 24, 1, 5, 5, 5}}, threeRows},
      {"the last subscript wraps", dims342, {1, 1, {25}}, {1, 3, {1, 1, 1}}},
      {"one dimension wraps", {1, 1, {3}}, {1, 1, {7}}, {1, 1, {1}}},
      {"0, 2^32, NaN and 0.5 act as 2^32",
       dims342,
       {4, 1, {0, k2To32, kNaN, 0.5}},
       {4, 3, {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2}}},
      {"2^32 + 1 acts as 1", dims342, {1, 1, {k2To32 + 1}}, {1, 3, {1, 1, 1}}},
      {"-1 acts as 2^32 - 1", dims342, {1, 1, {-1}}, {1, 3, {3, 1, 2}}},
      {"fractional index", dims342, {1, 1, {1.9}}, {1, 3, {1, 1, 1}}},
      {"fractional dimension", {1, 2, {2.5, 4}}, {1, 1, {5}}, {1, 2, {1, 2}}},
      {"whole dimension", {1, 2, {2, 4}}, {1, 1, {5}}, {1, 2, {1, 3}}},
      {"empty dims", {0, 0}, {1, 3, {8, 24, 1}}, {3, 0}},
      {"empty ind", dims342, {0, 0}, {0, 3}},
      // With no index nothing is read, so dims may hold anything.
      {"empty ind, dims that do not divide", {1, 2, {0, kNaN}}, {0, 0}, {0, 2}},
      {"empty ind, empty dims with a side", {0, 3}, {0, 0}, {0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArrayPtr dims = c.dims.make();
    ArrayPtr ind = c.ind.make();
    standin::CallResult result = call(kName, args(dims, ind));
    ASSERT_FALSE(result.raised) << result.message;
    // Stops the test here on a null output, since the checks below pass the pointer on.
    ASSERT_TRUE(result.output);
    EXPECT_EQ(standin::classOf(result.output.get()), ClassId::Double);
    // Values alone cannot tell a 3-by-0 result from a 0-by-3 one, as both are empty.
    EXPECT_EQ(standin::dimsOf(result.output.get()), (std::vector<mwSize>{c.expected.m, c.expected.n}));
    EXPECT_FALSE(mxIsComplex(result.output.get()));
    EXPECT_EQ(valuesOfDouble(result.output.get()), c.expected.values);
  }
}

TEST(LinearToCoordsMex, ReadsTheRealPartOfComplexInputs) {
  ArrayPtr dims = dense(ClassId::Double, {1, 3}, true);
  ArrayPtr ind = dense(ClassId::Double, {1, 1}, true);
  const double dimsReal[] = {3, 4, 2}, indReal[] = {8}, imag[] = {0, 0, 0};
  std::memcpy(standin::valuesOf(dims.get()), dimsReal, sizeof dimsReal);
  std::memcpy(standin::valuesOf(ind.get()), indReal, sizeof indReal);
  // Imaginary parts of 0 would not divide: only the real parts are read.
  std::memcpy(standin::imagOf(dims.get()), imag, sizeof imag);
  standin::CallResult result = call(kName, args(dims, ind));
  ASSERT_TRUE(result.output);
  EXPECT_EQ(valuesOfDouble(result.output.get()), (std::vector<double>{2, 3, 1}));
}

TEST(LinearToCoordsMex, NeedsExactlyTwoInputs) {
  ArrayPtr a = doubles(1, 3, {3, 4, 2});
  ArrayPtr bad = doubles(1, 1, {0});
  expectRaises(kName, {}, "inputCount", "2 inputs required.");
  expectRaises(kName, args(a), "inputCount", "2 inputs required.");
  expectRaises(kName, args(a, a, a), "inputCount", "2 inputs required.");
  expectRaises(kName, args(bad, bad, bad), "inputCount", "2 inputs required.");
}

TEST(LinearToCoordsMex, RefusesWhatIsNotAFullDoubleArray) {
  std::vector<ArrayPtr> refused;
  refused.push_back(sparse(1, 3, {1, 1, 1}));
  refused.push_back(dense(ClassId::Single, {1, 3}));
  refused.push_back(dense(ClassId::Int32, {1, 3}));
  refused.push_back(dense(ClassId::UInt64, {1, 3}));
  refused.push_back(logicals(1, 3, {1, 1, 1}));
  refused.push_back(dense(ClassId::Char, {1, 3}));
  refused.push_back(dense(ClassId::Int8, {0, 0}));
  ArrayPtr good = doubles(1, 3, {1, 1, 1});
  for (const ArrayPtr& a : refused) {
    expectRaises(kName, args(a, good), "notFullDouble", kNotFullDouble);
    expectRaises(kName, args(good, a), "notFullDouble", kNotFullDouble);
  }
}

TEST(LinearToCoordsMex, RefusesShapesItWouldReadOutside) {
  ArrayPtr dims342 = doubles(1, 3, {3, 4, 2});
  ArrayPtr oneIndex = scalar(8);
  for (const ArrayPtr& ind : {doubles(0, 3), doubles(3, 0), doubles(1, 0)})
    expectRaises(kName, args(dims342, ind), "indTooShort", kIndTooShort);
  for (const ArrayPtr& dims : {doubles(0, 3), doubles(2, 0)})
    expectRaises(kName, args(dims, oneIndex), "dimsTooShort", kDimsTooShort);
}

TEST(LinearToCoordsMex, RefusesDimensionsThatLeaveNoDivisor) {
  ArrayPtr oneIndex = scalar(8);
  for (double d : {0.0, -0.0, 0.5, -0.999, kNaN, kInf, -kInf, k2To32, -k2To32, 3 * k2To32, 1e300}) {
    ArrayPtr dims = doubles(1, 3, {3, d, 2});
    SCOPED_TRACE(d);
    expectRaises(kName, args(dims, oneIndex), "zeroDimension", kZeroDimension);
  }
}

TEST(LinearToCoordsMex, FillsTheOutputEvenWhenNoneIsRequested) {
  ArrayPtr dims = doubles(1, 3, {3, 4, 2});
  ArrayPtr ind = scalar(24);
  standin::CallOptions options;
  // Even with nlhs at 0 the first output slot must be filled. Index 24 = 3 * 4 * 2 is the last
  // element, so its subscripts equal dims.
  options.nlhs = 0;
  standin::CallResult result = call(kName, args(dims, ind), options);
  ASSERT_TRUE(result.output);
  EXPECT_EQ(valuesOfDouble(result.output.get()), (std::vector<double>{3, 4, 2}));
}

}  // namespace
