#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "indexing/count_indices.hpp"
#include "support/zero_pages.hpp"

namespace {

using indexing::countIndices;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The counts of a zero-filled column of n, between two guard cells that the
// kernel must never reach.
std::vector<double> runCountIndices(const std::vector<double>& values, std::size_t n) {
  constexpr double kGuard = -7.0;
  std::vector<double> column(n + 2, 0.0);
  column.front() = kGuard;
  column.back() = kGuard;
  countIndices(values.data(), values.size(), column.data() + 1, n);
  EXPECT_EQ(column.front(), kGuard);
  EXPECT_EQ(column.back(), kGuard);
  return std::vector<double>(column.begin() + 1, column.end() - 1);
}

TEST(CountIndices, DocumentedCases) {
  const struct {
    const char* name;
    std::vector<double> values;
    std::size_t n;
    std::vector<double> expected;
  } cases[] = {
      {"repeats", {1, 3, 3}, 4, {1, 0, 2, 0}},
      {"no values", {}, 3, {0, 0, 0}},
      {"a matrix in storage order", {1, 2, 2, 1}, 2, {2, 2}},
      {"integer part counts", {2.7}, 3, {0, 1, 0}},
      {"just below 2", {1.99}, 3, {1, 0, 0}},
      {"between 0 and 1", {0.5}, 3, {1, 0, 0}},
      {"empty column", {}, 0, {}},
      // Values without a slot are skipped, never counted outside the column.
      {"0 and negative values", {0, -0.0, -0.5, -1, -3, 2}, 3, {0, 1, 0}},
      {"above n", {4, 5, 1e300, 3.999}, 3, {0, 0, 1}},
      {"NaN and infinities", {kNaN, kInf, -kInf, 1}, 2, {1, 0}},
      {"v - 1.0 rounding to -1", {0x1p-54, 0x1p-53}, 2, {1, 0}},
      {"values but no column", {1, 2, 0.5}, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runCountIndices(c.values, c.n), c.expected);
  }
}

TEST(CountIndices, AddsToTheCountsItIsGiven) {
  // The host zero-fills the column; the kernel only adds.
  std::vector<double> counts = {5, 5, 5};
  const double values[] = {1, 3, 3};
  countIndices(values, 3, counts.data(), counts.size());
  EXPECT_EQ(counts, (std::vector<double>{6, 5, 7}));
}

TEST(CountIndices, ReadsNothingWithoutValues) {
  double counts = 0.0;
  countIndices(nullptr, 0, &counts, 1);
  EXPECT_EQ(counts, 0.0);
}

// More values than a 32-bit signed counter can step through. The values sit in
// untouched pages, which read as 0.0 (no slot) without taking memory; the few
// written around position 2^31 must still be counted.
TEST(CountIndices, CountsPastTwoToThe31Values) {
  const std::uint64_t valueCount = (std::uint64_t{1} << 31) + 1024;
  const zeropages::Mapping mapping(valueCount * sizeof(double));
  if (mapping.data() == nullptr) GTEST_SKIP() << "no room for 16 GiB of address space";
  auto* values = static_cast<double*>(mapping.data());
  values[0] = 1.0;
  values[(std::uint64_t{1} << 31) - 1] = 2.0;
  values[std::uint64_t{1} << 31] = 2.0;
  values[valueCount - 1] = 1.0;
  std::vector<double> counts(2, 0.0);
  countIndices(values, valueCount, counts.data(), counts.size());
  EXPECT_EQ(counts, (std::vector<double>{2, 2}));
}

}  // namespace
