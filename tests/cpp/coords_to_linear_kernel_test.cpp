#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "indexing/conversions.hpp"
#include "indexing/coords_to_linear.hpp"

namespace {

using indexing::coordsToLinear;
using indexing::wrapToUint32;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double k2To32 = 4294967296.0;

using Rows = std::vector<std::vector<double>>;

// The rows laid out column-major, as the host stores a matrix.
std::vector<double> columnMajor(const Rows& rows) {
  const std::size_t columns = rows.empty() ? 0 : rows[0].size();
  std::vector<double> subs(rows.size() * columns);
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < columns; ++j) subs[i + j * rows.size()] = rows[i][j];
  return subs;
}

std::vector<double> runCoordsToLinear(const std::vector<double>& dims, const Rows& rows) {
  const std::vector<double> subs = columnMajor(rows);
  std::vector<double> out(rows.size(), -1.0);
  coordsToLinear(dims.data(), subs.data(), dims.size(), rows.size(), out.data());
  return out;
}

struct Case {
  const char* name;
  std::vector<double> dims;
  Rows rows;
  std::vector<double> expected;
};

TEST(CoordsToLinear, DocumentedCases) {
  const std::vector<Case> cases = {
      {"inside 3x4x2", {3, 4, 2}, {{2, 3, 1}, {3, 4, 2}, {1, 1, 1}}, {8, 24, 1}},
      {"subscript beyond its dimension", {3, 4, 2}, {{1, 1, 5}}, {49}},
      {"negative partial index wraps", {3, 4, 2}, {{1, 0, 1}}, {k2To32 - 2}},
      {"sum 2^32 wraps to 0", {65536, 65536, 7}, {{65536, 65536, 1}, {65535, 65536, 1}}, {0, k2To32 - 1}},
      {"extra columns ignored", {3, 4, 2}, {{2, 3, 1, 7}}, {8}},
      {"last dimension never used", {3, 4, kNaN}, {{2, 3, 1}, {3, 4, 2}, {1, 1, 1}}, {8, 24, 1}},
      {"empty dims gives 1", {}, {{2, 3}, {-7, kNaN}}, {1, 1}},
      {"NaN subscript zeroes the index", {3, 4}, {{kNaN, 2}}, {3}},
      {"NaN dimension zeroes the stride", {kNaN, 4}, {{2, 3}}, {2}},
      {"fractions truncate per step", {3, 4}, {{1, 1.5}, {1.5, 1}, {2.7, 1}}, {2, 1, 2}},
      {"fractional dimension", {2.5, 4}, {{1, 2}}, {3}},
      // Beyond the documented table, the same arithmetic.
      {"subscript 0 gives index 0", {3, 4, 2}, {{0, 1, 1}}, {0}},
      {"infinite subscript", {3, 4}, {{2, kInf}, {-kInf, 1}}, {0, 0}},
      {"infinite dimension", {kInf, 4}, {{2, 3}}, {2}},
      {"subscript past 2^32", {3, 4}, {{k2To32 + 2, 1}}, {2}},
      {"subscript past 2^63", {3, 4}, {{2, 0x1p63}}, {0}},
      {"dimension past 2^32 wraps", {k2To32 + 3, 4}, {{1, 2}}, {4}},
      {"negative dimension", {-1, 4}, {{1, 3}}, {k2To32 - 1}},
      {"largest whole result", {4294967295.0, 1}, {{4294967295.0, 1}}, {k2To32 - 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runCoordsToLinear(c.dims, c.rows), c.expected);
  }
}

TEST(CoordsToLinear, ReadsNothingWithoutRows) {
  double out = -1.0;
  coordsToLinear(nullptr, nullptr, 3, 0, &out);
  EXPECT_EQ(out, -1.0);
}

// (s - 1) * stride + index rounds twice as documented. Here the product
// (2^29 + 1)(2^32 - 1) needs 62 bits and lies 1 below a multiple of 512, the
// spacing of doubles there; the sum with 257 then rounds up by 255 when the
// product was rounded first, but lands on a tie that rounds down when fused.
TEST(CoordsToLinear, RoundsTheProductBeforeTheSum) {
  EXPECT_EQ(runCoordsToLinear({4294967295.0, 1}, {{257, 536870914.0}}), std::vector<double>{3758096896.0});
  // The same step fused into one rounding gives another value, so the case
  // tells the two apart.
  EXPECT_EQ(wrapToUint32(std::fma(536870913.0, 4294967295.0, 257.0)), 3758096384u);
}

// The documented steps with every double operation rounded on its own; the
// volatile product keeps even a compiler allowed to contract from fusing it.
std::uint32_t documentedIndex(const std::vector<double>& dims, const std::vector<double>& row) {
  std::uint32_t index = 1;
  std::uint32_t stride = 1;
  for (std::size_t j = 0; j < dims.size(); ++j) {
    volatile double offset = (row[j] - 1.0) * static_cast<double>(stride);
    const std::uint32_t next = wrapToUint32(offset + static_cast<double>(index));
    stride = wrapToUint32(static_cast<double>(stride) * dims[j]);
    index = next;
  }
  return index;
}

std::uint32_t fusedIndex(const std::vector<double>& dims, const std::vector<double>& row) {
  std::uint32_t index = 1;
  std::uint32_t stride = 1;
  for (std::size_t j = 0; j < dims.size(); ++j) {
    const std::uint32_t next = wrapToUint32(std::fma(row[j] - 1.0, stride, index));
    stride = wrapToUint32(static_cast<double>(stride) * dims[j]);
    index = next;
  }
  return index;
}

// Large subscripts whose products round: the kernel keeps the two roundings
// on every row, including the many rows where fusing would change the result.
TEST(CoordsToLinear, SeededLargeSubscriptsRoundAsDocumented) {
  std::mt19937_64 rng(31);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> exponent(0, 40);
  int fusedWouldDiffer = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    const std::size_t k = 1 + trial % 4;
    std::vector<double> dims(k);
    for (double& d : dims) d = std::floor(unit(rng) * 4294967295.0) + 1.0;
    Rows rows(50, std::vector<double>(k));
    for (auto& row : rows)
      for (double& s : row) s = std::ldexp(unit(rng), exponent(rng)) * (unit(rng) < 0.2 ? -1.0 : 1.0);
    const std::vector<double> actual = runCoordsToLinear(dims, rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      ASSERT_EQ(actual[i], documentedIndex(dims, rows[i])) << "trial " << trial << " row " << i;
      if (fusedIndex(dims, rows[i]) != documentedIndex(dims, rows[i])) ++fusedWouldDiffer;
    }
  }
  EXPECT_GT(fusedWouldDiffer, 100);
}

// For whole numbers small enough that no double operation rounds, the result
// is the column-major formula in exact integers, reduced modulo 2^32 at each
// step: subscripts of any sign, inside or outside their dimension.
TEST(CoordsToLinear, SeededWholeNumbersMatchExactModularArithmetic) {
  std::mt19937_64 rng(3101);
  std::uniform_int_distribution<std::int64_t> subscript(-(std::int64_t{1} << 19), std::int64_t{1} << 19);
  std::uniform_int_distribution<std::int64_t> dimension(0, std::int64_t{1} << 20);
  for (int trial = 0; trial < 3000; ++trial) {
    const std::size_t k = trial % 6;
    std::vector<double> dims(k);
    for (double& d : dims) d = static_cast<double>(trial % 3 == 0 ? dimension(rng) % 9 : dimension(rng));
    Rows rows(8, std::vector<double>(k));
    std::vector<double> expected;
    for (auto& row : rows) {
      std::uint32_t index = 1;
      std::uint32_t stride = 1;
      for (std::size_t j = 0; j < k; ++j) {
        const std::int64_t s = trial % 2 ? subscript(rng) : 1 + subscript(rng) % 9;
        row[j] = static_cast<double>(s);
        index = static_cast<std::uint32_t>((s - 1) * std::int64_t{stride} + index);
        stride = static_cast<std::uint32_t>(std::uint64_t{stride} * static_cast<std::uint64_t>(dims[j]));
      }
      expected.push_back(index);
    }
    ASSERT_EQ(runCoordsToLinear(dims, rows), expected) << "trial " << trial;
  }
}

}  // namespace
