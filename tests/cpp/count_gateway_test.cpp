#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "support/double_matrix.hpp"
#include "support/host_fixtures.hpp"

namespace {

using namespace fixtures;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
const char* const kName = "count";

struct Case {
  const char* name;
  DoubleMatrix values, n;
  std::vector<double> expected;  // the n-by-1 counts
};

TEST(CountMex, DocumentedCases) {
  const Case cases[] = {
      {"repeats", {1, 3, {1, 3, 3}}, {1, 1, {4}}, {1, 0, 2, 0}},
      {"no values", {0, 0}, {1, 1, {3}}, {0, 0, 0}},
      {"any shape of values", {2, 2, {1, 2, 2, 1}}, {1, 1, {2}}, {2, 2}},
      {"n truncated", {1, 2, {1, 2}}, {1, 1, {2.9}}, {1, 1}},
      {"only the first element of n", {1, 2, {1, 2}}, {1, 2, {2, 5}}, {1, 1}},
      {"integer part counts", {1, 1, {2.7}}, {1, 1, {3}}, {0, 1, 0}},
      {"just below 2", {1, 1, {1.99}}, {1, 1, {3}}, {1, 0, 0}},
      {"between 0 and 1", {1, 1, {0.5}}, {1, 1, {3}}, {1, 0, 0}},
      {"n of 0", {0, 0}, {1, 1, {0}}, {}},
      {"n between -1 and 0", {0, 0}, {1, 1, {-0.5}}, {}},
      // Values without a slot are skipped, never counted outside the column.
      {"0, negative values, NaN", {1, 6, {0, -1, -0.5, kNaN, -kInf, 2}}, {1, 1, {3}}, {0, 1, 0}},
      {"above n", {1, 5, {4, 5, kInf, 1e300, 2147483649.0}}, {1, 1, {3}}, {0, 0, 0}},
      {"values but no column", {1, 2, {1, 1}}, {1, 1, {0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArrayPtr values = c.values.make();
    ArrayPtr n = c.n.make();
    standin::CallResult result = call(kName, args(values, n));
    ASSERT_FALSE(result.raised) << result.message;
    ASSERT_TRUE(result.output);
    EXPECT_EQ(standin::classOf(result.output.get()), ClassId::Double);
    EXPECT_EQ(standin::dimsOf(result.output.get()), (std::vector<mwSize>{c.expected.size(), 1}));
    EXPECT_FALSE(mxIsComplex(result.output.get()));
    EXPECT_EQ(valuesOfDouble(result.output.get()), c.expected);
  }
}

TEST(CountMex, IgnoresAThirdInput) {
  ArrayPtr values = doubles(1, 2, {1, 1});
  ArrayPtr n = scalar(2);
  for (const ArrayPtr& third : {scalar(99), dense(ClassId::Char, {1, 4}), sparse(2, 2, {1, 0, 0, 1})}) {
    standin::CallResult result = call(kName, args(values, n, third));
    ASSERT_TRUE(result.output);
    EXPECT_EQ(valuesOfDouble(result.output.get()), (std::vector<double>{2, 0}));
  }
}

// What count cannot serve safely it leaves without a result, raising nothing:
// the host then reports the missing output to a caller who asked for one.
TEST(CountMex, CreatesNoResultForACallItCannotServe) {
  ArrayPtr values = doubles(1, 3, {1, 3, 3});
  ArrayPtr n = scalar(4);
  std::vector<std::vector<const mxArray*>> calls = {{}, {values.get()}};
  std::vector<ArrayPtr> refused;
  refused.push_back(sparse(1, 1, {1}));
  refused.push_back(dense(ClassId::Double, {1, 1}, true));
  refused.push_back(dense(ClassId::Single, {1, 1}));
  refused.push_back(dense(ClassId::Int32, {1, 1}));
  refused.push_back(logicals(1, 1, {1}));
  refused.push_back(dense(ClassId::Char, {1, 1}));
  for (const ArrayPtr& a : refused) {
    calls.push_back({a.get(), n.get()});
    calls.push_back({values.get(), a.get()});
  }
  std::vector<ArrayPtr> emptyLengths;
  emptyLengths.push_back(doubles(0, 0));
  emptyLengths.push_back(doubles(1, 0));
  emptyLengths.push_back(doubles(0, 3));
  for (const ArrayPtr& a : emptyLengths) calls.push_back({values.get(), a.get()});
  for (std::size_t k = 0; k < calls.size(); ++k) {
    standin::CallResult result = call(kName, calls[k]);
    EXPECT_FALSE(result.raised) << "call " << k << ": " << result.message;
    EXPECT_FALSE(result.output) << "call " << k;
  }
}

// n of NaN, 2^60 or more, or -1 or less asks for a column whose byte count
// no signed 64-bit size holds. A host may wrap that count and hand out a
// block too small for the rows it reports, so count creates nothing.
TEST(CountMex, CreatesNoColumnLargerThanAnyHostHolds) {
  ArrayPtr values = doubles(1, 2, {1, 2});
  for (double x : {kNaN, kInf, -kInf, 0x1p63, 0x1p64, 0x1p61, 0x1p60, -1.0, -0x1p62}) {
    SCOPED_TRACE(x);
    ArrayPtr n = scalar(x);
    standin::CallResult result = call(kName, args(values, n));
    EXPECT_FALSE(result.raised) << result.message;
    EXPECT_FALSE(result.output);
  }
}

// A column that could exist but does not fit this host is the host's error.
TEST(CountMex, LeavesAColumnTooLargeForTheHostToIt) {
  ArrayPtr values = scalar(1);
  ArrayPtr n = scalar(0x1p40);
  standin::CallResult result = call(kName, args(values, n));
  EXPECT_TRUE(result.raised);
  EXPECT_TRUE(standin::isOutOfMemoryMessage(result.message)) << result.message;
  EXPECT_FALSE(result.output);
}

TEST(CountMex, FillsTheOutputEvenWhenNoneIsRequested) {
  ArrayPtr values = doubles(1, 3, {1, 3, 3});
  ArrayPtr n = scalar(3);
  standin::CallOptions options;
  options.nlhs = 0;
  standin::CallResult result = call(kName, args(values, n), options);
  ASSERT_TRUE(result.output);
  EXPECT_EQ(valuesOfDouble(result.output.get()), (std::vector<double>{1, 0, 2}));
}

}  // namespace
