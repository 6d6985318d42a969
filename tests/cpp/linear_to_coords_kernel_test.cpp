/*
 * Checks the conversion of 1-based linear indices into 1-based subscripts against written-out
 * tables and against integer arithmetic. An index is cut to a whole number modulo 2^32 before it
 * is split, which decides the results for zero, negative, huge and non-finite values. The tables
 * go through runLinearToCoords, which turns the column-major output into rows that can be
 * compared. Further tests cover calls without indices or without dimensions, the check that
 * dimensions can serve as divisors, and the round trip through coordsToLinear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "indexing/coords_to_linear.hpp"
#include "indexing/linear_to_coords.hpp"

namespace {

using indexing::everyDimensionDivides;
using indexing::linearToCoords;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double k2To32 = 4294967296.0;

using Rows = std::vector<std::vector<double>>;

// One row of subscripts per index, read back from the column-major output.
Rows runLinearToCoords(const std::vector<double>& dims, const std::vector<double>& ind) {
  const std::size_t m = ind.size();
  const std::size_t k = dims.size();
  // Expected subscripts start at 1, so an element the kernel leaves at -1 fails the comparison.
  std::vector<double> out(m * k, -1.0);
  linearToCoords(dims.data(), ind.data(), k, m, out.data());
  Rows rows(m, std::vector<double>(k));
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < k; ++j) rows[i][j] = out[i + j * m];
  return rows;
}

// The expected rows follow the order of ind, and the columns follow the order of dims.
struct Case {
  const char* name;
  std::vector<double> dims;
  std::vector<double> ind;
  Rows expected;
};

TEST(LinearToCoords, DocumentedCases) {
  // Index 8 in 3x4x2 is 7 counted from 0: 7 % 3 = 1 gives subscript 2, 7 / 3 = 2 gives 3, and the
  // remaining quotient 0 gives 1. For {2.5, 4}, index 5 is 4 counted from 0: the remainder by 2
  // gives subscript 1, but the quotient is 4 / 2.5 = 1.6, cut to 1, which gives 2. With a whole 2
  // the quotient is 2 and the subscript 3.
  const std::vector<Case> cases = {
      {"inside 3x4x2", {3, 4, 2}, {8, 24, 1}, {{2, 3, 1}, {3, 4, 2}, {1, 1, 1}}},
      {"the last subscript wraps", {3, 4, 2}, {25}, {{1, 1, 1}}},
      {"one dimension wraps", {3}, {7}, {{1}}},
      {"0, 2^32, NaN and 0.5 act as 2^32", {3, 4, 2}, {0, k2To32, kNaN, 0.5}, Rows(4, {1, 2, 2})},
      {"2^32 + 1 acts as 1", {3, 4, 2}, {k2To32 + 1}, {{1, 1, 1}}},
      {"-1 acts as 2^32 - 1", {3, 4, 2}, {-1}, {{3, 1, 2}}},
      {"fractional index truncates", {3, 4, 2}, {1.9}, {{1, 1, 1}}},
      {"fractional dimension", {2.5, 4}, {5}, {{1, 2}}},
      {"whole dimension", {2, 4}, {5}, {{1, 3}}},
      // Beyond the documented table, the same arithmetic.
      {"infinite index", {3, 4, 2}, {kInf, -kInf}, Rows(2, {1, 2, 2})},
      {"dimension past 2^32", {k2To32 + 3, 5}, {8}, {{2, 1}}},
      {"negative dimension", {-3, 5}, {8}, {{8, 5}}},
      {"largest dimension", {4294967295.0, 2}, {4294967295.0, 0}, {{4294967295.0, 1}, {1, 2}}},
      {"index past 2^63 acts as 2^32", {3, 4}, {0x1p63}, {{1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runLinearToCoords(c.dims, c.ind), c.expected);
  }
}

TEST(LinearToCoords, ReadsNothingWithoutIndices) {
  double out = -1.0;
  // Both inputs are null although three dimensions are announced, so m = 0 must end the work
  // before dims is read.
  linearToCoords(nullptr, nullptr, 3, 0, &out);
  EXPECT_EQ(out, -1.0);
}

TEST(LinearToCoords, WritesNothingWithoutDimensions) {
  const double ind[] = {8, 24, 1};
  double out = -1.0;
  linearToCoords(nullptr, ind, 0, 3, &out);
  EXPECT_EQ(out, -1.0);
}

// A dimension can divide if cutting it to a whole number modulo 2^32 leaves something other than
// 0: 2.5 leaves 2 and 2^32 + 1 leaves 1, while 0.5 and 2^32 leave 0. NaN, the infinities and 1e300
// count as 0 as well.
TEST(EveryDimensionDivides, RefusesEachDimensionThatConvertsToZero) {
  const struct {
    std::vector<double> dims;
    bool divides;
  } cases[] = {
      {{}, true},         {{3, 4, 2}, true}, {{2.5}, true},      {{-1}, true},     {{k2To32 + 1}, true},
      {{3, 0, 2}, false}, {{0.5}, false},    {{-0.5}, false},    {{kNaN}, false},  {{3, kInf}, false},
      {{-kInf}, false},   {{k2To32}, false}, {{-k2To32}, false}, {{1e300}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(everyDimensionDivides(c.dims.data(), c.dims.size()), c.divides)
        << ::testing::PrintToString(c.dims);
}

// For whole dimensions from 1 to 2^32 - 1 the subscripts are the mixed-radix
// digits of the 0-based index modulo 2^32, each plus 1, exactly as integer
// division gives them: the double quotient never rounds up.
TEST(LinearToCoords, SeededWholeDimensionsGiveTheMixedRadixDigits) {
  std::mt19937_64 rng(3202);
  std::uniform_int_distribution<std::uint64_t> large(1, 4294967295u);
  std::uniform_int_distribution<std::uint64_t> small(1, 9);
  std::uniform_int_distribution<std::int64_t> index(-(std::int64_t{1} << 40), std::int64_t{1} << 40);
  // The bound of 0.999 keeps the sum below from rounding up to the next whole number: near 2^40,
  // doubles lie 2^-12 apart, about 0.00024.
  std::uniform_real_distribution<double> fraction(0.0, 0.999);
  for (int trial = 0; trial < 3000; ++trial) {
    const std::size_t k = 1 + trial % 5;
    std::vector<double> dims(k);
    for (double& d : dims) d = static_cast<double>(trial % 3 ? large(rng) : small(rng));
    std::vector<double> ind(16);
    Rows expected;
    for (double& x : ind) {
      // Even trials stay within -99 to 99, so indices around the wrap at zero come up often.
      const std::int64_t whole = trial % 2 ? index(rng) : index(rng) % 100;
      // The fraction points away from zero, so cutting it off gives back whole: -5.4 becomes -5.
      x = static_cast<double>(whole) + (whole >= 0 ? fraction(rng) : -fraction(rng));
      // The cast reduces modulo 2^32, so whole = 0 gives -1 and then 4294967295.
      std::uint64_t rest = static_cast<std::uint32_t>(whole - 1);
      std::vector<double> row;
      for (double d : dims) {
        const auto divisor = static_cast<std::uint64_t>(d);
        row.push_back(static_cast<double>(rest % divisor + 1));
        rest /= divisor;
      }
      expected.push_back(row);
    }
    ASSERT_EQ(runLinearToCoords(dims, ind), expected) << "trial " << trial;
  }
}

// Inside an array of at most 2^32 elements, each conversion undoes the other.
TEST(LinearToCoords, SeededRoundTripsWithCoordsToLinear) {
  std::mt19937_64 rng(3203);
  for (int trial = 0; trial < 2000; ++trial) {
    const std::size_t k = 1 + trial % 4;
    std::vector<double> dims(k);
    std::uint64_t elements = 1;
    for (double& d : dims) {
      // Dividing 2^32 by the elements so far keeps the product within 2^32: after a first
      // dimension of 70000 the next is at most 61356. The quotient never drops below 1, so the
      // distribution's range stays valid.
      const std::uint64_t most =
          std::min<std::uint64_t>((std::uint64_t{1} << 32) / elements, trial % 2 ? 70000 : 6);
      d = static_cast<double>(std::uniform_int_distribution<std::uint64_t>(1, most)(rng));
      elements *= static_cast<std::uint64_t>(d);
    }
    std::vector<double> ind(12);
    for (double& x : ind)
      x = static_cast<double>(std::uniform_int_distribution<std::uint64_t>(1, elements)(rng));
    const std::size_t m = ind.size();
    std::vector<double> subs(m * k), back(m);
    linearToCoords(dims.data(), ind.data(), k, m, subs.data());
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t j = 0; j < k; ++j) ASSERT_LE(subs[i + j * m], dims[j]);
    indexing::coordsToLinear(dims.data(), subs.data(), k, m, back.data());
    // The linear index 2^32 itself wraps to 0 on the way back.
    for (double& x : ind)
      if (x == k2To32) x = 0;
    ASSERT_EQ(back, ind) << "trial " << trial;
  }
}

}  // namespace
